// The lines commands print on the canvas, on the lesson sheet of a replayed
// session: the answers that are printed (the logic puzzles, the golden-section
// sequence within the sheet's bound), never the labels at a plot's marks, and
// the transcript as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/registry.h"
#include "replay/replay.h"
#include "sheet/sheet.h"

namespace aw {
namespace {

using K = SheetLine::Kind;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::pair<K, std::string>> linesOf(const Sheet& sheet) {
    std::vector<std::pair<K, std::string>> out;
    for (const SheetLine& l : sheet.lines()) out.emplace_back(l.kind, l.text.toStdString());
    return out;
}

TEST(PrintedLines, TheLogicPuzzlesAnswersGoOnTheSheetAndTheTranscriptStays) {
    const std::string session = std::string(AW_SESSIONS_DIR) + "/puzzles/logic";
    std::istringstream script(fileText(session + ".script"));
    std::ostringstream transcript, err;
    Sheet sheet;
    sheet.setClock([] { return QTime(9, 0); });
    ASSERT_EQ(runReplay(script, transcript, err, commandTable(), sheet), 0) << err.str();
    EXPECT_EQ(transcript.str(), fileText(session + ".expected"));

    // Each run that printed ends with the canvas it left; the clearing with none.
    std::vector<std::pair<K, std::string>> expected;
    for (int run = 0; run < 2; ++run) {
        expected.emplace_back(K::Header, "логическая задача №1 — 09:00");
        expected.emplace_back(K::Printed, "Телевизор смотрит Даша");
        expected.emplace_back(K::Printed, "Телевизор смотрит Глеб");
        expected.emplace_back(K::Picture, "(рисунок)");
    }
    expected.emplace_back(K::Header, "очистка экрана — 09:00");
    for (int run = 0; run < 2; ++run) {
        expected.emplace_back(K::Header, "Вторая Олимипиадная задача — 09:00");
        for (const char* boy : {"алексей прсутствует", "борис присутствует", "виктор присутствует",
                                "григорий присутствует", "дмитрий приисутствует"})
            expected.emplace_back(K::Printed, boy);
        expected.emplace_back(K::Picture, "(рисунок)");
    }
    EXPECT_EQ(linesOf(sheet), expected);
}

TEST(PrintedLines, TheLabelsOfAPlotsMarksAndTicksStayOffTheSheet) {
    // sf writes 4.0 and 1.0 at its roots, the click its ticks' numbers and 0;
    // fv prints its verdicts, which are answers.
    std::istringstream script(
        "answer 1\nanswer -5\nanswer 4\nrun input\nrun sf\nrun Picture1\n"
        "answer y=kx+u\nanswer 0\nanswer 3\nrun fv\n");
    std::ostringstream transcript, err;
    Sheet sheet;
    sheet.setClock([] { return QTime(9, 0); });
    ASSERT_EQ(runReplay(script, transcript, err, commandTable(), sheet), 0) << err.str();
    EXPECT_NE(transcript.str().find("print \"4.0\""), std::string::npos);  // still printed on the canvas
    EXPECT_NE(transcript.str().find("print \" 0.2 \""), std::string::npos);
    std::vector<std::string> printed, plot;
    bool inPlot = false;
    for (const auto& [kind, text] : linesOf(sheet)) {
        if (kind == K::Header) inPlot = text.rfind("квадратичная функция", 0) == 0;
        if (kind == K::Printed) printed.push_back(text);
        if (inPlot) plot.push_back(text);
    }
    EXPECT_EQ(printed, std::vector<std::string>{"функция четная"});
    EXPECT_EQ(plot, (std::vector<std::string>{"квадратичная функция — 09:00", "дискриминант =9", "2 корня",
                                              "x1 =4.0", "x2 =1.0", "(рисунок)"}));
}

TEST(PrintedLines, TheSequencesTermsGoOnTheSheetWithinItsBound) {
    std::istringstream script("answer 1\nanswer 25\nrun ft\nrun Command5\n");
    std::ostringstream transcript, err;
    Sheet sheet(10);
    ASSERT_EQ(runReplay(script, transcript, err, commandTable(), sheet), 0) << err.str();
    // Every term on the canvas; the newest ones on the sheet, after the run's header.
    std::vector<std::string> terms;
    std::istringstream lines(transcript.str());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("print ", 0) == 0) terms.push_back(line.substr(7, line.find("\" at") - 7));
    ASSERT_EQ(terms.size(), 25u);
    const auto kept = linesOf(sheet);
    ASSERT_GE(kept.size(), 10u);
    EXPECT_LE(kept.size(), 22u);
    EXPECT_EQ(kept.front().first, K::Header);
    EXPECT_EQ(kept.back(), (std::pair<K, std::string>{K::Header, kept.back().second}));  // Command5's run
    std::vector<std::string> onSheet;
    for (const auto& [kind, text] : kept)
        if (kind == K::Printed) onSheet.push_back(text);
    ASSERT_FALSE(onSheet.empty());
    // The newest terms, in order, trimmed of the blanks about a number.
    const std::size_t first = terms.size() - onSheet.size();
    for (std::size_t i = 0; i < onSheet.size(); ++i) EXPECT_EQ(" " + onSheet[i] + " ", terms[first + i]) << i;
}

}  // namespace
}  // namespace aw
