// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in each translated language (po/drawn/LANGUAGE.po) on a whole tour: every text with a letter
// comes from the catalogue, and each fits its place by the rules the Polish texts follow, measured with the
// stroked fonts: inside the lesson frame, clear of the figures' lines and of every other text, each small
// symbol (a degree sign, a multiplication dot, a delta, a subscript) between the same characters as in the
// Polish drawing; on the text screen in the cells of the Polish text, within 80 columns. The three variants
// of every question are checked against the catalogue itself, as a tour asks one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/languages.h"
#include "file_bytes.h"
#include "platform/code_page_852.h"
#include "platform/drawn_language.h"
#include "platform/text_metrics.h"
#include "quiz/question_bank.h"
#include "replay_log.h"
#include "shell/screens.h"
#include "text_ink.h"

namespace zyr {
namespace {

using testing::DrawnText;
using testing::font_metrics;
using testing::Ink;
using testing::LogEvent;

const testing::Replay& tour(std::string_view language) {
    static std::map<std::string, testing::Replay> runs;
    auto it = runs.find(std::string(language));
    if (it == runs.end()) {
        ReplayOptions options = testing::scripted(testing::file_bytes(ZYR_LESSON_TOUR));
        options.language = language;
        it = runs.emplace(std::string(language), testing::replay(options, program_main)).first;
    }
    return it->second;
}

std::vector<std::string_view> translated_languages() {
    std::vector<std::string_view> codes;
    for (const Language& l : languages())
        if (l.drawn) codes.push_back(l.code);
    return codes;
}

bool has_letter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte);
    });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The catalogue's translations as they are drawn: without an "@X,Y " point and the blanks around them.
bool is_a_translation(const Catalogue& catalogue, std::string_view drawn) {
    const std::string_view text = trimmed(drawn);
    for (const CatalogueEntry& e : catalogue.entries()) {
        std::string_view msgstr = e.text;
        if (msgstr.starts_with('@')) msgstr.remove_prefix(std::min(msgstr.size(), msgstr.find(' ') + 1));
        msgstr = trimmed(msgstr);
        if (e.form == EntryForm::literal ? msgstr == text
                                         : fill_format(msgstr, text, msgstr, '.').has_value())
            return true;
    }
    return false;
}

class TranslatedTour : public ::testing::TestWithParam<std::string_view> {
  protected:
    const Catalogue& catalogue() const { return *find_language(GetParam())->drawn; }
    const testing::Events& events() const { return tour(GetParam()).log_events; }
};

TEST_P(TranslatedTour, EveryTextWithALetterIsTheCatalogues) {
    ASSERT_EQ(0, tour(GetParam()).exit_code) << tour(GetParam()).tail();
    int checked = 0;
    std::string screen = "title_screen";
    for (const LogEvent& e : events()) {
        if (e.kind == "screen") screen = e.fields.at(0);
        if ((e.kind != "text" && e.kind != "write") || !has_letter(*e.text)) continue;
        ++checked;
        const std::string& text = *e.text;
        EXPECT_TRUE(
            std::all_of(text.begin(), text.end(), [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); }))
            << screen << ": not ASCII: " << e.line;
        EXPECT_TRUE(is_a_translation(catalogue(), text)) << screen << ": not from the catalogue: " << e.line;
    }
    EXPECT_GT(checked, 600);
}

// A text's inked characters as boxes; a vertical text as one box, reading upward from its point.
std::vector<Ink> char_boxes(const DrawnText& d) {
    if (d.style.direction == VERT_DIR) {
        const TextStyle along{d.style.font, HORIZ_DIR, d.style.size};
        const Ink flat = testing::ink_of(font_metrics().spans(along, {0, 0}, d.text));
        const int width = text_width_px(font_metrics().face(along), d.text);
        return {{d.at.x + flat.top, d.at.x + flat.bottom, d.at.y + width - 1 - flat.right,
                 d.at.y + width - 1 - flat.left}};
    }
    std::vector<Ink> boxes;
    for (const CharSpan& c : font_metrics().spans(d.style, d.at, d.text))
        if (c.inked()) boxes.push_back({c.ink_left, c.ink_right, c.ink_top, c.ink_bottom});
    return boxes;
}

