// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-lesson tour through zyrkonada-replay with every output on: the log, the speaker's samples and
// every shot's decoded pixels must equal the reference values (lesson_tour_outputs.txt, which says how they
// were made), so that a faster writer or fill is proven to change no byte of what the tool puts out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tour_digest.h"

namespace {

namespace fs = std::filesystem;
using namespace zyr::testing;

TEST(ReplayTour, OutputsEqualThoseOfTheReference) {
    const fs::path dir = fs::temp_directory_path() / ("zyr-replay-tour-" + std::to_string(::getpid()));
    const int status = run_tour(ZYR_REPLAY_BINARY, ZYR_LESSON_TOUR, dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << ZYR_REPLAY_BINARY << " on the tour in " << dir;
    const std::string digest = tour_outputs_digest(dir);
    const auto [comments, expected] = read_tour_reference(ZYR_LESSON_TOUR_OUTPUTS);
    if (digest == expected) {
        fs::remove_all(dir);
        return;
    }
    std::ofstream(dir / "lesson_tour_outputs.txt") << comments << digest;
    ADD_FAILURE() << "the tour's outputs (in " << dir.string() << ") differ from " << ZYR_LESSON_TOUR_OUTPUTS
                  << ". Where the screens, tones or log changed on purpose, take the new values: cp "
                  << (dir / "lesson_tour_outputs.txt").string() << " " << ZYR_LESSON_TOUR_OUTPUTS;
    EXPECT_EQ(digest, expected);
}

}  // namespace
