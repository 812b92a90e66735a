// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser page says: drawn texts turned from the code page into UTF-8 for the screen reader, and a
// Polish title for every screen.
#include <gtest/gtest.h>

#include <string>

#include "host/web/screen_titles.h"
#include "kit/screen_id.h"
#include "platform/code_page_852.h"
#include "shell/screens.h"

namespace zyr {
namespace {

struct PageTextCase {
    const char* what;
    std::string cp852;
    const char* utf8;
};

TEST(WebPageText, DrawnTextsReachThePageAsUtf8) {
    const PageTextCase cases[] = {
        {"ASCII stays", " Cieplo wlasciwe ", " Cieplo wlasciwe "},
        {"a ogonek", "\xA5", "\xC4\x85"},
        {"l stroke and z dot", "\x88\xBE", "\xC5\x82\xC5\xBC"},
        {"capital S acute", "\x97", "\xC5\x9A"},
        {"a box line", "\xC4", "\xE2\x94\x80"},
        {"the degree sign", "\xF8", "\xC2\xB0"},
        {"no-break space", "\xFF", "\xC2\xA0"},
    };
    for (const PageTextCase& c : cases) EXPECT_EQ(cp852_to_utf8(c.cp852), c.utf8) << c.what;
}

TEST(WebPageText, EveryPrintableByteComesBackFromItsUtf8) {
    std::string bytes;
    for (int b = 32; b < 256; ++b)
        if (b != 127) bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_to_cp852(cp852_to_utf8(bytes)), bytes);
}

TEST(WebPageText, EveryScreenHasItsOwnTitleAndLabel) {
    for (int id = 0; id < static_cast<int>(screen_id::end_of_program); ++id) {
        const std::string_view name = screen_name(static_cast<screen_id>(id));
        const ScreenTitle& title = screen_title(name);
        EXPECT_EQ(title.screen, name) << "no row for " << name;
        EXPECT_FALSE(title.topic.empty()) << name;
        EXPECT_FALSE(title.label.empty()) << name;
    }
    EXPECT_EQ(&screen_title("no_such_screen"), &title_screen);
}

}  // namespace
}  // namespace zyr