Ink union_of(const std::vector<Ink>& boxes) {
    Ink u;
    for (const Ink& b : boxes)
        u = {std::min(u.left, b.left), std::max(u.right, b.right), std::min(u.top, b.top),
             std::max(u.bottom, b.bottom)};
    return u;
}

struct LiveText {
    DrawnText drawn;
    std::vector<Ink> chars;
    std::string line;
};

struct LiveFigure {
    std::string line;  // the event, for messages
    std::vector<Ink> parts;
    bool symbol = false;  // a degree sign, a dot (circle of radius 3 or less), or a delta
};

// The boxes a drawing call covers: a line's, a rectangle's four edges, a circle's bounding box.
std::optional<LiveFigure> figure_of(const LogEvent& e) {
    if (e.kind != "draw") return std::nullopt;
    const std::string& what = e.fields.at(0);
    const auto n = [&](std::size_t i) { return e.number(i); };
    // In black: an outline or a wipe that shows nothing over the black it is drawn on.
    if ((what == "line" || what == "rectangle") && n(5) == BLACK) return std::nullopt;
    if (what == "line") {
        return LiveFigure{
            e.line,
            {{std::min(n(1), n(3)), std::max(n(1), n(3)), std::min(n(2), n(4)), std::max(n(2), n(4))}}};
    }
    if (what == "rectangle") {
        const int x1 = std::min(n(1), n(3)), x2 = std::max(n(1), n(3));
        const int y1 = std::min(n(2), n(4)), y2 = std::max(n(2), n(4));
        return LiveFigure{e.line, {{x1, x2, y1, y1}, {x1, x2, y2, y2}, {x1, x1, y1, y2}, {x2, x2, y1, y2}}};
    }
    if (what == "circle") {
        const int r = n(3);
        return LiveFigure{e.line, {{n(1) - r, n(1) + r, n(2) - r, n(2) + r}}, r <= 3};
    }
    return std::nullopt;
}

bool inside(const Ink& box, const Ink& area) {
    return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
           box.bottom <= area.bottom;
}

// The pages as a pupil sees them, event by event: what stands on the screen, and how each new text or line
// meets it.
class Screen {
  public:
    std::vector<std::string> faults;
    // Each symbol in drawing order: what it is and the characters standing left and right of it in its rows.
    std::vector<std::string> symbols;

    void take(const LogEvent& e) {
        if (e.kind == "screen") name_ = e.fields.at(0);
        if (e.kind == "mode" || (e.kind == "draw" && e.fields.at(0) == "clearviewport")) {
            texts_.clear();
            figures_.clear();
            last_rectangle_.reset();
            return;
        }
        if (e.kind == "draw" && e.fields.at(0) == "floodfill" && last_rectangle_) {
            erase(*last_rectangle_);
            return;
        }
        if (e.kind == "text") {
            add_text(testing::texts({e}).front(), e.line);
            return;
        }
        if (std::optional<LiveFigure> f = figure_of(e)) {
            if (e.fields.at(0) == "rectangle") last_rectangle_ = union_of(f->parts);
            add_figure(std::move(*f));
        }
    }

  private:
    // A filled rectangle: the characters under it are gone.
    void erase(const Ink& area) {
        for (LiveText& t : texts_) std::erase_if(t.chars, [&](const Ink& c) { return inside(c, area); });
        std::erase_if(texts_, [](const LiveText& t) { return t.chars.empty(); });
        // The panel's own outline stays: what is written on the panel stays inside it.
        std::erase_if(figures_, [&](const LiveFigure& f) {
            const Ink box = union_of(f.parts);
            return inside(box, area) && !inside(area, box);
        });
        last_rectangle_.reset();
    }

    bool framed() const {
        return std::any_of(figures_.begin(), figures_.end(),
                           [](const LiveFigure& f) { return f.line == "draw rectangle 8 8 627 467 11 0 1"; });
    }

    void fault(const std::string& what) { faults.push_back(name_ + ": " + what); }

