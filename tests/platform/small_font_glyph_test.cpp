// SMALL_FONT as drawn at the sizes the pages write paragraphs, tables and scales in: every character tells
// itself from every other, the easily confused ones by several pixels, "o" keeps its hole, letters keep a
// blank column between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "font_test_host.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/text_metrics.h"

namespace zyr {
namespace {

// Lit pixels of one glyph, x counted from its leftmost ink column, y from the text's top.
using Ink = std::set<std::pair<int, int>>;

constexpr Point origin{20, 20};

class SmallFontGlyphs : public testing::TextTest {
  protected:
    Ink ink_of(char ch, int size) {
        p.display.pixels.fill(BLACK);
        settextstyle(SMALL_FONT, HORIZ_DIR, size);
        outtextxy(origin.x, origin.y, std::string(1, ch));
        Ink ink;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (p.display.pixels.at({origin.x + x, origin.y + y}) != BLACK) ink.insert({x, y});
        const int left = ink.empty() ? 0 : std::min_element(ink.begin(), ink.end())->first;
        Ink shifted;
        for (auto [x, y] : ink) shifted.insert({x - left, y});
        return shifted;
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

TEST_F(SmallFontGlyphs, ConfusablePairsDifferByThreePixelsOrMore) {
    const std::pair<char, char> pairs[] = {{'v', 'w'}, {'a', 'o'}, {'a', 'e'}, {'c', 'e'},
                                           {'0', 'D'}, {'0', 'O'}, {'8', 'B'}, {'1', 'l'},
                                           {'5', 'S'}, {'n', 'h'}, {'m', 'n'}};
    for (int size : sizes) {
        for (auto [a, b] : pairs) {
            const Ink ia = ink_of(a, size), ib = ink_of(b, size);
            EXPECT_GE(pixels_apart(ia, ib), 3) << "size " << size << ": '" << a << "'\n"
                                               << picture(ia) << "'" << b << "'\n"
                                               << picture(ib);
        }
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
