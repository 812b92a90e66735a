// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a browser tab: runs once, then leaves its end on the page.
#include <optional>

#include "host/web/web_host.h"
#include "host/web/web_page.h"
#include "platform/platform.h"
#include "shell/screens.h"

namespace {

// The topic the page's address names, opened at once as if chosen from the main menu.
zyr::screen_id start_topic = zyr::screen_id::main_menu;
void program_at_start_topic() {
    zyr::program_main_at(start_topic);
}

// A name that is no topic of the main menu is said on the page, and the lesson starts as always.
void (*program_the_page_asks())() {
    char name[64] = {};
    zyr_web_start_topic(name, sizeof name);
    if (name[0] == '\0') return zyr::program_main;
    const std::optional<zyr::screen_id> topic = zyr::main_menu_topic_named(name);
    if (!topic) {
        zyr_web_unknown_topic(name);
        return zyr::program_main;
    }
    start_topic = *topic;
    return program_at_start_topic;
}

}  // namespace

int main() {
    static zyr::WebHost host;  // its key and resize callbacks outlive main's first suspension
    zyr::PlatformScope scope(host);
    const int code = zyr::run_to_exit(program_the_page_asks());
    host.show_end(code);
    return code;
}
