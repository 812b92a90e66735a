// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exercise/number_field.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "replay_log.h"

namespace zyr {
namespace {

// One field read in a run of its own, and the entry it returned (none if the run ended before).
struct FieldRun {
    testing::Replay run;
    std::optional<number_entry> entry;
};

// Opens graphics, reads the field, then waits for a key so that the field can be shot afterwards: every run
// ends with code 3, waiting there once the script is done.
FieldRun read_field(const number_field& field, const std::string& script) {
    // Declared outside the callback and filled through the reference capture, so it outlives the
    // run and stays empty if read_number_field never returns.
    std::optional<number_entry> entry;
    testing::Replay run = testing::replay(testing::scripted(script), [&] {
        int driver = DETECT;
        int mode = 0;
        initgraph(driver, mode, ZYR_TEST_DRIVER_DIRECTORY);
        entry = read_number_field(field);
        read_key();
    });
    return {std::move(run), entry};
}

struct field_use {
    const char* name;
    // A reference, so the tests read the real field definitions and follow any change to them.
    const number_field& field;
    bool temperature;  // bounded by "at most 100" rather than "below 10000"
};

const field_use field_uses[] = {
    {"water_mass_field", water_mass_field, false},
    {"water_temp_field", water_temp_field, true},
    {"copper_mass_field", copper_mass_field, false},
    {"answer_field", answer_field, true},
};

// The script text that types an entry exactly, blanks included.
std::string typed(const std::string& entry) {
    // The quotes keep blanks as typed keys: the entry " 7" becomes the script text "\" 7\" Enter".
    return "\"" + entry + "\" Enter";
}

// The log line expected when an entry is accepted, made from the field's own text position and
// colour.
std::string text_event(const number_field& field, const std::string& entry) {
    return testing::text_line(field.text_at, {SMALL_FONT, HORIZ_DIR, 5}, field.text_colour, entry);
}

std::vector<std::string> events_of(const testing::Replay& run, std::string_view kind) {
    return testing::lines(testing::of_kind(run.log_events, kind));
}

// Colours seen inside the field's five cells.
std::vector<int> field_colours(const Framebuffer& shot, const number_field& field) {
    std::vector<int> seen;
    // Columns and rows count from 1 and last_column is included: columns 70 to 74 cover x
    // 552..591, and row 13 covers y 192..207.
    for (int y = (field.row - 1) * 16; y < field.row * 16; ++y)
        for (int x = (field.first_column - 1) * 8; x < field.last_column * 8; ++x) {
            int c = shot.at({x, y});
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    // Sorted by colour number, so expected lists must be written in ascending order too, such as
    // BLACK, YELLOW or BLACK, WHITE.
    std::sort(seen.begin(), seen.end());
    return seen;
}

struct bound_case {
    const char* entry;
    bool mass_accepts;
    bool temperature_accepts;
};

TEST(NumberField, BoundsOfEachFieldDecideBeepAndRepetition) {
    // The cases stand on both sides of each limit: 9999.99 and 10000 for masses, 100 and 100.5 for
    // temperatures. "1e4" and "1e3" show that the value decides and not the length of the text.
    // "12,5", "7 " and the empty entry, which text_to_number's own test converts to 0, are refused
    // just as "0" is.
    const bound_case cases[] = {
        {"0", false, false},     {"-3", false, false},  {"0.0", false, false}, {"9999.99", true, false},
        {"10000", false, false}, {"1e4", false, false}, {"100", true, true},   {"100.5", true, false},
        {"101", true, false},    {"1e3", true, false},  {"12.5", true, true},  {"12,5", false, false},
        {" 7", true, true},      {"7 ", false, false},  {"", false, false},
    };
    for (const auto& use : field_uses) {
        for (const auto& c : cases) {
            const bool accepted = use.temperature ? c.temperature_accepts : c.mass_accepts;
            SCOPED_TRACE(std::string(use.name) + " entry \"" + c.entry + "\"");
            // The shot after Enter shows either the accepted field, with the run waiting in
            // read_key, or the refused field being read again.
            const FieldRun field_run = read_field(use.field, typed(c.entry) + " shot:next");
            const testing::Replay& run = field_run.run;
            // Both outcomes end with code 3, so this only proves that the run got through its
            // script; the entry tells acceptance from refusal.
            ASSERT_EQ(run.exit_code, 3) << run.tail();
            const auto texts = events_of(run, "text");
            std::vector<std::string> beeps;
            // Only the 150 tone is counted, so other tones in the log do not disturb the check.
            for (const std::string& tone : events_of(run, "tone"))
                if (tone == "tone 150") beeps.push_back(tone);
            const auto colours = field_colours(run.shot("next"), use.field);
            if (accepted) {
                // Comparing the whole list also proves that the text was drawn exactly once.
                EXPECT_EQ(texts, std::vector<std::string>{text_event(use.field, c.entry)});
                EXPECT_TRUE(beeps.empty());
                ASSERT_TRUE(field_run.entry.has_value()) << run.tail();
                EXPECT_EQ(field_run.entry->text, c.entry);
                // The accepted text lies over the cleared field (or the white answer field).
                const int field_colour =
                    use.field.after_line == field_after_line::stays_white ? WHITE : BLACK;
                // The text colour is in the list as well, so the field colour only has to be among
                // those seen.
                EXPECT_TRUE(std::find(colours.begin(), colours.end(), field_colour) != colours.end());
            } else {
                // error_beep's two halves, nothing drawn, and the field offered again plain white.
                EXPECT_EQ(beeps.size(), 2u);
                EXPECT_TRUE(texts.empty());
                EXPECT_FALSE(field_run.entry.has_value()) << "the field is still being read";
                EXPECT_EQ(colours, std::vector<int>{WHITE});
            }
        }
    }
}

TEST(NumberField, AcceptedValueIsTheConvertedText) {
    const struct {
        const char* script;
        const char* text;
        double value;
        const char* why;
    } cases[] = {
        {"\"1e3\" Enter", "1e3", 1000, "exponent kept as typed, value converted"},
        {"\" 7\" Enter", " 7", 7, "leading blank kept in the text"},
        {"\"19\" Backspace \"2\" Enter", "12", 12, "Backspace removes the last character"},
        {"\"1\" F1 Left Home Del \"2\" Enter", "12", 12, "function and cursor keys add nothing"},
        {"\"0\" Enter \"3.5\" Enter", "3.5", 3.5, "a rejected entry is discarded, the next one read afresh"},
    };
    for (const auto& c : cases) {
        const FieldRun field_run = read_field(water_mass_field, std::string(c.script) + " shot:next");
        ASSERT_EQ(field_run.run.exit_code, 3) << c.why << "\n" << field_run.run.tail();
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(field_run.entry.has_value()) << c.why;
        EXPECT_EQ(field_run.entry->text, c.text) << c.why;
        EXPECT_EQ(field_run.entry->value, c.value) << c.why;
    }
}

// Colours inside one 8 x 16 cell of the field, from 1.
std::vector<int> cell_colours(const Framebuffer& shot, const number_field& field, int cell) {
    // Narrows a copy of the field to a single column and reuses field_colours: in a field starting
    // at column 70, cell 5 is column 74.
    number_field one = field;
    one.first_column = one.last_column = field.first_column + cell - 1;
    return field_colours(shot, one);
}

TEST(NumberField, FifthCharacterBlanksTheFieldAndTheWholeTextCounts) {
    // "12.5" fills four cells and the "0" is the fifth character. The three shots catch the field
    // before the wrap, just after it and once the entry is accepted.
    const FieldRun field_run =
        read_field(water_mass_field, "\"12.5\" shot:four \"0\" shot:five Enter shot:next");
    const testing::Replay& result = field_run.run;
    ASSERT_EQ(result.exit_code, 3) << result.tail();
    ASSERT_TRUE(field_run.entry.has_value());
    ASSERT_EQ(result.shots.size(), 3u);
    // A typed character shows as a white glyph on a black cell, while a cell not yet typed into is
    // plain white.
    const std::vector<int> glyph_on_black{BLACK, WHITE};
    for (int cell = 1; cell <= 4; ++cell)
        EXPECT_EQ(cell_colours(result.shot("four"), water_mass_field, cell), glyph_on_black)
            << "cell " << cell;
    EXPECT_EQ(cell_colours(result.shot("four"), water_mass_field, 5), std::vector<int>{WHITE});
    EXPECT_EQ(field_colours(result.shot("five"), water_mass_field), std::vector<int>{WHITE});
    // The screen was blanked by the fifth character, but the entry kept all five, so "12.50" is
    // drawn in full.
    EXPECT_EQ(events_of(result, "text"), std::vector<std::string>{text_event(water_mass_field, "12.50")});
    EXPECT_EQ(field_run.entry->value, 12.5);
    // No white is left after acceptance: the field is cleared to black and the text lies on it in
    // yellow.
    EXPECT_EQ(field_colours(result.shot("next"), water_mass_field), (std::vector<int>{BLACK, YELLOW}));
}

// Backspace leaves an empty black cell where the cursor steps back to, and never goes left of the first cell.
TEST(NumberField, BackspaceLeavesAnEmptyBlackCell) {
    // The first Backspace leaves "1", and typing "2345" then makes "12345", whose fifth character
    // wraps the cursor to the first cell for the second Backspace.
    const FieldRun field_run = read_field(
        water_mass_field, "\"19\" Backspace shot:back \"2345\" Backspace shot:wrapped Enter shot:next");
    const testing::Replay& result = field_run.run;
    ASSERT_EQ(result.exit_code, 3) << result.tail();
    ASSERT_TRUE(field_run.entry.has_value());
    const Framebuffer& back = result.shot("back");
    const Framebuffer& wrapped = result.shot("wrapped");
    const std::vector<int> glyph_on_black{BLACK, WHITE};
    const std::vector<int> white{WHITE};
    const std::vector<int> black{BLACK};
    EXPECT_EQ(cell_colours(back, water_mass_field, 1), glyph_on_black);
    // The emptied cell is black and not white, which sets it apart from cells 3 to 5, where
    // nothing was typed.
    EXPECT_EQ(cell_colours(back, water_mass_field, 2), black);
    for (int cell = 3; cell <= 5; ++cell)
        EXPECT_EQ(cell_colours(back, water_mass_field, cell), white) << cell;
    // "12345" wrapped back to the first cell; Backspace there blanks it and removes the 5.
    EXPECT_EQ(cell_colours(wrapped, water_mass_field, 1), black);
    for (int cell = 2; cell <= 5; ++cell)
        EXPECT_EQ(cell_colours(wrapped, water_mass_field, cell), white) << cell;
    // The text is kept apart from what the cells show: they hold no glyph at this point, yet four
    // characters remain and Enter draws them.
    EXPECT_EQ(field_run.entry->text, "1234");
    EXPECT_EQ(events_of(result, "text"), std::vector<std::string>{text_event(water_mass_field, "1234")});
}

}  // namespace
}  // namespace zyr
