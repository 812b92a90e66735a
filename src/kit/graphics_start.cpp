// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/graphics_start.h"

#include "platform/platform.h"

namespace zyr {

int& graph_driver() {
    return platform().program.graph_driver;
}
int& graph_mode() {
    return platform().program.graph_mode;
}

}  // namespace zyr
