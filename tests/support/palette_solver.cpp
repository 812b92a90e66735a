// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/palette_solver.h"

#include <algorithm>
#include <sstream>

namespace zyr::testing {

// Only low and high count here: start() folds them into the colour's bounds, and b, ratio and
// flare are left at values that kind does not read.
Need within(int colour, double low, double high, std::string why) {
    return {Need::Kind::within, colour, -1, low, high, 1, wcag_flare, std::move(why)};
}
Need apart(int a, int b, double ratio, double flare, std::string why) {
    return {Need::Kind::apart, a, b, 0, 1, ratio, flare, std::move(why)};
}
Need at_least_as_light(int light, int dark, std::string why) {
    return {Need::Kind::at_least_as_light, light, dark, 0, 1, 1, wcag_flare, std::move(why)};
}

namespace {

// Bounds move only by more than this, and cross only by more than this, so rounding neither keeps
// the rounds going nor counts as a contradiction.
constexpr double slack = 1e-9;
// Every need lifts some lower bounds and lowers some upper ones; a round that changes nothing ends it, and
// rounds without end mean a ring of pairs each lighter than the next.
constexpr int most_rounds = 2000;

enum class Way : signed char { open, a_lighter, b_lighter };

// What is known so far: each colour's bounds, and one way per need at the same index as in the
// list of needs.
struct State {
    Luminances low{}, high{};
    std::vector<Way> ways;
};

// The least luminance the lighter colour may have. With 4.5 : 1 and a flare of 0.05, a darker
// colour at 0 asks for 4.5 * 0.05 - 0.05 = 0.175.
double lifted(double darker, const Need& n) {
    return n.ratio * (darker + n.flare) - n.flare;
}
// The inverse of lifted(), the most the darker colour may have: under a lighter one at 1 that is
// 1.05 / 4.5 - 0.05, about 0.183.
double lowered(double lighter, const Need& n) {
    return (lighter + n.flare) / n.ratio - n.flare;
}

// a at least as light as b (times the ratio with its flare).
bool keep_above(State& s, int a, int b, const Need& n, bool& changed) {
    const double a_low = n.kind == Need::Kind::apart ? lifted(s.low[b], n) : s.low[b];
    const double b_high = n.kind == Need::Kind::apart ? lowered(s.high[a], n) : s.high[a];
    if (a_low > s.low[a] + slack) s.low[a] = a_low, changed = true;
    if (b_high < s.high[b] - slack) s.high[b] = b_high, changed = true;
    return s.low[a] <= s.high[a] + slack && s.low[b] <= s.high[b] + slack;
}

// Tested with b at its darkest and a at its lightest: if the ratio fails there, it fails
// everywhere within the bounds.
bool could_be_above(const State& s, int a, int b, const Need& n) {
    return lifted(s.low[b], n) <= s.high[a] + slack;
}

// Narrows the bounds until a whole round changes nothing. False means the needs contradict each
// other or the rounds ran out; a pair that could go either way stays open for decided().
bool propagate(const std::vector<Need>& needs, State& s) {
    for (int round = 0; round < most_rounds; ++round) {
        bool changed = false;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            const Need& n = needs[i];
            switch (n.kind) {
                case Need::Kind::within:
                    break;
                case Need::Kind::at_least_as_light:
                    if (!keep_above(s, n.a, n.b, n, changed)) return false;
                    break;
                case Need::Kind::apart:
                    if (s.ways[i] == Way::open) {
                        const bool a_up = could_be_above(s, n.a, n.b, n),
                                   b_up = could_be_above(s, n.b, n.a, n);
                        if (!a_up && !b_up) return false;
                        // Just one way is left, so it is settled without a search and its bounds
                        // are applied right below.
                        if (a_up != b_up) s.ways[i] = a_up ? Way::a_lighter : Way::b_lighter, changed = true;
                    }
                    if (s.ways[i] == Way::a_lighter && !keep_above(s, n.a, n.b, n, changed)) return false;
                    if (s.ways[i] == Way::b_lighter && !keep_above(s, n.b, n.a, n, changed)) return false;
                    break;
            }
        }
        if (!changed) return true;
    }
    return false;
}

// The bounds begin at the full range from 0 to 1, and several within needs on one colour leave
// their overlap.
std::optional<State> start(const std::vector<Need>& needs) {
    State s;
    s.low.fill(0);
    s.high.fill(1);
    // Only a pair apart has a way round to decide.
    s.ways.clear();
    for (const Need& n : needs) s.ways.push_back(n.kind == Need::Kind::apart ? Way::open : Way::a_lighter);
    for (const Need& n : needs)
        if (n.kind == Need::Kind::within) {
            s.low[n.a] = std::max(s.low[n.a], n.low);
            s.high[n.a] = std::min(s.high[n.a], n.high);
        }
    if (!propagate(needs, s)) return std::nullopt;
    return s;
}

// Every pair's way round decided, trying first the way the preferred luminances have it.
std::optional<State> decided(const std::vector<Need>& needs, State s, const Luminances* preferred) {
    // Depth first: each call settles the first open pair and recurses, and propagate() may settle
    // further pairs on the way, so fewer are left to branch on.
    const auto open = std::ranges::find(s.ways, Way::open);
    if (open == s.ways.end()) return s;
    const Need& n = needs[static_cast<std::size_t>(open - s.ways.begin())];
    const bool a_first = preferred == nullptr || (*preferred)[n.a] >= (*preferred)[n.b];
    for (const Way way :
         {a_first ? Way::a_lighter : Way::b_lighter, a_first ? Way::b_lighter : Way::a_lighter}) {
        // Works on a copy, so that a way that fails leaves the bounds untouched for the other one.
        State tried = s;
        tried.ways[static_cast<std::size_t>(open - s.ways.begin())] = way;
        if (!propagate(needs, tried)) continue;
        if (std::optional<State> done = decided(needs, std::move(tried), preferred)) return done;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Luminances> solve(const std::vector<Need>& needs) {
    std::optional<State> s = start(needs);
    if (s) s = decided(needs, std::move(*s), nullptr);
    if (!s) return std::nullopt;
    // The lower bounds are themselves a solution: once propagate() comes to rest, each lighter
    // colour's lower bound already satisfies its need against the darker one's, to within the
    // slack.
    return s->low;
}

std::optional<Luminances> solve_near(const std::vector<Need>& needs, const Luminances& preferred,
                                     const std::vector<int>& order) {
    std::optional<State> s = start(needs);
    if (s) s = decided(needs, std::move(*s), &preferred);
    if (!s) return std::nullopt;
    // With every way round decided, each need only lifts and lowers bounds, so any value between a
    // colour's bounds leaves the others a solution.
    for (const int colour : order) {
        // Colours early in the order get the first choice and narrow what is left for later ones.
        // A preference of 0.9 with bounds 0.1 to 0.5 becomes 0.5; a colour missing from the order
        // ends at its lower bound.
        const double chosen = std::clamp(preferred[colour], s->low[colour], s->high[colour]);
        s->low[colour] = s->high[colour] = chosen;
        if (!propagate(needs, *s)) return std::nullopt;
    }
    return s->low;
}

// Leaves out one need at a time. If the rest can be solved, that need is essential and stays; if
// not, it is dropped for good, and the next one moves into its place, so the position does not
// advance. Needs that can all hold would come back whole.
std::vector<std::size_t> conflict(const std::vector<Need>& needs) {
    std::vector<std::size_t> kept(needs.size());
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = i;
    for (std::size_t at = 0; at < kept.size();) {
        std::vector<Need> without;
        for (std::size_t j = 0; j < kept.size(); ++j)
            if (j != at) without.push_back(needs[kept[j]]);
        if (solve(without))
            ++at;
        else
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return kept;
}

double best_ratio(const std::vector<Need>& needs, int a, int b, double flare) {
    std::vector<Need> tried = needs;
    tried.push_back(apart(a, b, 1, flare, "tried"));
    // Halves the gap between a ratio that can be met and one that cannot. Luminances of 1 and 0
    // give the largest ratio there is, 1.05 / 0.05 = 21 with the usual flare, so one more is
    // surely out of reach.
    double reached = 1, missed = (1 + flare) / flare + 1;
    // A ratio of 1 asks nothing of the pair, so a failure here means the needs already conflict
    // without it, and 0 tells that apart from a real ratio.
    if (!solve(tried)) return 0;
    while (missed - reached > 0.005) {
        tried.back().ratio = (reached + missed) / 2;
        (solve(tried) ? reached : missed) = tried.back().ratio;
    }
    return reached;
}

std::string described(const Need& n) {
    std::ostringstream out;
    switch (n.kind) {
        case Need::Kind::within:
            out << "colour " << n.a << " between luminance " << n.low << " and " << n.high;
            break;
        case Need::Kind::apart:
            out << "colours " << n.a << " and " << n.b << " " << n.ratio << " : 1 apart"
                << (n.flare == wcag_flare ? "" : " washed out");
            break;
        case Need::Kind::at_least_as_light:
            out << "colour " << n.a << " at least as light as " << n.b;
            break;
    }
    out << " (" << n.why << ")";
    return out.str();
}

}  // namespace zyr::testing
