// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a browser tab: runs once, then leaves its end on the page.
#include "host/web/web_host.h"
#include "platform/platform.h"
#include "shell/screens.h"

int main() {
    static zyr::WebHost host;  // its key and resize callbacks outlive main's first suspension
    zyr::PlatformScope scope(host);
    const int code = zyr::run_to_exit(zyr::program_main);
    host.show_end(code);
    return code;
}
