// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil hears of the lesson: each text it draws or writes, said as the spoken catalogue gives it
// (po/spoken/pl.po), gathered until the program next waits, so that a host says a screen at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/host.h"

namespace zyr {

struct SpokenLine {
    std::string text;  // UTF-8
    // unlisted: the catalogue has no entry for the drawn text, which is said as it is drawn
    enum class Source : std::uint8_t { catalogue, unlisted } source = Source::catalogue;
    bool operator==(const SpokenLine&) const = default;
};

// What was said since the host last asked, and whether a new page began before it.
struct SpokenNews {
    bool new_page = false;
    std::vector<SpokenLine> lines;
};

class SpokenText {
  public:
    explicit SpokenText(const Catalogue& catalogue);

    // The host's observation hooks, passed on as they come.
    void screen(std::string_view name);
    void text(const TextEvent& event);
    void write(const WriteEvent& event);
    void page_cleared();  // a cleared viewport, a switch of mode
    void line_typed(std::string_view cp852_text);
    void sound_cue(SoundCue cue);

    SpokenNews take_news();
    // The lines the page holds now, each in the place of the text first drawn there: for a repeat key.
    std::vector<std::string> page() const;

  private:
    enum class Surface : std::uint8_t { graphics, console };
    struct Slot {
        Surface surface;
        int x;
        int y;
        std::string text;
    };

    std::optional<CatalogueMatch> look_up(std::string_view place, std::string_view text) const;
    void drawn(Surface surface, int x, int y, std::string_view cp852_text);
    void say(SpokenLine line);

    const Catalogue& catalogue_;
    std::string screen_ = "title_screen";
    std::string last_typed_;
    std::vector<Slot> page_;
    SpokenNews news_;
    std::string last_said_;
};

}  // namespace zyr
