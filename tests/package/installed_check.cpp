// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the as-installed tests (debian/tests), built there against the installed programs:
//   installed_check tour REPLAY TOUR OUTPUTS WORK_DIR   the whole tour's outputs equal the recorded values;
//   installed_check window WINDOW_ID SHOT_PNG           the window on $DISPLAY shows the shot pixel for pixel
//                                                       (within 10 s).
// Exit 0 when they hold, 1 when not (with what differs), 2 for bad arguments.
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tour_digest.h"
#include "x_client.h"

namespace {

int check_tour(const std::string& replay, const std::string& tour, const std::string& outputs,
               const std::filesystem::path& dir) {
    const int status = zyr::testing::run_tour(replay, tour, dir);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("FAIL: %s on the tour ended with status %d (outputs in %s)\n", replay.c_str(), status,
                    dir.c_str());
        return 1;
    }
    const std::string digest = zyr::testing::tour_outputs_digest(dir);
    const std::string expected = zyr::testing::read_tour_reference(outputs).values;
    if (digest == expected) {
        std::printf("the tour's log, speaker and shots equal %s\n", outputs.c_str());
        return 0;
    }
    std::ofstream(dir / "outputs.txt") << digest;
    std::printf("FAIL: the tour's outputs differ from %s: diff %s %s\n", outputs.c_str(), outputs.c_str(),
                (dir / "outputs.txt").c_str());
    return 1;
}

int check_window(unsigned long window, const std::string& shot) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = zyr::testing::png_rgb(shot, width, height);
    if (rgb.empty()) {
        std::printf("FAIL: cannot read %s\n", shot.c_str());
        return 1;
    }
    std::vector<std::uint32_t> expected;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        expected.push_back(static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
    zyr::XClient x(nullptr);
    if (x.display == nullptr) {
        std::printf("FAIL: cannot open the display through libX11\n");
        return 1;
    }
    // The window may still be drawing its first frame: look again until it matches or time runs out.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::size_t differing = 0;
    do {
        const std::vector<std::uint32_t> got = x.capture(window, 0, 0, width, height);
        differing = expected.size();
        if (got.size() == expected.size()) {
            differing = 0;
            for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        }
        if (differing == 0) {
            std::printf("the window shows %s pixel for pixel (%dx%d)\n", shot.c_str(), width, height);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    std::printf("FAIL: the window's picture differs from %s in %zu of %zu pixels\n", shot.c_str(), differing,
                expected.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "tour" && argc == 6) return check_tour(argv[2], argv[3], argv[4], argv[5]);
    if (what == "window" && argc == 4) return check_window(std::stoul(argv[2]), argv[3]);
    std::fprintf(stderr,
                 "usage: installed_check tour REPLAY TOUR OUTPUTS WORK_DIR | window WINDOW_ID SHOT_PNG\n");
    return 2;
}
