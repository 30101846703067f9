#include "commandline.h"

#include "programidentity.h"

#include "velmora.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace {

// Qt's own command-line options, as QGuiApplication and QApplication document them.
constexpr std::array qtOptionsWithValue{"platform",    "platformpluginpath", "platformtheme",
                                        "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                        "qwindowicon", "qwindowtitle",       "session",
                                        "display",     "geometry",           "style",
                                        "stylesheet"};
constexpr std::array qtFlags{"reverse", "widgetcount", "nograb", "dograb"};

void acceptQtOptions(QCommandLineParser& parser) {
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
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
                          "Подробнее: man %1\n")
        .arg(program);
}

QString versionText(const QString& program) {
    return QStringLiteral("%1 %2\nVelmora %3\n")
        .arg(program, ProgramVersion(), QString::fromUtf8(Velmora_Version()));
}

// The argument in which the parser found the option name, as the user wrote it.
QString spelling(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument.section(u'=', 0, 0);
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (argument.startsWith(u'-') && bare == name)
            return argument;
    }
    return QStringLiteral("--") + name;
}

CommandLineAnswer refusal(const QString& program, const QString& why) {
    return {commandLineErrorExit, QString(),
            QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(program, why)};
}

} // namespace

std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments) {
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QCommandLineParser parser;
    // Qt's options take one dash; so may the program's own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    acceptQtOptions(parser);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refusal(program, QStringLiteral("неизвестный параметр «%1»")
                                        .arg(spelling(arguments, unknown.first())));
        // A Qt option without its value, say; Qt's parser words it.
        return refusal(program, QStringLiteral("ошибка в параметрах: %1").arg(parser.errorText()));
    }
    if (parser.isSet(help))
        return CommandLineAnswer{0, helpText(program), QString()};
    if (parser.isSet(version))
        return CommandLineAnswer{0, versionText(program), QString()};
    if (!parser.positionalArguments().isEmpty())
        return refusal(program, QStringLiteral("лишний аргумент «%1»: программа не читает файлов и "
                                               "других аргументов не принимает")
                                    .arg(parser.positionalArguments().first()));
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const std::optional<CommandLineAnswer> answer = ReadCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->output.toUtf8().constData(), stdout);
    std::fputs(answer->errors.toUtf8().constData(), stderr);
    return answer->exitCode;
}
