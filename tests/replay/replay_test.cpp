// Every session under sessions/: the script is replayed with the program's own
// command table and its transcript must equal the .expected file beside it.
// A script whose first line is "# exit N" must end with status N.
// scripts/update-expected.sh writes the transcripts of the sessions named; with
// AW_UPDATE_EXPECTED=1 this test writes every one instead of comparing;
// read every one written that way against what the program must do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/registry.h"
#include "replay/replay.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> sessions() {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(AW_SESSIONS_DIR))
        if (entry.path().extension() == ".script")
            out.push_back(fs::relative(entry.path(), AW_SESSIONS_DIR).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Session : public testing::TestWithParam<std::string> {};

TEST_P(Session, TranscriptAsExpected) {
    const fs::path base = fs::path(AW_SESSIONS_DIR) / GetParam();
    const std::string script = read(base.string() + ".script");
    int expectedStatus = 0;
    if (script.rfind("# exit ", 0) == 0) expectedStatus = std::atoi(script.c_str() + 7);

    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = aw::runReplay(in, out, err, aw::commandTable());
    EXPECT_EQ(status, expectedStatus) << err.str();

    const fs::path expectedPath = base.string() + ".expected";
    const char* update = std::getenv("AW_UPDATE_EXPECTED");
    if (update && std::string(update) == "1") {
        std::ofstream(expectedPath, std::ios::binary) << out.str();
        return;
    }
    ASSERT_TRUE(fs::exists(expectedPath)) << "no " << expectedPath;
    EXPECT_EQ(out.str(), read(expectedPath));
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Replay, Session, testing::ValuesIn(sessions()), testName);

}  // namespace