    void add_text(const DrawnText& d, const std::string& line) {
        LiveText t{d, char_boxes(d), line};
        if (t.chars.empty()) return;
        // The same text drawn again in its place (a scale, a button) meets only itself.
        std::erase_if(texts_,
                      [&](const LiveText& o) { return o.drawn.at == d.at && o.drawn.text == d.text; });
        const Ink all = union_of(t.chars);
        if (framed() && !inside(all, {9, 626, 9, 466})) fault("outside the lesson frame: " + line);
        for (const LiveText& o : texts_)
            if (touches(t.chars, o.chars)) fault(line + "\n    over " + o.line);
        // A text without a letter is a piece of its figure: a scale's number, a typed value.
        if (has_letter(d.text)) {
            for (const LiveFigure& f : figures_)
                if (crosses(t.chars, f.parts)) fault(line + "\n    across " + f.line);
        }
        texts_.push_back(std::move(t));
        if (trimmed(d.text).size() == 1) add_symbol("\"" + d.text + "\"", all, &texts_.back());
    }

    // A delta is a base 8 pixels long and its two sides drawn after it; the last side completes it.
    bool is_delta_side(const LiveFigure& f) {
        const Ink& p = f.parts.front();
        if (!f.line.starts_with("draw line")) {
            delta_lines_ = 0;
            return false;
        }
        if (p.top == p.bottom && p.right - p.left == 8) {
            delta_base_ = p;
            delta_lines_ = 1;
            return false;
        }
        if (delta_lines_ == 0) return false;
        if (++delta_lines_ < 3) return false;
        delta_lines_ = 0;
        return p.bottom == delta_base_.top && p.top >= delta_base_.top - 10;
    }
    Ink delta_box(const LiveFigure&) const {
        return {delta_base_.left, delta_base_.right, delta_base_.top - 10, delta_base_.top};
    }

    // The nearest inked characters of the texts on screen left and right of a symbol, sharing its rows: "."
    // for none, "*" for a letter of a word (which a language words its own way); a digit, a capital or a lone
    // small letter that is no Polish word (a, i, o, u, w, z) names what the symbol belongs to.
    std::string neighbours(const Ink& symbol, const LiveText* itself = nullptr) const {
        constexpr int reach = 30;
        char left = '.', right = '.';
        int left_x = symbol.left - reach, right_x = symbol.right + reach;
        for (const LiveText& t : texts_) {
            if (&t == itself || t.drawn.style.direction == VERT_DIR) continue;
            const std::string& text = t.drawn.text;
            const std::vector<CharSpan> spans = font_metrics().spans(t.drawn.style, t.drawn.at, text);
            for (std::size_t i = 0; i < spans.size(); ++i) {
                const CharSpan& c = spans[i];
                if (!c.inked() || c.ink_bottom < symbol.top - 3 || c.ink_top > symbol.bottom + 3) continue;
                const bool lone =
                    (i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]))) &&
                    (i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1])));
                const bool names = std::isdigit(static_cast<unsigned char>(c.ch)) ||
                                   std::isupper(static_cast<unsigned char>(c.ch)) ||
                                   (lone && std::string_view("aiouwz").find(c.ch) == std::string_view::npos);
                const char shown = names || !std::isalpha(static_cast<unsigned char>(c.ch)) ? c.ch : '*';
                if (c.ink_right < symbol.left && c.ink_right > left_x) left_x = c.ink_right, left = shown;
                if (c.ink_left > symbol.right && c.ink_left < right_x) right_x = c.ink_left, right = shown;
            }
        }
        return {left, ' ', right};
    }

    void add_symbol(const std::string& what, const Ink& box, const LiveText* itself = nullptr) {
        symbols.push_back(name_ + ": " + what + " between " + neighbours(box, itself));
    }

    void add_figure(LiveFigure f) {
        if (f.symbol) add_symbol("circle", f.parts.front());
        if (is_delta_side(f)) add_symbol("delta", delta_box(f));
        for (const LiveText& t : texts_)
            if (has_letter(t.drawn.text) && crosses(t.chars, f.parts))
                fault(f.line + "\n    across " + t.line);
        figures_.push_back(std::move(f));
    }

    // A line crosses a character unless it only runs along the character's lowest row, as a caption's leader
    // or a table's rule meets a descender.
    static bool crosses(const std::vector<Ink>& chars, const std::vector<Ink>& parts) {
        for (const Ink& c : chars)
            for (const Ink& p : parts)
                if (c.crosses(p) && !(p.top == p.bottom && p.top == c.bottom)) return true;
        return false;
    }

    static bool touches(const std::vector<Ink>& a, const std::vector<Ink>& b) {
        for (const Ink& x : a)
            for (const Ink& y : b)
                if (x.crosses(y)) return true;
        return false;
    }

    std::string name_ = "title_screen";
    std::vector<LiveText> texts_;
    std::vector<LiveFigure> figures_;
    std::optional<Ink> last_rectangle_;
    Ink delta_base_;
    int delta_lines_ = 0;
};

