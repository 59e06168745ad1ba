// The statements of a script as both front ends read them, and a session
// written down as a script: what the window notes of a run, in the order the
// replay needs it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "commands/registry.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "replay/script_writer.h"
#include "sheet/sheet.h"

namespace aw {
namespace {

using K = ScriptStatement::Kind;
using E = ScriptLineError::Kind;

// Text holds only the free words of answer, type and title. A run keeps its command, a time its
// hour and minute, a type its box, and these fields are checked after the table.
TEST(ScriptLines, EachStatementReadsAsItsKindWithItsTextAsWritten) {
    struct Case {
        const char* line;
        K kind;
        const char* text;
    };
    const Case cases[] = {
        {"", K::Nothing, ""},
        {"   \t", K::Nothing, ""},
        {"# answer 5", K::Nothing, ""},
        {"answer 5", K::Answer, "5"},
        {"answer  5 ", K::Answer, " 5 "},  // blanks are the answer's own
        {"answer", K::Answer, ""},
        {"answer \r", K::Answer, ""},  // a script with Windows line ends
        {"answer cancel", K::Answer, "cancel"},
        {"cancel", K::Cancel, ""},
        {"type Text14 3,5", K::Type, "3,5"},
        {"type Text5 ", K::Type, ""},
        {"run Picture1", K::Run, ""},
        {"dump labels x1", K::Dump, ""},
        {"title Квадратные уравнения", K::Title, "Квадратные уравнения"},
        {"time 08:05", K::Time, ""},
        {"clear-sheet", K::ClearSheet, ""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScriptLine(c.line, commandTable());
        // A wrong alternative ends the test here, since std::get on it would throw.
        ASSERT_TRUE(std::holds_alternative<ScriptStatement>(parsed)) << c.line;
        const ScriptStatement& st = std::get<ScriptStatement>(parsed);
        EXPECT_EQ(st.kind, c.kind) << c.line;
        EXPECT_EQ(st.text, c.text) << c.line;
    }
    const auto typed = std::get<ScriptStatement>(parseScriptLine("type Text14 3", commandTable()));
    EXPECT_EQ(typed.box, TextBox::Text14);
    const auto run = std::get<ScriptStatement>(parseScriptLine("run Picture1", commandTable()));
    ASSERT_NE(run.command, nullptr);
    EXPECT_STREQ(run.command->name, "Picture1");
    const auto time = std::get<ScriptStatement>(parseScriptLine("time 23:59", commandTable()));
    // One sum checks both fields: 23 * 60 + 59 = 1439, the last minute that can be given, as 24:00
    // is refused below.
    EXPECT_EQ(time.hour * 60 + time.minute, 23 * 60 + 59);
}

TEST(ScriptLines, AWrongLineSaysWhatIsWrongWithItAsWritten) {
    struct Case {
        const char* line;
        E kind;
        const char* said;
    };
    // The message quotes the argument alone when the statement's word is known, blanks included
    // ("sq "), and otherwise the whole line. A word that takes no argument but has one, or a blank
    // before the word, makes the whole line unknown. Hours need two digits: 08:05 is read, 8:05 is
    // not.
    const Case cases[] = {
        {"run sq ", E::UnknownControl, "unknown control: \"sq \""},
        {"type Text4 1", E::UnknownTextBox, "unknown text box: \"Text4\""},
        {"dump colours", E::UnknownDumpPart, "unknown part of a dump: \"colours\""},
        {"time 24:00", E::WrongTime, "not a time of day (HH:MM): \"24:00\""},
        {"time 8:05", E::WrongTime, "not a time of day (HH:MM): \"8:05\""},
        {"cancel now", E::UnknownStatement, "unknown statement: \"cancel now\""},
        {"clear-sheet all", E::UnknownStatement, "unknown statement: \"clear-sheet all\""},
        {" run sq", E::UnknownStatement, "unknown statement: \" run sq\""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScriptLine(c.line, commandTable());
        ASSERT_TRUE(std::holds_alternative<ScriptLineError>(parsed)) << c.line;
        EXPECT_EQ(std::get<ScriptLineError>(parsed).kind, c.kind) << c.line;
        EXPECT_EQ(describe(std::get<ScriptLineError>(parsed)), c.said);
    }
}

// A box still holding its initial text at the first run gets no type line, so a test starts from
// these and changes only what it wants written.
SessionScript::BoxTexts initialBoxes() {
    SessionScript::BoxTexts boxes;
    for (int i = 0; i < kTextBoxCount; ++i) boxes[i] = layoutOf(allTextBoxes(i)).initialText;
    return boxes;
}

// What a window notes of a session: boxes typed into before a run (only
// those changed since the script last set them), the answers before their
// run, a cancel, the sheet cleared and that undone, a run that never ended.
TEST(SessionScripts, ARunIsWrittenAsWhatTheReplayNeedsBeforeIt) {
    SessionScript session;
    SessionScript::BoxTexts boxes = initialBoxes();
    boxes[static_cast<int>(TextBox::Text5)] = "1";
    boxes[static_cast<int>(TextBox::Text6)] = "-5";
    session.runStarted("dg", boxes, "10:15");
    session.runEnded();

    // The boxes are as the type lines of dg left them, so this run writes none.
    session.runStarted("input", boxes, "10:16");
    // A value becomes an answer line, no value a cancel, and an empty string an answer line with
    // nothing after its blank. Their order is kept.
    session.answered(std::string("2"));
    session.answered(std::nullopt);
    session.answered(std::string(""));
    session.boxSet(TextBox::Text5, "2");  // the command's own writing: no type for it
    session.boxSet(TextBox::Text6, "0");
    session.boxSet(TextBox::Text7, "0");
    session.runEnded();
    // The window's boxes now agree with what boxSet noted. Without those notes the next run would
    // see three changed boxes and write a type line for each.
    boxes[static_cast<int>(TextBox::Text5)] = "2";
    boxes[static_cast<int>(TextBox::Text6)] = "0";
    boxes[static_cast<int>(TextBox::Text7)] = "0";

    // Two clearings less one undone leave a single clear-sheet line.
    session.sheetCleared();
    session.sheetCleared();
    session.clearUndone();

    boxes[static_cast<int>(TextBox::Text14)] = "3";
    // With no runEnded, mp is left out together with its time and its answer. Text14 is still
    // typed before Picture1, because no written line has set it yet.
    session.runStarted("mp", boxes, "10:20");  // its window closed at its box
    session.answered(std::string("3"));
    boxes[static_cast<int>(TextBox::Text15)] = "4";
    session.runStarted("Picture1", boxes, "10:21");
    session.runEnded();
    // Set last, yet written first.
    session.setTitle("Квадратные уравнения");

    // dg, input and Picture1 count; the unended mp does not.
    EXPECT_EQ(session.runCount(), 3);
    EXPECT_EQ(session.text(false),
              "title Квадратные уравнения\n"
              "type Text5 1\ntype Text6 -5\nrun dg\n"
              "answer 2\ncancel\nanswer \nrun input\n"
              "clear-sheet\n"
              "type Text14 3\ntype Text15 4\nrun Picture1\n");
    // The time goes before the type and answer lines of its run.
    EXPECT_EQ(session.text(true),
              "title Квадратные уравнения\n"
              "time 10:15\ntype Text5 1\ntype Text6 -5\nrun dg\n"
              "time 10:16\nanswer 2\ncancel\nanswer \nrun input\n"
              "clear-sheet\n"
              "time 10:21\ntype Text14 3\ntype Text15 4\nrun Picture1\n");
}

// The statements of the sheet alone: the transcript is as without them.
TEST(SessionScripts, TitleTimeAndClearingChangeTheSheetAndNotTheTranscript) {
    const std::string runs = "answer 1\nanswer -5\nanswer 4\nrun input\nrun sq\n";
    std::istringstream plain(runs),
        marked("title Урок\ntime 08:30\n" + runs + "clear-sheet\ntime 09:00\nrun sq\n");
    std::ostringstream plainOut, markedOut, err;
    Sheet plainSheet, markedSheet;
    ASSERT_EQ(runReplay(plain, plainOut, err, commandTable(), plainSheet), 0) << err.str();
    ASSERT_EQ(runReplay(marked, markedOut, err, commandTable(), markedSheet), 0) << err.str();
    // The marked script runs sq once more after clearing, so its transcript is the plain one
    // followed by a repeat of the part from "run sq" to the end: 1 input and 2 sq runs against 1
    // and 1.
    EXPECT_EQ(markedOut.str(), plainOut.str() + plainOut.str().substr(plainOut.str().find("run sq")));
    EXPECT_EQ(markedSheet.title(), QStringLiteral("Урок"));
    EXPECT_EQ(markedSheet.heading(), QStringLiteral("Урок"));
    // A sheet with no title falls back to a standard heading.
    EXPECT_EQ(plainSheet.heading(), QStringLiteral("Лист урока"));
    // Clearing removed the first two runs, so the one left is the last sq, and its line bears the
    // 09:00 set after the clearing, not 08:30.
    EXPECT_EQ(markedSheet.runCount(), 1);
    EXPECT_EQ(markedSheet.lines().front().text, QStringLiteral("квадратное уравнение — 09:00"));
}

}  // namespace
}  // namespace aw
