// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The two variables the graphics start uses, at start-up and again after the test.
#pragma once

namespace zyr {

int& graph_driver();  // set to DETECT before each start
int& graph_mode();    // filled in by initgraph

}  // namespace zyr
