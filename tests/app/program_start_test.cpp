// The program's answers on its command line, and what it tells the desktop of itself.
#include "commandline.h"
#include "modalwatcher.h"
#include "namedcase.h"
#include "programidentity.h"
#include "toolkit/apptitle.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// One command line and the answer it should get. An exitCode of std::nullopt stands for no answer:
// the window starts and the two texts go unchecked.
struct CommandLineCase : NamedCase {
    QStringList arguments; // after the program's path
    std::optional<int> exitCode;
    // A part the text must contain, not all of it, so two rows can check one help text, by its
    // usage line and by moreHelp. Empty means that the text itself must be empty.
    QString output;
    QString errors;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrLetsTheWindowStart) {
    const CommandLineCase& row = GetParam();
    // The first element is the program's path, as in argv, and is not judged as an argument; the
    // refusals still begin with plain "matrix:".
    const std::optional<CommandLineAnswer> answer =
        ReadCommandLine(QStringList{QStringLiteral("/usr/bin/matrix")} + row.arguments);

    // After this assertion both optionals are set or both are empty, so the exitCode dereferenced
    // below has a value.
    ASSERT_EQ(answer.has_value(), row.exitCode.has_value());
    if (!answer)
        return;
    EXPECT_EQ(answer->exitCode, *row.exitCode);
    // Each text says what the case names, and only the one it belongs to says anything.
    EXPECT_EQ(answer->output.isEmpty(), row.output.isEmpty()) << answer->output.toStdString();
    // Any string contains the empty one, so for a row that expects nothing the isEmpty comparison
    // is what tells.
    EXPECT_TRUE(answer->output.contains(row.output)) << answer->output.toStdString();
    EXPECT_EQ(answer->errors.isEmpty(), row.errors.isEmpty()) << answer->errors.toStdString();
    EXPECT_TRUE(answer->errors.contains(row.errors)) << answer->errors.toStdString();
}

const QString help = QStringLiteral("Использование: matrix [-h | --help | -v | --version]\n");
// MATRIX_VERSION has to be a string literal, as the compiler joins it with its neighbours.
// QtOptions checks with startsWith, so this must remain the beginning of the version text.
const QString version = QStringLiteral("matrix " MATRIX_VERSION "\nVelmora ");
// Follows a refusal on a line of its own, hence the newline in front.
const QString seeHelp = QStringLiteral("\nСправка: matrix --help\n");
#if defined(_WIN32)
// The help names the README on Windows and the man page elsewhere, so the row
// HelpSaysWhereToReadMore expects a different line there.
const QString moreHelp = QStringLiteral("\nПодробнее: README.txt в папке программы.\n");
#else
const QString moreHelp = QStringLiteral("\nПодробнее: man matrix\n");
#endif

