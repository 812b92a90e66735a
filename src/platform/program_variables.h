// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own variables, kept with the platform so that every run starts them afresh.
#pragma once

#include <array>
#include <cstdint>

namespace zyr {

struct ProgramVariables {
    std::uint8_t last_key = 0;        // the byte the latest key loop read
    std::array<double, 10> points{};  // the test's points, one per question in asking order
    int graph_driver = 0;             // the graphics start's driver request (DETECT)
    int graph_mode = 0;               // filled in by the graphics start
};

}  // namespace zyr