Screen screen_of(const testing::Events& events) {
    Screen screen;
    for (const LogEvent& e : events) screen.take(e);
    return screen;
}

std::vector<std::string> layout_faults(const testing::Events& events) {
    return screen_of(events).faults;
}

TEST(PolishTour, MeetsTheLayoutRules) {
    const std::vector<std::string> faults = layout_faults(tour(lesson_language).log_events);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << testing::listed(faults);
}

TEST_P(TranslatedTour, MeetsTheLayoutRules) {
    const std::vector<std::string> faults = layout_faults(events());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << testing::listed(faults);
}

// The symbols are the same calls in every language, in the same order: each stands between the same
// characters as in the Polish drawing (the Polish layout tests prove those places), a symbol text translated
// itself (a subscript letter) excepted.
TEST_P(TranslatedTour, SymbolsStandBetweenTheCharactersOfThePolishDrawing) {
    const std::vector<std::string> polish = screen_of(tour(lesson_language).log_events).symbols;
    const std::vector<std::string> translated = screen_of(events()).symbols;
    ASSERT_EQ(polish.size(), translated.size());
    EXPECT_GT(polish.size(), 60u);
    for (std::size_t i = 0; i < polish.size(); ++i) {
        const std::string head = polish[i].substr(0, polish[i].find(" between "));
        if (translated[i].substr(0, translated[i].find(" between ")) != head) continue;
        const std::string p = polish[i].substr(polish[i].size() - 3),
                          t = translated[i].substr(translated[i].size() - 3);
        const bool same = (p[0] == '*' || p[0] == t[0]) && (p[2] == '*' || p[2] == t[2]);
        EXPECT_TRUE(same) << "symbol " << i << "\n  Polish:     " << polish[i]
                          << "\n  translated: " << translated[i];
    }
}

// The same calls draw the same texts in every language: two texts the Polish draws in two places on a screen
// are not drawn in one place (an entry meant for one of them, given to both, would hide one).
TEST_P(TranslatedTour, NoTwoTextsOfAScreenMeetInOnePlace) {
    const std::vector<LogEvent> polish = testing::of_kind(tour(lesson_language).log_events, "text");
    const std::vector<LogEvent> translated = testing::of_kind(events(), "text");
    ASSERT_EQ(polish.size(), translated.size());
    const auto point = [](const LogEvent& e) { return std::pair{e.number(0), e.number(1)}; };
    for (std::size_t i = 0; i < polish.size(); ++i) {
        for (std::size_t j = i + 1; j < polish.size() && j < i + 80; ++j) {
            if (point(polish[i]) == point(polish[j]) || point(translated[i]) != point(translated[j]))
                continue;
            EXPECT_NE(*translated[i].text, *translated[j].text)
                << polish[i].line << " and " << polish[j].line << " both became " << translated[j].line;
        }
    }
}