// The rows pin down which part of a line wins. An unknown option, or a Qt option that lacks its
// value, is refused even next to --help: "--help --bogus" ends with commandLineErrorExit and names
// «--bogus». A plain argument is refused alone but passed over after --help. Help is given rather
// than the version even when --version came first.
INSTANTIATE_TEST_SUITE_P(
    ProgramStart, CommandLine,
    ::testing::Values(
        CommandLineCase{{"Nothing"}, {}, std::nullopt, {}, {}},
        CommandLineCase{{"LongHelp"}, {"--help"}, 0, help, {}},
        CommandLineCase{{"ShortHelp"}, {"-h"}, 0, help, {}},
        CommandLineCase{{"HelpSaysWhereToReadMore"}, {"--help"}, 0, moreHelp, {}},
        CommandLineCase{{"LongVersion"}, {"--version"}, 0, version, {}},
        CommandLineCase{{"ShortVersion"}, {"-v"}, 0, version, {}},
        CommandLineCase{{"HelpBeforeVersion"}, {"--version", "--help"}, 0, help, {}},
        CommandLineCase{
            {"QtOptionWithVersion"}, {"-platform", "offscreen", "--version"}, 0, version, {}},
        CommandLineCase{{"UnknownOption"},
                        {"--bogus"},
                        commandLineErrorExit,
                        {},
                        "matrix: неизвестный параметр «--bogus»" + seeHelp},
        CommandLineCase{{"UnknownOptionWithValue"},
                        {"-size=3"},
                        commandLineErrorExit,
                        {},
                        "matrix: неизвестный параметр «-size=3»" + seeHelp},
        CommandLineCase{{"UnknownOptionBeforeHelp"},
                        {"--bogus", "--help"},
                        commandLineErrorExit,
                        {},
                        "«--bogus»"},
        CommandLineCase{{"UnknownOptionAfterHelp"},
                        {"--help", "--bogus"},
                        commandLineErrorExit,
                        {},
                        "«--bogus»"},
        CommandLineCase{{"Argument"},
                        {"matrix.txt"},
                        commandLineErrorExit,
                        {},
                        "matrix: лишний аргумент «matrix.txt»"},
        CommandLineCase{{"ArgumentAfterHelp"}, {"--help", "matrix.txt"}, 0, help, {}},
        // Qt takes the value of these only as the next argument, never after "=".
        CommandLineCase{{"QtOptionWithValueAfterEquals"},
                        {"-platform=offscreen"},
                        commandLineErrorExit,
                        {},
                        "matrix: неизвестный параметр «-platform=offscreen»" + seeHelp},
        CommandLineCase{
            {"QtFlagWithValue"}, {"-reverse=yes"}, commandLineErrorExit, {}, "«-reverse=yes»"},
        CommandLineCase{{"QtOptionWithThreeDashes"},
                        {"---platform", "offscreen"},
                        commandLineErrorExit,
                        {},
                        "«---platform»"},
        CommandLineCase{{"QtOptionWithoutValue"},
                        {"-platform"},
                        commandLineErrorExit,
                        {},
                        "matrix: параметру «-platform» нужно значение" + seeHelp},
        CommandLineCase{{"QtOptionWithoutValueAfterHelp"},
                        {"--help", "--style"},
                        commandLineErrorExit,
                        {},
                        "matrix: параметру «--style» нужно значение"},
        CommandLineCase{{"X11OptionWithoutValue"},
                        {"-reverse", "-name"},
                        commandLineErrorExit,
                        {},
                        "matrix: параметру «-name» нужно значение"}),
    caseName);

// Every option that Qt 6.4 takes (QCoreApplication, QGuiApplication, QApplication and the X11
// platform), in each form that Qt takes it: the window starts, and an option after it is still
// read, so the Qt option took its value and nothing more.
struct QtOptionCase : NamedCase {
    QStringList arguments;
};

class QtOptions : public ::testing::TestWithParam<QtOptionCase> {};

TEST_P(QtOptions, AreLetThroughWithTheirValues) {
    const QStringList arguments = QStringList{QStringLiteral("matrix")} + GetParam().arguments;

    // An option that did not take its value fails here: "offscreen" after -platform would be left
    // as a plain argument and refused, and "--help" after -title would bring the help.
    EXPECT_FALSE(ReadCommandLine(arguments).has_value());
    // An option that took too much fails here: had -reverse claimed a value, it would swallow
    // --version and there would be no answer.
    const std::optional<CommandLineAnswer> answer =
        ReadCommandLine(arguments + QStringList{QStringLiteral("--version")});
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->output.startsWith(version)) << answer->output.toStdString();
}

