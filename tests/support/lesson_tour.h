// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-lesson tour (tests/scenario/lesson_tour.txt) with a shot at every wait for a key, for the tour
// test and the tour benchmark.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

namespace zyr::testing {

// "shot:wNNN" before the tour's NNN-th token: each token is typed at one wait, so each wait is shot.
inline std::string with_shot_at_every_wait(const std::string& tour) {
    std::istringstream lines(tour);
    std::string script;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string token; words >> token;) {
            char name[24];
            std::snprintf(name, sizeof name, "shot:w%03d ", ++count);
            script += name + token + "\n";
        }
    }
    return script;
}

}  // namespace zyr::testing
