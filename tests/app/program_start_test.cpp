// The program's answers on its command line, and what it tells the desktop of itself.
#include "commandline.h"
#include "namedcase.h"
#include "programidentity.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

struct CommandLineCase : NamedCase {
    QStringList arguments; // after the program's path
    std::optional<int> exitCode;
    QString output;
    QString errors;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrLetsTheWindowStart) {
    const CommandLineCase& row = GetParam();
    const std::optional<CommandLineAnswer> answer =
        ReadCommandLine(QStringList{QStringLiteral("/usr/bin/matrix")} + row.arguments);

    ASSERT_EQ(answer.has_value(), row.exitCode.has_value());
    if (!answer)
        return;
    EXPECT_EQ(answer->exitCode, *row.exitCode);
    // Each text says what the case names, and only the one it belongs to says anything.
    EXPECT_EQ(answer->output.isEmpty(), row.output.isEmpty()) << answer->output.toStdString();
    EXPECT_TRUE(answer->output.contains(row.output)) << answer->output.toStdString();
    EXPECT_EQ(answer->errors.isEmpty(), row.errors.isEmpty()) << answer->errors.toStdString();
    EXPECT_TRUE(answer->errors.contains(row.errors)) << answer->errors.toStdString();
}

const QString help = QStringLiteral("Использование: matrix [-h | --help | -v | --version]\n");
const QString version = QStringLiteral("matrix " MATRIX_VERSION "\nVelmora ");
const QString seeHelp = QStringLiteral("\nСправка: matrix --help\n");

INSTANTIATE_TEST_SUITE_P(
    ProgramStart, CommandLine,
    ::testing::Values(
        CommandLineCase{{"Nothing"}, {}, std::nullopt, {}, {}},
        CommandLineCase{{"LongHelp"}, {"--help"}, 0, help, {}},
        CommandLineCase{{"ShortHelp"}, {"-h"}, 0, help, {}},
        CommandLineCase{{"LongVersion"}, {"--version"}, 0, version, {}},
        CommandLineCase{{"ShortVersion"}, {"-v"}, 0, version, {}},
        CommandLineCase{{"HelpBeforeVersion"}, {"--version", "--help"}, 0, help, {}},
        CommandLineCase{{"QtOptionsPass"},
                        {"-platform", "offscreen", "--style=fusion", "-reverse"},
                        std::nullopt,
                        {},
                        {}},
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
        CommandLineCase{{"Argument"},
                        {"matrix.txt"},
                        commandLineErrorExit,
                        {},
                        "matrix: лишний аргумент «matrix.txt»"},
        CommandLineCase{{"QtOptionWithoutValue"},
                        {"-platform"},
                        commandLineErrorExit,
                        {},
                        "matrix: ошибка в параметрах: "}),
    caseName);

TEST(ProgramIdentity, TellsVersionDesktopFileAndIcon) {
    IdentifyProgram();

    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(MATRIX_VERSION));
    // The desktop file of that name is the one installed.
    EXPECT_EQ(QGuiApplication::desktopFileName(), ProgramDesktopFileName());
    EXPECT_TRUE(QFileInfo::exists(
        QStringLiteral(MATRIX_DESKTOP_DIR "/%1.desktop").arg(QGuiApplication::desktopFileName())));
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    EXPECT_FALSE(icon.pixmap(48).isNull());
}

#if !defined(_WIN32)
// The window's pictures are the desktop file's SVG as Qt draws it (Windows' Qt has no SVG
// support): renderers differ only in how they smooth edges, a few levels of 255 on average, where
// another picture differs by tens.
TEST(ProgramIdentity, WindowIconIsTheDesktopFilesPicture) {
    IdentifyProgram();
    const QIcon svg(QStringLiteral(MATRIX_DESKTOP_DIR "/%1.svg").arg(ProgramDesktopFileName()));
    for (const QSize size : QGuiApplication::windowIcon().availableSizes()) {
        const QImage built = QGuiApplication::windowIcon().pixmap(size).toImage().convertToFormat(
            QImage::Format_ARGB32);
        const QImage drawn = svg.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(built.size(), drawn.size());
        long long difference = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = built.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        const double perChannel = double(difference) / (4.0 * size.width() * size.height());
        EXPECT_LT(perChannel, 8.0) << size.width() << " px";
    }
}
#endif

} // namespace