// The form with "=" appears for -style, -stylesheet and -qmljsdebugger alone; -platform=offscreen
// and -reverse=yes are refused in the CommandLine rows above.
INSTANTIATE_TEST_SUITE_P(
    ProgramStart, QtOptions,
    ::testing::Values(
        QtOptionCase{{"Platform"}, {"-platform", "offscreen"}},
        QtOptionCase{{"PlatformTwoDashes"}, {"--platform", "offscreen"}},
        QtOptionCase{{"PlatformPluginPath"}, {"-platformpluginpath", "/opt/qt/plugins"}},
        QtOptionCase{{"PlatformTheme"}, {"-platformtheme", "gtk3"}},
        QtOptionCase{{"Plugin"}, {"-plugin", "evdevkeyboard"}},
        QtOptionCase{{"WindowGeometry"}, {"-qwindowgeometry", "640x480+10+10"}},
        QtOptionCase{{"Geometry"}, {"-geometry", "640x480"}},
        QtOptionCase{{"WindowTitle"}, {"-qwindowtitle", "Матрица"}},
        QtOptionCase{{"Title"}, {"-title", "Матрица"}},
        QtOptionCase{{"WindowIcon"}, {"-qwindowicon", "matrix.png"}},
        QtOptionCase{{"Icon"}, {"-icon", "matrix"}},
        QtOptionCase{{"Session"}, {"-session", "10d2_1"}},
        QtOptionCase{{"Display"}, {"-display", ":0"}}, QtOptionCase{{"Name"}, {"-name", "matrix"}},
        QtOptionCase{{"Visual"}, {"-visual", "0x21"}},
        QtOptionCase{{"Style"}, {"-style", "fusion"}},
        QtOptionCase{{"StyleAfterEquals"}, {"-style=fusion"}},
        QtOptionCase{{"StyleTwoDashesAfterEquals"}, {"--style=fusion"}},
        QtOptionCase{{"StyleSheet"}, {"-stylesheet", "matrix.qss"}},
        QtOptionCase{{"StyleSheetAfterEquals"}, {"-stylesheet=matrix.qss"}},
        QtOptionCase{{"QmlJsDebugger"}, {"-qmljsdebugger", "port:1234"}},
        QtOptionCase{{"QmlJsDebuggerAfterEquals"}, {"-qmljsdebugger=port:1234,block"}},
        QtOptionCase{{"Reverse"}, {"-reverse"}}, QtOptionCase{{"ReverseTwoDashes"}, {"--reverse"}},
        QtOptionCase{{"Testability"}, {"-testability"}},
        QtOptionCase{{"WidgetCount"}, {"-widgetcount"}}, QtOptionCase{{"QDevel"}, {"-qdevel"}},
        QtOptionCase{{"QDebug"}, {"-qdebug"}}, QtOptionCase{{"NoGrab"}, {"-nograb"}},
        QtOptionCase{{"DoGrab"}, {"-dograb"}},
        // Qt takes the next argument as the value whatever it looks like.
        QtOptionCase{{"ValueThatLooksLikeAnOption"}, {"-title", "--help"}},
        QtOptionCase{{"SeveralTogether"},
                     {"-platform", "offscreen", "-style=fusion", "-reverse", "-name", "m"}}),
    caseName);

// Where there is no terminal, the answer is a message box: the help and the version plain, a
// refusal with the error icon, each with the exit code of the terminal's answer.
struct AnswerBoxCase : NamedCase {
    QStringList arguments;
    QMessageBox::Icon icon;
};

class AnswerBox : public ::testing::TestWithParam<AnswerBoxCase> {};

