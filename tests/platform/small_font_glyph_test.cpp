// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// SMALL_FONT as drawn at the sizes the pages write paragraphs, tables and scales in: every character tells
// itself from every other, the easily confused ones by several pixels, "o" keeps its hole, letters keep a
// blank column between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "font_test_host.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "support/text_metrics.h"

namespace zyr {
namespace {

// Lit pixels of one glyph, x counted from its leftmost ink column, y from the text's top.
using Ink = std::set<std::pair<int, int>>;

constexpr Point origin{20, 20};

class SmallFontGlyphs : public testing::TextTest {
  protected:
    // Lit pixels of a text, x and y counted from its point.
    Ink text_ink(const std::string& text, int size) {
        p.display.pixels.fill(BLACK);
        settextstyle(SMALL_FONT, HORIZ_DIR, size);
        outtextxy(origin.x, origin.y, text);
        Ink ink;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x)
                if (p.display.pixels.at({origin.x + x, origin.y + y}) != BLACK) ink.insert({x, y});
        return ink;
    }
    Ink ink_of(char ch, int size) {
        const Ink ink = text_ink(std::string(1, ch), size);
        const int left = ink.empty() ? 0 : std::min_element(ink.begin(), ink.end())->first;
        Ink shifted;
        for (auto [x, y] : ink) shifted.insert({x - left, y});
        return shifted;
    }
    // The blank a reader sees between two neighbours: the fewest blank columns between their inks over the
    // rows both ink (-1 when they share no row).
    int seen_gap(char left, char right, int size) {
        const Ink first = text_ink(std::string(1, left), size);
        std::map<int, int> first_right, second_left;  // y -> column
        for (auto [x, y] : first) first_right[y] = first_right.count(y) ? std::max(first_right[y], x) : x;
        for (auto [x, y] : text_ink(std::string{left, right}, size)) {
            if (first.count({x, y})) continue;
            second_left[y] = second_left.count(y) ? std::min(second_left[y], x) : x;
        }
        int gap = -1;
        for (auto [y, x] : first_right) {
            if (!second_left.count(y)) continue;
            const int here = second_left[y] - x - 1;
            gap = gap < 0 ? here : std::min(gap, here);
        }
        return gap;
    }
};

int pixels_apart(const Ink& a, const Ink& b) {
    std::vector<std::pair<int, int>> differ;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(differ));
    return static_cast<int>(differ.size());
}

std::string picture(const Ink& ink) {
    int w = 0, h = 0;
    for (auto [x, y] : ink) w = std::max(w, x + 1), h = std::max(h, y + 1);
    std::string rows;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) rows += ink.count({x, y}) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

constexpr int sizes[] = {4, 5, 6};

TEST_F(SmallFontGlyphs, EveryPrintableCharacterDrawsItsOwnPixels) {
    for (int size : sizes) {
        std::vector<std::pair<char, Ink>> glyphs;
        for (char ch = '!'; ch <= '~'; ++ch) glyphs.push_back({ch, ink_of(ch, size)});
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_FALSE(glyphs[i].second.empty())
                << "size " << size << " '" << glyphs[i].first << "' has no ink";
            for (std::size_t j = i + 1; j < glyphs.size(); ++j)
                EXPECT_GT(pixels_apart(glyphs[i].second, glyphs[j].second), 0)
                    << "size " << size << ": '" << glyphs[i].first << "' and '" << glyphs[j].first
                    << "' draw alike\n"
                    << picture(glyphs[i].second);
        }
    }
}

int width_of(const Ink& ink) {
    int w = 0;
    for (auto [x, y] : ink) w = std::max(w, x + 1);
    return w;
}

// The ink stretched or squeezed across to width columns, nearest column first: two glyphs of one shape drawn
// at different widths come out alike.
Ink at_width(const Ink& ink, int width) {
    const int from = width_of(ink);
    Ink out;
    for (int x = 0; x < width; ++x) {
        const int source = width == 1 ? 0 : (2 * x * (from - 1) + width - 1) / (2 * (width - 1));
        for (auto [sx, sy] : ink)
            if (sx == source) out.insert({x, sy});
    }
    return out;
}

// Pixels apart once the narrower glyph is stretched to the wider one's width: a reader does not measure
// widths.
int pixels_apart_at_one_width(const Ink& a, const Ink& b) {
    const int w = std::max(width_of(a), width_of(b));
    return pixels_apart(at_width(a, w), at_width(b, w));
}

const std::pair<char, char> confusable_pairs[] = {{'v', 'w'}, {'a', 'o'}, {'a', 'e'}, {'c', 'e'},
                                                  {'0', 'D'}, {'0', 'O'}, {'8', 'B'}, {'1', 'l'},
                                                  {'5', 'S'}, {'n', 'h'}, {'m', 'n'}};

