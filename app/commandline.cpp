/*
 * Decides, before any window opens, whether the arguments call for an answer or for a normal
 * start. ReadCommandLine walks them once, noting help, version, the first bad option and the first
 * stray argument, and ranks these findings only after the loop, so their order on the line does
 * not decide between them. A table of Qt's options tells it which arguments to let through and
 * which of them take the following one along. The result carries an exit code and two texts, which
 * PrintCommandLineAnswer or ShowCommandLineAnswer then delivers.
 */
#include "commandline.h"

#include "platformstart.h"
#include "programidentity.h"

#include "toolkit/messages.h"

#include "velmora.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// How Qt 6.4 takes its own options from the command line (QCoreApplication, QGuiApplication,
// QApplication and the X11 platform each read theirs, with one dash or two): alone, with the next
// argument as the value whatever it is, or with the value either there or after "=".
enum class QtValue { None, Next, NextOrJoined };

// The name is kept without dashes, as ReadCommandLine strips one or two before the lookup.
struct QtOption {
    const char* name;
    QtValue value;
};

// An option absent from this table is refused as unknown. A wrong kind shifts the reading: were
// platform listed as None, the "offscreen" in "-platform offscreen" would be refused as an extra
// argument.
constexpr std::array qtOptions{
    QtOption{"platform", QtValue::Next},
    QtOption{"platformpluginpath", QtValue::Next},
    QtOption{"platformtheme", QtValue::Next},
    QtOption{"plugin", QtValue::Next},
    QtOption{"qwindowgeometry", QtValue::Next},
    QtOption{"geometry", QtValue::Next},
    QtOption{"qwindowtitle", QtValue::Next},
    QtOption{"title", QtValue::Next},
    QtOption{"qwindowicon", QtValue::Next},
    QtOption{"icon", QtValue::Next},
    QtOption{"session", QtValue::Next},
    QtOption{"display", QtValue::Next},
    QtOption{"name", QtValue::Next},
    QtOption{"visual", QtValue::Next},
    QtOption{"style", QtValue::NextOrJoined},
    QtOption{"stylesheet", QtValue::NextOrJoined},
    QtOption{"qmljsdebugger", QtValue::NextOrJoined},
    QtOption{"reverse", QtValue::None},
    QtOption{"testability", QtValue::None},
    QtOption{"widgetcount", QtValue::None},
    QtOption{"qdevel", QtValue::None},
    QtOption{"qdebug", QtValue::None},
    QtOption{"nograb", QtValue::None},
    QtOption{"dograb", QtValue::None},
};

const QtOption* qtOption(QStringView name) {
    const auto found =
        std::find_if(qtOptions.begin(), qtOptions.end(), [name](const QtOption& option) {
            // Whole names are compared, case included, so "platform" does not match
            // "platformtheme".
            return name == QLatin1StringView(option.name);
        });
    return found == qtOptions.end() ? nullptr : &*found;
}

// An option of Qt's that carries its value after "=" in the same argument.
bool joinedQtOption(QStringView name) {
    // "style=fusion" is looked up as "style" and accepted; "platform=offscreen" finds an option of
    // kind Next, so it is refused.
    const qsizetype equals = name.indexOf(u'=');
    const QtOption* option = equals < 0 ? nullptr : qtOption(name.left(equals));
    return option && option->value == QtValue::NextOrJoined;
}

QString helpText(const QString& program) {
    return QStringLiteral("Использование: %1 [-h | --help | -v | --version]\n"
                          "Показывает окно «ЛР №6. Применение DLL.»: целочисленную матрицу и две\n"
                          "задачи над ней, которые решает библиотека Velmora.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help       показать эту справку и выйти\n"
                          "  -v, --version    показать версии программы и библиотеки и выйти\n"
                          "\n"
                          "Действуют и параметры Qt, например -platform offscreen.\n"
                          "%2\n")
        .arg(program, MoreHelp(program));
}

QString versionText(const QString& program) {
    return QStringLiteral("%1 %2\nVelmora %3\n")
        .arg(program, ProgramVersion(), QString::fromUtf8(Velmora_Version()));
}

// Both texts go in with a single arg call, so a "%1" inside the refused argument is printed as it
// stands.
CommandLineAnswer refusal(const QString& program, const QString& why) {
    return {commandLineErrorExit, QString(),
            QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(program, why)};
}

} // namespace

std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments) {
    // value(0) gives an empty name for an empty list, where indexing would be out of range.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    bool help = false;
    bool version = false;
    QString wrongOption; // the first refusal of an option, which comes before all else
    QString extraArgument;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (!argument.startsWith(u'-')) {
            if (extraArgument.isEmpty())
                extraArgument = argument;
            continue;
        }
        // A lone "-" or "--" leaves an empty name, which matches nothing and is refused as
        // unknown.
        const QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        if (name == u"h" || name == u"help") {
            help = true;
        } else if (name == u"v" || name == u"version") {
            version = true;
        } else if (const QtOption* option = qtOption(name)) {
            if (option->value == QtValue::None)
                continue;
            // The next argument is skipped unread, even one with a dash: in "-platform --help" the
            // second word is platform's value and no help is shown.
            if (index + 1 < arguments.size())
                ++index;
            else if (wrongOption.isEmpty())
                wrongOption = QStringLiteral("параметру «%1» нужно значение").arg(argument);
        } else if (!joinedQtOption(name) && wrongOption.isEmpty()) {
            wrongOption = QStringLiteral("неизвестный параметр «%1»").arg(argument);
        }
    }
    if (!wrongOption.isEmpty())
        return refusal(program, wrongOption);
    if (help)
        return CommandLineAnswer{0, helpText(program), QString()};
    if (version)
        return CommandLineAnswer{0, versionText(program), QString()};
    // Checked after help and version, so "file.txt --help" still shows the help.
    if (!extraArgument.isEmpty())
        return refusal(program, QStringLiteral("лишний аргумент «%1»: программа не читает файлов и "
                                               "других аргументов не принимает")
                                    .arg(extraArgument));
    return std::nullopt;
}

// Built from argv itself because main needs the list before the application object exists.
QStringList CommandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

int PrintCommandLineAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.output.toUtf8().constData(), stdout);
    std::fputs(answer.errors.toUtf8().constData(), stderr);
    return answer.exitCode;
}

int ShowCommandLineAnswer(const CommandLineAnswer& answer) {
    // A non-empty error text selects the error box; trimming drops the final newline that only the
    // terminal form needs.
    if (!answer.errors.isEmpty())
        ShowException(answer.errors.trimmed());
    else
        ShowMessage(answer.output.trimmed());
    return answer.exitCode;
}
