// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <cassert>

namespace zyr {

namespace {
// Keeps the current platform in one pointer that each scope saves, replaces and restores, so
// nested scopes must end in reverse order.
Platform* installed = nullptr;
}

Platform::Platform(Host& h) : host(h) {}

Platform& platform() {
    assert(installed != nullptr && "no platform installed");
    return *installed;
}

PlatformScope::PlatformScope(Host& host) : platform_(host), previous_(installed) {
    // Set before attach, so platform() already answers during that call.
    installed = &platform_;
    host.attach(platform_);
}

PlatformScope::~PlatformScope() {
    installed = previous_;
}

void end_program(int code) {
    throw ProgramExit{code};
}

int run_to_exit(void (*program)()) {
    try {
        program();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
    return 0;
}

}  // namespace zyr
