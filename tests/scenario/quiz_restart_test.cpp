// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// When graphics cannot start again after the test, the next drawing call reports it and ends the program
// with 1.
#include <gtest/gtest.h>

#include <string>

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "platform/platform.h"
#include "quiz/question_bank.h"
#include "shell/screens.h"
#include "stub_host.h"

namespace zyr {
namespace {

// The headless host, except that the screen is gone by the time the test starts graphics again.
class ScreenLostAfterStart final : public testing::ForwardingHost {
  public:
    using ForwardingHost::ForwardingHost;
    bool open_graphics() override { return ++starts_ == 1 && inner_.open_graphics(); }

  private:
    int starts_ = 0;
};

TEST(KnowledgeTestRestart, FailedGraphicsStartEndsWithTheErrorLineAndCodeOne) {
    ReplayOptions options;
    options.script = "F9 Esc ";
    for (int n = 1; n <= 10; ++n) options.script += std::to_string(correct_option(n)) + " Enter Enter ";
    options.script += "Esc Esc";
    ReplayResult result;
    ResultSink sink(result);
    const Script script = Script::parse(options.script);
    HeadlessHost headless(options, script, sink);
    ScreenLostAfterStart host(headless);
    int exit_code = -1;
    {
        PlatformScope scope(host);
        exit_code = run_to_exit(program_main);
    }
    headless.finish(exit_code);

    std::string log;
    for (const std::string& line : result.log) log += line + "\n";
    const std::vector<std::string> events = result.events();
    int result_screen = -1;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        if (events[i].find("\" Wcisnij  -  ESC \"") != std::string::npos) result_screen = i;
    }
    ASSERT_GE(result_screen, 0) << log;
    EXPECT_EQ(exit_code, 1) << log;

    // After the result screen's Esc: no picture, no sound, only the error line on the text screen.
    std::vector<std::string> after;
    for (int i = result_screen + 1; i < static_cast<int>(events.size()); ++i) {
        const std::string& e = events[i];
        if (e.rfind("key ", 0) == 0 || e.rfind("read ", 0) == 0) continue;
        after.push_back(e.rfind("write ", 0) == 0 ? "write" + e.substr(e.find(" \"")) : e);
    }
    EXPECT_EQ(after, (std::vector<std::string>{
                         "screen main_menu", "write \"BGI Error: Graphics not initialized (use InitGraph)\"",
                         "exit 1"}))
        << log;
}

}  // namespace
}  // namespace zyr