TEST_F(SmallFontGlyphs, ConfusablePairsDifferByThreePixelsOrMore) {
    for (int size : sizes) {
        for (auto [a, b] : confusable_pairs) {
            const Ink ia = ink_of(a, size), ib = ink_of(b, size);
            EXPECT_GE(pixels_apart(ia, ib), 3) << "size " << size << ": '" << a << "'\n"
                                               << picture(ia) << "'" << b << "'\n"
                                               << picture(ib);
            EXPECT_GE(pixels_apart_at_one_width(ia, ib), 3)
                << "size " << size << ", at one width: '" << a << "'\n"
                << picture(ia) << "'" << b << "'\n"
                << picture(ib);
        }
    }
}

// "0low" must not read as "Olow": zero and capital O differ, at one width, by no fewer pixels than the least
// different of the other confusable pairs.
TEST_F(SmallFontGlyphs, ZeroAndCapitalODifferAsMuchAsTheOtherConfusablePairs) {
    for (int size : sizes) {
        int least_other = 1 << 30;
        for (auto [a, b] : confusable_pairs)
            if (!(a == '0' && b == 'O'))
                least_other =
                    std::min(least_other, pixels_apart_at_one_width(ink_of(a, size), ink_of(b, size)));
        const Ink zero = ink_of('0', size), o = ink_of('O', size);
        EXPECT_GE(pixels_apart_at_one_width(zero, o), least_other) << "size " << size << ": '0'\n"
                                                                   << picture(zero) << "'O'\n"
                                                                   << picture(o);
    }
}

// "26.7" must not read as "267", nor "Temp." as "Temp,,": the full stop is one filled square of at least
// 2 x 2 pixels, not bars apart.
TEST_F(SmallFontGlyphs, FullStopIsAtLeastTwoPixelsEachWay) {
    for (int size : sizes) {
        const Ink stop = ink_of('.', size);
        std::set<int> columns, rows;
        for (auto [x, y] : stop) columns.insert(x), rows.insert(y);
        EXPECT_GE(columns.size(), 2u) << "size " << size << ":\n" << picture(stop);
        EXPECT_GE(rows.size(), 2u) << "size " << size << ":\n" << picture(stop);
        ASSERT_FALSE(stop.empty());
        EXPECT_EQ(*columns.rbegin() - *columns.begin() + 1, static_cast<int>(columns.size()))
            << "columns apart, size " << size << ":\n"
            << picture(stop);
        EXPECT_EQ(stop.size(), columns.size() * rows.size()) << "a filled square, size " << size << ":\n"
                                                             << picture(stop);
    }
}

// The longest run of lit pixels side by side in each row of ink, by row.
std::map<int, int> longest_runs(const Ink& ink) {
    std::map<int, int> runs;
    for (auto [x, y] : ink) {
        int run = 1;
        while (ink.count({x - run, y})) ++run;
        runs[y] = std::max(runs[y], run);
    }
    return runs;
}

// "lod **" must not read "lod \u2021\u2021": no row of the asterisk is a bar across its whole width.
TEST_F(SmallFontGlyphs, AsteriskHasNoBarAcrossIt) {
    for (int size : sizes) {
        const Ink star = ink_of('*', size);
        const int w = width_of(star);
        ASSERT_GE(w, 3) << "size " << size << ":\n" << picture(star);
        for (auto [y, run] : longest_runs(star))
            EXPECT_LT(run, w) << "a bar in row " << y << ", size " << size << ":\n" << picture(star);
    }
}

// "j" ends in a hook: its lowest row turns left in at least two pixels side by side, off the stem.
TEST_F(SmallFontGlyphs, JEndsInAHook) {
    for (int size : sizes) {
        const Ink j = ink_of('j', size);
        const std::map<int, int> runs = longest_runs(j);
        ASSERT_FALSE(runs.empty()) << "size " << size;
        EXPECT_GE(runs.rbegin()->second, 2) << "size " << size << ":\n" << picture(j);
        int lowest_left = 1 << 30, stem = 0;
        std::map<int, int> per_column;
        for (auto [x, y] : j) {
            if (y == runs.rbegin()->first) lowest_left = std::min(lowest_left, x);
            stem = ++per_column[x] > per_column[stem] ? x : stem;
        }
        EXPECT_LT(lowest_left, stem) << "the hook turns left of the stem, size " << size << ":\n"
                                     << picture(j);
    }
}