// What a pupil hears in the language: every line from its spoken catalogue (none said as drawn for want of an
// entry), in that language's words.
TEST_P(TranslatedTour, IsSaidFromItsSpokenCatalogue) {
    const testing::Replay& run = tour(GetParam());
    ASSERT_GT(run.spoken.size(), 300u);
    for (const ReplayResult::TimedLine& t : run.spoken) {
        EXPECT_EQ(t.line.source, SpokenLine::Source::catalogue) << "no entry for \"" << t.line.text << "\"";
        for (std::string_view letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ś", "Ż"})
            EXPECT_EQ(t.line.text.find(letter), std::string::npos) << t.line.text;
    }
}

// A menu line or a button answers a tap anywhere on the text drawn in its language: a text that meets a key
// area lies inside it.
TEST_P(TranslatedTour, KeyAreasHoldTheTranslatedTextsTheyMeet) {
    ReplayOptions options = testing::scripted("Enter F2 Enter Enter Enter Enter Enter PgUp Esc F8 Esc Esc");
    options.language = GetParam();
    options.key_areas = KeyAreaLog::on;
    const testing::Replay run = testing::replay(options, program_main);
    // Checked at each change of the areas, against the texts drawn since the screen was last cleared.
    std::vector<std::pair<std::string, Ink>> drawn;
    std::set<std::string> held_texts;
    for (const LogEvent& e : run.log_events) {
        if (e.kind == "mode" || (e.kind == "draw" && e.fields.at(0) == "clearviewport")) drawn.clear();
        if (e.kind == "text") drawn.emplace_back(e.line, union_of(char_boxes(testing::texts({e}).front())));
        if (e.kind != "key_areas") continue;
        std::vector<Ink> areas;
        for (std::size_t i = 1; i + 4 < e.fields.size(); i += 5)
            areas.push_back({e.number(i + 1), e.number(i + 3), e.number(i + 2), e.number(i + 4)});
        for (const auto& [line, ink] : drawn) {
            if (std::none_of(areas.begin(), areas.end(), [&](const Ink& a) { return a.crosses(ink); }))
                continue;
            const bool held = std::any_of(areas.begin(), areas.end(), [&](const Ink& a) {
                constexpr int overhang = 2;  // a glyph's ink may pass its advance by a pixel or two
                return a.left <= ink.left && ink.right <= a.right + overhang && a.top <= ink.top &&
                       ink.bottom <= a.bottom;
            });
            EXPECT_TRUE(held) << line << " ink " << ink;
            held_texts.insert(line);
        }
    }
    const std::size_t menu_lines = held_texts.size();
    EXPECT_GE(menu_lines, 17u);
}

// Each console write stays within the 80 columns and wipes out what the write before it in the same place
// left, wherever the Polish one does (a question's line is padded to its width for that).
TEST_P(TranslatedTour, TextScreenLinesWipeWhatThePolishOnesWipe) {
    const std::vector<testing::Written> polish = testing::writes(tour(lesson_language).log_events);
    const std::vector<testing::Written> translated = testing::writes(events());
    ASSERT_EQ(polish.size(), translated.size());
    int wiping = 0;
    for (std::size_t i = 0; i < polish.size(); ++i) {
        const testing::Written& t = translated[i];
        EXPECT_LE(t.column + static_cast<int>(t.text.size()) - 1, 80) << t.text;
        for (std::size_t j = i + 1; j < polish.size(); ++j) {
            if (polish[j].column != polish[i].column || polish[j].row != polish[i].row) continue;
            if (polish[j].text.size() >= polish[i].text.size()) {
                ++wiping;
                EXPECT_GE(translated[j].text.size(), translated[i].text.size())
                    << "\"" << translated[j].text << "\" leaves the end of \"" << translated[i].text << "\"";
            }
            break;
        }
    }
    EXPECT_GT(wiping, 20);
}

// Every variant of every question, as the test writes it (a tour asks one of the three).
TEST_P(TranslatedTour, EveryQuestionVariantHasATranslationInItsWidth) {
    int lines = 0;
    for (const BankQuestion& question : question_bank) {
        for (const QuestionVariant& variant : question.variants) {
            std::vector<BankLine> all{variant.question};
            all.insert(all.end(), variant.options.begin(), variant.options.end());
            for (const BankLine& line : all) {
                ++lines;
                const std::string written = padded(line);
                const std::optional<TranslatedText> t =
                    translated_text(catalogue(), "test_run", TextSurface::console, {3, 9}, written);
                if (!t) {
                    ADD_FAILURE() << "no translation: " << cp852_to_utf8(line.text);
                    continue;
                }
                EXPECT_EQ(written.size(), t->text.size())
                    << "longer than its " << line.width << " columns: \"" << t->text << "\"";
                EXPECT_TRUE(std::all_of(t->text.begin(), t->text.end(), [](char c) {
                    return c >= ' ' && c <= '~';
                })) << t->text;
            }
        }
    }
    EXPECT_EQ(120, lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTour, ::testing::ValuesIn(translated_languages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zyr
