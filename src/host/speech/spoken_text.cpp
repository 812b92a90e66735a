// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/speech/spoken_text.h"

#include <algorithm>
#include <array>

#include "platform/code_page_852.h"

namespace zyr {

namespace {

// The catalogue's msgid: the drawn text without the blanks that pad or place it.
std::string_view unpadded(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

SpokenText::SpokenText(const Catalogue& catalogue) : catalogue_(catalogue) {}

void SpokenText::screen(std::string_view name) {
    screen_ = name;
    page_cleared();
}

void SpokenText::page_cleared() {
    page_.clear();
    news_.new_page = true;
    last_said_.clear();
}

// In another language the Polish text and point key the catalogue, as for the Polish lesson.
void SpokenText::text(const TextEvent& event) {
    drawn(Surface::graphics, event.polish_at().x, event.polish_at().y, event.polish_text());
}

void SpokenText::write(const WriteEvent& event) {
    drawn(Surface::console, event.column, event.row, event.polish_text());
}

void SpokenText::line_typed(std::string_view cp852_text) {
    last_typed_ = unpadded(cp852_to_utf8(cp852_text));
}

// The screen's entries for a refused entry are "rejected: TEXT", TEXT as typed.
void SpokenText::sound_cue(SoundCue cue) {
    if (cue != SoundCue::error_beep) return;
    const std::string key = "rejected: " + last_typed_;
    const std::array<std::string_view, 2> contexts = {screen_, ""};
    const std::optional<CatalogueMatch> match = catalogue_.lookup(contexts, unpadded(key));
    if (match && !match->text.empty()) say({match->text});
}

std::optional<CatalogueMatch> SpokenText::look_up(std::string_view place, std::string_view text) const {
    const std::array<std::string_view, 3> contexts = {place, screen_, ""};
    return catalogue_.lookup(contexts, text);
}

void SpokenText::drawn(Surface surface, int x, int y, std::string_view cp852_text) {
    const std::string utf8 = cp852_to_utf8(cp852_text);
    const std::string_view id = unpadded(utf8);
    if (id.empty()) return;
    const std::string place = screen_ + "@" + std::to_string(x) + "," + std::to_string(y);
    const std::optional<CatalogueMatch> match = look_up(place, id);
    SpokenLine line =
        match ? SpokenLine{match->text} : SpokenLine{std::string(id), SpokenLine::Source::unlisted};
    if (line.text.empty()) return;  // a piece said with the rest of its figure, a decoration
    const auto same_place = [&](const Slot& s) { return s.surface == surface && s.x == x && s.y == y; };
    if (auto slot = std::find_if(page_.begin(), page_.end(), same_place); slot != page_.end())
        slot->text = line.text;
    else
        page_.push_back({surface, x, y, line.text});
    say(std::move(line));
}

// A text drawn again at once says nothing new.
void SpokenText::say(SpokenLine line) {
    if (line.text == last_said_) return;
    last_said_ = line.text;
    news_.lines.push_back(std::move(line));
}

SpokenNews SpokenText::take_news() {
    SpokenNews taken = std::move(news_);
    news_ = {};
    return taken;
}

std::vector<std::string> SpokenText::page() const {
    std::vector<std::string> lines;
    for (const Slot& slot : page_) lines.push_back(slot.text);
    return lines;
}

}  // namespace zyr