// "z" has its two bars and the diagonal between them, from the top bar's right end down to the bottom bar's
// left end, so that "miedz" does not read "miedI".
TEST_F(SmallFontGlyphs, ZHasBothBarsAndTheDiagonalBetweenThem) {
    for (int size : sizes) {
        const Ink z = ink_of('z', size);
        const int w = width_of(z);
        std::map<int, std::vector<int>> rows;  // y -> inked columns
        for (auto [x, y] : z) rows[y].push_back(x);
        ASSERT_GE(rows.size(), 4u) << "size " << size << ":\n" << picture(z);
        EXPECT_EQ(static_cast<int>(rows.begin()->second.size()), w) << "top bar, size " << size << ":\n"
                                                                    << picture(z);
        EXPECT_EQ(static_cast<int>(rows.rbegin()->second.size()), w) << "bottom bar, size " << size << ":\n"
                                                                     << picture(z);
        int previous_left = w, leftmost = w, rightmost = -1;
        for (auto row = std::next(rows.begin()); row != std::prev(rows.end()); ++row) {
            const auto [left, right] = std::minmax_element(row->second.begin(), row->second.end());
            EXPECT_LE(*left, previous_left) << "the diagonal runs down to the left, size " << size << ":\n"
                                            << picture(z);
            previous_left = *left;
            leftmost = std::min(leftmost, *left);
            rightmost = std::max(rightmost, *right);
        }
        EXPECT_EQ(leftmost, 0) << "the diagonal meets the bottom bar's left end, size " << size << ":\n"
                               << picture(z);
        EXPECT_GE(rightmost, w - 2) << "and comes from the top bar's right end, size " << size << ":\n"
                                    << picture(z);
    }
}

using Pixel = std::pair<int, int>;

// The black pixels 4-connected to start within the box [-1, w] x [top - 1, h], not crossing ink.
std::set<Pixel> black_region(const Ink& ink, Pixel start, int w, int top, int h) {
    std::set<Pixel> region{start};
    std::vector<Pixel> todo{start};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (auto [dx, dy] : {Pixel{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Pixel next{x + dx, y + dy};
            if (next.first < -1 || next.first > w || next.second < top - 1 || next.second > h) continue;
            if (ink.count(next) || region.count(next)) continue;
            region.insert(next);
            todo.push_back(next);
        }
    }
    return region;
}

// The raised "o" stands for a degree sign: its ink closes one hole of at least 2 x 2 pixels.
TEST_F(SmallFontGlyphs, LetterOIsARingAroundOneHole) {
    for (int size : sizes) {
        const Ink o = ink_of('o', size);
        int w = 0, h = 0, top = 1 << 30;
        for (auto [x, y] : o) w = std::max(w, x + 1), h = std::max(h, y + 1), top = std::min(top, y);
        std::set<Pixel> seen = black_region(o, {-1, top - 1}, w, top, h);
        std::vector<std::set<Pixel>> holes;
        for (int y = top; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (o.count({x, y}) || seen.count({x, y})) continue;
                holes.push_back(black_region(o, {x, y}, w, top, h));
                seen.insert(holes.back().begin(), holes.back().end());
            }
        }
        ASSERT_EQ(holes.size(), 1u) << "size " << size << ":\n" << picture(o);
        std::set<int> columns, rows;
        for (auto [x, y] : holes.front()) columns.insert(x), rows.insert(y);
        EXPECT_GE(columns.size(), 2u) << "size " << size << ":\n" << picture(o);
        EXPECT_GE(rows.size(), 2u) << "size " << size << ":\n" << picture(o);
    }
}

// No gap inside a word is wider than a letter gap: a "j" stands by its neighbours as closely as an "i" in its
// place, so "Najbardziej" does not read "Na jbardziej".
TEST_F(SmallFontGlyphs, JKeepsTheLetterGapAnIWouldKeep) {
    for (int size : {4, 5}) {
        for (char x = 'a'; x <= 'z'; ++x) {
            EXPECT_LE(seen_gap(x, 'j', size), seen_gap(x, 'i', size))
                << "size " << size << ": \"" << x << "j\"";
            EXPECT_LE(seen_gap('j', x, size), seen_gap('i', x, size))
                << "size " << size << ": \"j" << x << "\"";
        }
        EXPECT_LE(seen_gap('N', 'j', size), seen_gap('N', 'i', size)) << "size " << size;
    }
}

// Between any two neighbours, in either order, at least one column stays blank.
TEST(SmallFontLayout, NeighbouringGlyphsKeepABlankColumn) {
    TextMetrics metrics{ZYR_TEST_DRIVER_DIRECTORY};
    std::string text;
    for (char ch = '!'; ch <= '~'; ++ch) text += ch;
    const std::string reversed(text.rbegin(), text.rend());
    for (int size = 3; size <= 6; ++size) {
        for (const std::string& t : {text, reversed, std::string("mmwwMMWW%%@@..ii||")}) {
            const auto spans = metrics.spans({SMALL_FONT, HORIZ_DIR, size}, {0, 0}, t);
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_LT(spans[i - 1].ink_right + 1, spans[i].ink_left)
                    << "size " << size << ": '" << spans[i - 1].ch << "' ink ends at "
                    << spans[i - 1].ink_right << ", '" << spans[i].ch << "' starts at " << spans[i].ink_left;
        }
    }
}

}  // namespace
}  // namespace zyr
