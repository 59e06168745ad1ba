// Every control of the command table, run many times in a random order with
// hostile answers and texts: no run may crash or hang, every failure must be
// a reported arithmetic failure, and the state must stay well formed.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands/registry.h"
#include "replay/replay.h"

namespace aw {
namespace {

// What a pupil, a cat on the keyboard or a test of limits may type.
std::vector<std::optional<std::string>> hostileAnswers() {
    return {
        "",
        std::nullopt,
        "0",
        "1",
        "-1",
        "2",
        "-3",
        "4",
        "0.5",
        "-0.25",
        "2.5",
        "1e308",
        "-1e308",
        "-1e-320",
        "1e-300",
        "&HFFFF",
        "&O777",
        "abc",
        ">",
        "<",
        " >",
        "1,5",
        "1e400",
        std::string(1000, '7'),
        std::string(10000, 'z'),
        std::string(10000, '9'),
        "0.00005",
        "100000",
    };
}

// Gives every input box an answer drawn from the hostile list.
class SweepPort : public ReplayPort {
public:
    SweepPort(std::ostream& out, std::mt19937& rng)
        : ReplayPort(out), rng_(rng), answers_(hostileAnswers()) {}

    std::string ask(const std::string& prompt, const AskOptions& options) override {
        if (++asked_ > 1000) throw std::runtime_error("more than 1000 input boxes in one command");
        queueAnswer(pick());
        return ReplayPort::ask(prompt, options);
    }
    std::optional<std::string> pick() {
        return answers_[std::uniform_int_distribution<std::size_t>(0, answers_.size() - 1)(rng_)];
    }
    void commandStarted(const CommandEntry& command) override {
        asked_ = 0;
        ReplayPort::commandStarted(command);
    }

private:
    std::mt19937& rng_;
    std::vector<std::optional<std::string>> answers_;
    int asked_ = 0;
};

// Ends the process with the command's name when one runs too long: a hang
// must fail the test, not stall it.
class HangGuard {
public:
    explicit HangGuard(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void started(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        since_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void finished() {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (running_ && std::chrono::steady_clock::now() - since_ > limit_) {
                std::fprintf(stderr, "hang: %s ran longer than %lld s\n", what_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::_Exit(3);
            }
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false, running_ = false;
    std::string what_;
    std::chrono::steady_clock::time_point since_;
    std::thread thread_;
};

// A text as the transcript writes it: in double quotes, with \\, \" and \n escaped.
bool quotedText(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '"') return false;
        if (s[i] == '\\') {
            if (i + 2 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"' && s[i + 1] != 'n')) return false;
            ++i;
        }
    }
    return true;
}

// A number as numberText writes it: finite, with a point and an exponent form.
bool plainNumber(const std::string& s) {
    static const std::regex number(R"re(-?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?)re");
    return s.size() < 64 && std::regex_match(s, number);
}

bool wellFormedDump(const std::string& dump, std::string& bad) {
    static const std::set<std::string> fieldNames(dumpedFieldNames().begin(), dumpedFieldNames().end());
    static const std::set<std::string> kinds = {"empty",  "integer", "long",   "single",
                                                "double", "text",    "boolean"};
    std::istringstream in(dump);
    std::string line;
    int fields = 0, labels = 0, boxes = 0, canvases = 0, pictures = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word, name, kind;
        words >> word >> name;
        bad = line.substr(0, 200);
        if (word == "field") {
            words >> kind;
            const std::size_t quote = line.find('"');
            if (!fieldNames.count(name) || !kinds.count(kind) || quote == std::string::npos ||
                !quotedText(line.substr(quote)))
                return false;
            ++fields;
        } else if (word == "label" || word == "textbox") {
            const bool known =
                word == "label" ? labelNamed(name).has_value() : textBoxNamed(name).has_value();
            if (!known || !quotedText(line.substr(word.size() + name.size() + 2))) return false;
            ++(word == "label" ? labels : boxes);
        } else if (word == "canvas" && name == "scale") {
            std::string l, t, r, b, pen, penWidth, at, x, y;
            words >> l >> t >> r >> b >> pen >> penWidth >> at >> x >> y;
            for (const std::string* n : {&l, &t, &r, &b, &x, &y})
                if (!plainNumber(*n)) return false;
            if (pen != "pen" || at != "at" || !plainNumber(penWidth)) return false;
            ++canvases;
        } else if (word == "canvas" && name == "ink") {
            static const std::regex picture(
                R"re(canvas ink (0|[1-9][0-9]* box( [0-9]+){4} hash [0-9a-f]{16}))re");
            if (!std::regex_match(line, picture)) return false;
            ++pictures;
        } else {
            return false;
        }
    }
    bad = "counts " + std::to_string(fields) + "/" + std::to_string(labels) + "/" + std::to_string(boxes) +
          "/" + std::to_string(canvases) + "/" + std::to_string(pictures);
    return fields == static_cast<int>(fieldNames.size()) && labels == kLabelCount && boxes == kTextBoxCount &&
           canvases == 1 && pictures == 1;
}

// Longer than any run of the sweep takes: the longest hostile runs (about 10^8
// points) take most of a minute in the sanitizers' unoptimised build, more on
// a busy machine, and far less in the release build.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::chrono::seconds kHangLimit(300);
#else
constexpr std::chrono::seconds kHangLimit(60);
#endif

TEST(Sweep, EveryControlUnderHostileAnswers) {
    const CommandTable& table = commandTable();
    constexpr int kRunsPerControl = 20;
    std::vector<const CommandEntry*> order;
    for (const CommandEntry& entry : table)
        for (int i = 0; i < kRunsPerControl; ++i) order.push_back(&entry);
    std::mt19937 rng(20261222);
    std::shuffle(order.begin(), order.end(), rng);

    std::ostringstream transcript;
    SweepPort port(transcript, rng);
    Form1 form;
    HangGuard guard(kHangLimit);
    std::string history;  // the commands so far, to replay a fault by hand

    const TextBox typed[] = {TextBox::Text5,  TextBox::Text6,  TextBox::Text7,
                             TextBox::Text14, TextBox::Text15, TextBox::Text16};
    for (const CommandEntry* command : order) {
        for (TextBox box : typed)
            if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) port.type(box, port.pick().value_or(""));
        history += std::string(" ") + command->name;
        transcript.str("");
        guard.started(command->name);
        try {
            runCommand(*command, form, port);
        } catch (const std::exception& e) {
            FAIL() << command->name << " ended with " << e.what() << " (not an arithmetic failure)\n"
                   << transcript.str().substr(0, 4000) << "\nafter:" << history;
        } catch (const ReplayError& e) {
            FAIL() << command->name << ": " << e.message();
        }
        guard.finished();

        transcript.str("");
        port.dump(form);
        std::string bad;
        ASSERT_TRUE(wellFormedDump(transcript.str(), bad)) << "after" << history << ": " << bad;
    }
}

}  // namespace
}  // namespace aw
