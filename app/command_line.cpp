/*
 * Turns the argument list into a CommandLine or a one-line Russian error, and builds the help,
 * usage, version and command texts. Two constant tables drive both: the parser is filled from
 * them, the results are copied out through the member pointers in kOptions, and help and usage
 * walk the same rows. parseCommandLine lets Qt's parser do the splitting, then applies the rules
 * Qt doesn't know: no repeats, and which options need or exclude others. When Qt rejects the
 * arguments, parseError walks them again to name the culprit.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QCommandLineParser>

#include "app/toolkit_messages.h"
#include "replay/replay.h"
#include "ui/input_box.h"

namespace aw {

namespace {

// The program's own options, one row each, in the order --help lists them.
struct Option {
    const char* shortName;  // or nullptr
    const char* longName;
    const char* valueName;  // nullptr for a flag
    const char* description;
    bool withReplay;  // only together with --replay
    // Exactly one of flag and value is set in a row: value in rows with a valueName, flag in the
    // others. parseCommandLine writes through value whenever flag is null.
    bool CommandLine::*flag;
    std::optional<QString> CommandLine::*value;
};

const Option kOptions[] = {
    {"h", "help", nullptr, "показать эту справку", false, &CommandLine::help, nullptr},
    {nullptr, "version", nullptr, "показать версию программы", false, &CommandLine::version, nullptr},
    {nullptr, "list-commands", nullptr, "перечислить команды, которые сценарий запускает через run", false,
     &CommandLine::listCommands, nullptr},
    {nullptr, "replay", "СЦЕНАРИЙ", "выполнить сценарий без окна и дисплея", false, nullptr,
     &CommandLine::replay},
    {nullptr, "canvas", "ФАЙЛ.png", "сохранить рисунок холста в PNG", true, nullptr, &CommandLine::canvas},
    {nullptr, "sheet", "ФАЙЛ.pdf", "сохранить лист урока с рисунками в PDF", true, nullptr,
     &CommandLine::sheet},
    {nullptr, "title", "ТЕМА", "тема урока в заголовке листа (с --sheet)", true, nullptr,
     &CommandLine::title},
};

// The toolkit's usual options, which the window's application object takes:
// a desktop's session manager, for one, restarts a program with -session.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// An option absent from both tables is refused as unknown. takesValue must be right: were style
// marked false, "-style fusion" would leave "fusion" behind as a script to open.
const ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"style", true},           {"stylesheet", true},         {"display", true},       {"geometry", true},
    {"reverse", false},        {"widgetcount", false},
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Matches the short or the long name, without dashes. The pointer leads into the constant table,
// so it stays valid.
const Option* ownOption(const QString& name) {
    for (const Option& o : kOptions)
        if ((o.shortName && name == text(o.shortName)) || name == text(o.longName)) return &o;
    return nullptr;
}

const ToolkitOption* toolkitOption(const QString& name) {
    for (const ToolkitOption& t : kToolkitOptions)
        if (name == text(t.name)) return &t;
    return nullptr;
}

// How an option is named in messages: --long for the program's, -name for the toolkit's.
QString shown(const QString& name) {
    // Both "h" and "help" come out as "--help", which the check for repeats relies on.
    if (const Option* o = ownOption(name)) return "--" + text(o->longName);
    return "-" + name;
}

// The option's name in an argument ("--replay=x" -> "replay"), or nothing for
// an argument that is no option.
QString optionName(const QString& argument) {
    // A lone "-" counts as no option, so it can stand for standard input.
    if (argument.size() < 2 || !argument.startsWith('-')) return {};
    const int dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section('=', 0, 0);
}

bool takesValue(const QString& name) {
    if (const Option* o = ownOption(name)) return o->valueName != nullptr;
    // A name in neither table counts as taking no value.
    const ToolkitOption* t = toolkitOption(name);
    return t && t->takesValue;
}

// Says in Russian what the parser found wrong, naming the argument as written.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Whatever follows "--" is positional, even with a leading dash.
        if (argument == QLatin1String("--")) break;
        const QString name = optionName(argument);
        if (name.isEmpty()) continue;
        if (unknown.contains(name))
            return QStringLiteral("неизвестный параметр: «%1»").arg(argument.section('=', 0, 0));
        const bool inline_ = argument.contains('=');
        if (!takesValue(name) && inline_)
            return QStringLiteral("параметр %1 не принимает значения").arg(shown(name));
        // The increment steps over a value given as a separate argument, so in "--title -x" the
        // "-x" is not examined as an option. It runs only when the value isn't inline; reaching
        // the end means the value is absent.
        if (takesValue(name) && !inline_ && ++i == arguments.size()) {
            const Option* o = ownOption(name);
            return QStringLiteral("после %1 не указано значение%2")
                .arg(shown(name), o ? QStringLiteral(" (%1)").arg(text(o->valueName)) : QString());
        }
    }
    // Reached when the walk finds no culprit; the parser's own wording is the fallback.
    return parser.errorText();
}

// Empty options mark the failure; main tests them before it uses anything else.
ParsedCommandLine wrong(const QString& why) { return {std::nullopt, why}; }

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // One dash before a word names an option, as the toolkit spells -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& o : kOptions) {
        // Both names belong to one parser option, so asking later for the long name also finds
        // "-h". A value name is what makes the parser expect a value.
        QStringList names{text(o.longName)};
        if (o.shortName) names.prepend(text(o.shortName));
        parser.addOption(o.valueName ? QCommandLineOption(names, text(o.description), text(o.valueName))
                                     : QCommandLineOption(names, text(o.description)));
    }
    for (const ToolkitOption& t : kToolkitOptions)
        parser.addOption(t.takesValue ? QCommandLineOption(text(t.name), {}, QStringLiteral("value"))
                                      : QCommandLineOption(text(t.name)));

    // parse() only reports failure, whereas process() would print its own message and end the
    // program.
    if (!parser.parse(arguments)) return wrong(parseError(parser, arguments));
    // One script to open in the window; none with --replay, which has its own.
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 || (!positional.isEmpty() && parser.isSet(QStringLiteral("replay"))))
        return wrong(QStringLiteral("лишний аргумент: «%1»").arg(positional.last()));
    // The parser accepts repeats and value() would quietly return the last one. Comparing the
    // shown forms also catches "-h --help", as both become "--help".
    QStringList seen;
    for (const QString& name : parser.optionNames()) {
        if (seen.contains(shown(name)))
            return wrong(QStringLiteral("параметр %1 указан дважды").arg(shown(name)));
        seen << shown(name);
    }

    CommandLine line;
    for (const Option& o : kOptions) {
        if (!parser.isSet(text(o.longName))) continue;
        if (o.flag)
            line.*o.flag = true;
        else
            line.*o.value = parser.value(text(o.longName));
    }
    // A second pass, once line is filled, so the check doesn't depend on where --replay stands in
    // the table.
    for (const Option& o : kOptions)
        if (o.withReplay && parser.isSet(text(o.longName)) && !line.replay)
            return wrong(
                QStringLiteral("параметр --%1 действует только вместе с --replay").arg(text(o.longName)));
    // Without --replay the loop above has already refused --title, so this catches a replay that
    // has a title but no sheet.
    if (line.title && !line.sheet)
        return wrong(QStringLiteral("параметр --title действует только вместе с --sheet"));
    // At most one positional argument is left here, and none with --replay.
    if (!positional.isEmpty()) line.open = positional.first();
    if (line.replay)
        for (const ToolkitOption& t : kToolkitOptions)
            if (parser.isSet(text(t.name)))
                return wrong(QStringLiteral("параметр -%1 действует только для окна").arg(text(t.name)));
    return {line, {}};
}

QString usageText() {
    QString replay = QStringLiteral("  %1 --replay СЦЕНАРИЙ").arg(text(kProgramName));
    for (const Option& o : kOptions)
        if (o.withReplay) replay += QStringLiteral(" [--%1 %2]").arg(text(o.longName), text(o.valueName));
    return QStringLiteral(
               "Использование:\n  %1 [ПРИМЕР.script]\n%2\n  %1 --help | --version | --list-commands\n")
        .arg(text(kProgramName), replay);
}

// The first loop builds the left column and finds its widest entry; the second pads to it. Four
// spaces replace "-h, " where there is no short name, so the long names line up. The width counts
// characters, not UTF-8 bytes: "--replay СЦЕНАРИЙ" with its indent gives 4 + 8 + 1 + 8 = 21.
QString helpText() {
    QStringList names;
    int width = 0;
    for (const Option& o : kOptions) {
        QString n = o.shortName ? QStringLiteral("-%1, ").arg(text(o.shortName)) : QStringLiteral("    ");
        n += "--" + text(o.longName);
        if (o.valueName) n += ' ' + text(o.valueName);
        width = std::max(width, int(n.size()));
        names << n;
    }
    QString options;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const Option& o = kOptions[i];
        options += QStringLiteral("  %1  %2%3\n")
                       .arg(names[int(i)].leftJustified(width),
                            o.withReplay ? QStringLiteral("с --replay: ") : QString(), text(o.description));
    }
    // The three-string arg fills %1 to %3 in one pass; each later arg fills the lowest marker
    // left, so the exit codes must follow in the order %4 to %7. A marker such as %1 inside an
    // option's description would swallow an exit code.
    return QStringLiteral(
               "%1: решение школьных задач по алгебре и построение графиков.\n\n"
               "%2\n"
               "Параметры:\n%3\n"
               "Без параметров открывается окно программы; ему передаются и обычные параметры Qt\n"
               "(-platform, -style, -session и другие). ПРИМЕР.script — сценарий, который окно\n"
               "выполняет при открытии, с ответами из сценария.\n"
               "СЦЕНАРИЙ — файл или «-» для стандартного ввода; имена команд для run в нём\n"
               "перечисляет --list-commands. Протокол сеанса выводится на стандартный вывод,\n"
               "ошибки — на стандартный поток ошибок.\n\n"
               "Коды завершения:\n"
               "  %4  всё выполнено\n"
               "  %5  окно не открылось: нет дисплея или платформа Qt не загружается\n"
               "  %6  неверная командная строка или сценарий, сценарий не читается\n"
               "  %7  не удалось записать выходной файл (рисунок холста, лист урока или протокол)\n")
        .arg(text(kApplicationTitle), usageText(), options)
        .arg(kExitSucceeded)
        .arg(kExitNoDisplay)
        .arg(kExitBadInput)
        .arg(kExitOutputFailed);
}

// Pads names to the longest so that captions share a column; an empty table gives an empty string.
QString commandListText(const CommandTable& table) {
    int width = 0;
    for (const CommandEntry& command : table) width = std::max(width, int(std::strlen(command.name)));
    QString list;
    for (const CommandEntry& command : table)
        list +=
            QStringLiteral("%1  %2\n").arg(text(command.name).leftJustified(width), text(command.caption));
    return list;
}

QString versionText() {
    return QStringLiteral("%1 (%2), версия %3\n")
        .arg(text(kApplicationTitle), text(kProgramName), AW_VERSION);
}

}  // namespace aw