TEST_P(AnswerBox, ShowsTheAnswerAndGivesItsExitCode) {
    const std::optional<CommandLineAnswer> answer =
        ReadCommandLine(QStringList{QStringLiteral("matrix.exe")} + GetParam().arguments);
    ASSERT_TRUE(answer.has_value());
    // A modal box holds up its caller until it is closed, so the watcher has to be in place before
    // ShowCommandLineAnswer opens one.
    ModalWatcher watcher;

    EXPECT_EQ(ShowCommandLineAnswer(*answer), answer->exitCode);
    ASSERT_EQ(watcher.shown().size(), 1u);
    const ShownBox& box = watcher.shown().front();
    EXPECT_EQ(box.title, ApplicationTitle());
    // One of the two texts is empty in these answers, so joining them gives the one that speaks.
    // The newline that ends it for a terminal is trimmed for the box.
    EXPECT_EQ(box.text, (answer->output + answer->errors).trimmed());
    EXPECT_EQ(box.icon, GetParam().icon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
}

INSTANTIATE_TEST_SUITE_P(
    ProgramStart, AnswerBox,
    ::testing::Values(AnswerBoxCase{{"Help"}, {"--help"}, QMessageBox::NoIcon},
                      AnswerBoxCase{{"Version"}, {"-v"}, QMessageBox::NoIcon},
                      AnswerBoxCase{{"UnknownOption"}, {"--bogus"}, QMessageBox::Critical},
                      AnswerBoxCase{{"Argument"}, {"matrix.txt"}, QMessageBox::Critical}),
    caseName);

TEST(ProgramIdentity, TellsVersionDesktopFileAndIcon) {
    // Sets values that belong to the whole application, so the tests of this suite each call it
    // and do not depend on the order they run in.
    IdentifyProgram();

    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(MATRIX_VERSION));
    // The desktop file of that name is the one installed.
    EXPECT_EQ(QGuiApplication::desktopFileName(), ProgramDesktopFileName());
    // The path is built from the name the program gave itself, so renaming the file in
    // MATRIX_DESKTOP_DIR without the program, or the other way round, fails here. Desktops use
    // that name to match a window with its desktop file.
    EXPECT_TRUE(QFileInfo::exists(
        QStringLiteral(MATRIX_DESKTOP_DIR "/%1.desktop").arg(QGuiApplication::desktopFileName())));
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The list is compared exactly and in order, so another picture size has to be added here and
    // in the loop of the next test.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    // 48 is not among the sizes, so the icon has to make this picture from another one.
    EXPECT_FALSE(icon.pixmap(48).isNull());
}

// The pictures the program builds in, as bare pixels, are the rendered PNGs to the last pixel, as
// the window is handed them: a channel out of order or a row out of step changes them.
TEST(ProgramIdentity, WindowIconIsTheRenderedPictures) {
    IdentifyProgram();
    const QIcon icon = QGuiApplication::windowIcon();
    for (const int size : {16, 32, 64}) {
        const QImage rendered(
            QStringLiteral(MATRIX_ICONS_DIR "/io.github.velmora.Matrix-%1.png").arg(size));
        // A file that cannot be loaded gives a null image of size 0 x 0, which stops the test
        // here.
        ASSERT_EQ(rendered.size(), QSize(size, size));
        // Both sides go through a QPixmap, so whatever that conversion does to the pixel format is
        // the same on both and the comparison can be exact.
        EXPECT_EQ(icon.pixmap(size).toImage(), QPixmap::fromImage(rendered).toImage())
            << size << " px";
    }
}

#if !defined(_WIN32)
// The window's pictures are the desktop file's SVG as Qt draws it (Windows' Qt has no SVG
// support): renderers differ only in how they smooth edges, a few levels of 255 on average, where
// another picture differs by tens.
TEST(ProgramIdentity, WindowIconIsTheDesktopFilesPicture) {
    IdentifyProgram();
    const QIcon svg(QStringLiteral(MATRIX_DESKTOP_DIR "/%1.svg").arg(ProgramDesktopFileName()));
    for (const QSize size : QGuiApplication::windowIcon().availableSizes()) {
        // Both pictures are brought to ARGB32, where colours are not multiplied by alpha, so their
        // channels compare on one scale.
        const QImage built = QGuiApplication::windowIcon().pixmap(size).toImage().convertToFormat(
            QImage::Format_ARGB32);
        const QImage drawn = svg.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // The loops below read both images at the same coordinates; with different sizes, as when
        // the SVG did not load, they would run outside one of them.
        ASSERT_EQ(built.size(), drawn.size());
        long long difference = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = built.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                // Absolute values, so that a lighter pixel does not cancel out a darker one.
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        // Averages over the four channels of each pixel: a 16 x 16 picture has 1,024 of them, so
        // its differences must add up to less than 8,192.
        const double perChannel = double(difference) / (4.0 * size.width() * size.height());
        EXPECT_LT(perChannel, 8.0) << size.width() << " px";
    }
}
#endif

} // namespace
