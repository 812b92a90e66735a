// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace zyr {

namespace {

enum class Conversion : std::uint8_t { integer, decimal, word };

// One printf-style directive found in a format string. The range [start, start + length) covers it
// from the percent sign through its conversion letter, so text before start is literal and
// scanning resumes at start + length.
struct Directive {
    std::size_t start = 0;  // where it stands in its format string
    std::size_t length = 0;
    Conversion conversion = Conversion::word;
    int position = 0;  // %N$: the Nth argument, 1-based; 0 when not given
};

// The next directive at or after from (%% is a literal percent sign and is passed over).
std::optional<Directive> next_directive(std::string_view format, std::size_t from) {
    // A %% moves the search on by two characters, so the second sign of the pair cannot be taken
    // for the start of a directive.
    for (std::size_t at = format.find('%', from); at != std::string_view::npos; at = format.find('%', at)) {
        if (at + 1 < format.size() && format[at + 1] == '%') {
            at += 2;
            continue;
        }
        Directive d{at};
        std::size_t i = at + 1;
        int number = 0;
        // Leading digits are ambiguous until the next character is seen. In %2$s they are the
        // argument's position, 2; in %5d no $ follows, so i goes back to the 5 and the loop below
        // reads it as a width.
        std::size_t digits = i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            number = number * 10 + (format[i++] - '0');
        if (i < format.size() && format[i] == '$' && i > digits) {
            d.position = number;
            ++i;
        } else {
            i = digits;
        }
        while (i < format.size() &&
               std::string_view("-+ 0#.123456789").find(format[i]) != std::string_view::npos)
            ++i;
        if (i >= format.size()) return std::nullopt;
        const char c = format[i];
        d.conversion = c == 'd' || c == 'i'   ? Conversion::integer
                       : c == 'f' || c == 'g' ? Conversion::decimal
                                              : Conversion::word;
        d.length = i + 1 - at;
        return d;
    }
    return std::nullopt;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The lengths a number may take from the start of text: blanks of its width, a sign, digits, for a decimal
// one a point and more digits. Longest first.
std::vector<std::size_t> number_lengths(std::string_view text, Conversion conversion) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits_start = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i == digits_start) return {};
    // For "12.5 kg" a decimal conversion gives {4, 2} and an integer one {2}. Text without a digit
    // after the blanks and sign gives an empty list, so the directive cannot match there.
    std::vector<std::size_t> lengths{i};
    if (conversion == Conversion::decimal && i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
        std::size_t j = i + 1;
        while (j < text.size() && is_digit(text[j])) ++j;
        lengths.insert(lengths.begin(), j);
    }
    return lengths;
}

// Matches a text against a format by backtracking. After a successful match, taken holds one piece
// per directive in the order they stand in the format; these are views into the text, which must
// outlive them.
struct Matcher {
    std::string_view format;
    std::vector<std::string_view> taken;

    bool match(std::size_t fi, std::string_view text) {
        const std::optional<Directive> d = next_directive(format, fi);
        const std::size_t literal_end = d ? d->start : format.size();
        // The literal part, its %% as one percent sign.
        for (std::size_t i = fi; i < literal_end; ++i) {
            if (text.empty() || text.front() != format[i]) return false;
            text.remove_prefix(1);
            // In the literal part a percent sign is the first of a %% pair, so its twin is skipped
            // while the text has given up one character only.
            if (format[i] == '%') ++i;
        }
        // With no directive left, the match counts only if the text is used up too.
        if (!d) return text.empty();
        const std::size_t after = d->start + d->length;
        if (d->conversion == Conversion::word) {
            // A word takes at least one character. With "%s: %d" and "a: b: 5", the word "a" fails
            // because "b" is no number; it grows until "a: b" leaves ": 5", which matches.
            for (std::size_t n = 1; n <= text.size(); ++n) {  // the shortest word that lets the rest match
                taken.push_back(text.substr(0, n));
                if (match(after, text.substr(n))) return true;
                taken.pop_back();
            }
            return false;
        }
        // The shorter length is needed when the format's own literal begins with a point: "%g.5"
        // against "3.5" fails with "3.5" taken, then matches with "3".
        for (std::size_t n : number_lengths(text, d->conversion)) {
            taken.push_back(text.substr(0, n));
            if (match(after, text.substr(n))) return true;
            // Each failed try removes its own piece, so taken is back to its earlier state when
            // the caller goes on to its next length.
            taken.pop_back();
        }
        return false;
    }
};

// Compares by context alone. std::equal_range calls it with the entry on either side, hence both
// overloads.
struct ByContext {
    bool operator()(const CatalogueEntry& e, std::string_view context) const { return e.context < context; }
    bool operator()(std::string_view context, const CatalogueEntry& e) const { return context < e.context; }
};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Recovers the arguments from text by matching it against format, then writes them into msgstr.
// Gives nullopt when text does not match or msgstr asks for an argument that was not taken.
std::optional<std::string> fill_format(std::string_view format, std::string_view text,
                                       std::string_view msgstr, char decimal_separator,
                                       FilledArguments arguments) {
    Matcher matcher{format, {}};
    if (!matcher.match(0, text)) return std::nullopt;
    std::string out;
    std::size_t from = 0;
    std::size_t next_argument = 0;
    for (std::optional<Directive> d = next_directive(msgstr, 0); d; d = next_directive(msgstr, from)) {
        for (std::size_t i = from; i < d->start; ++i) {
            out.push_back(msgstr[i]);
            if (msgstr[i] == '%') ++i;
        }
        // A numbered directive lets a translation reorder its arguments: "%2$s %1$s" puts the
        // second piece first. Only unnumbered ones advance next_argument.
        const std::size_t index =
            d->position > 0 ? static_cast<std::size_t>(d->position - 1) : next_argument++;
        if (index >= matcher.taken.size()) return std::nullopt;
        // A number printed with a width keeps its padding in the piece taken, such as "  7";
        // trimming turns it into "7".
        std::string argument(arguments == FilledArguments::trimmed ? trimmed(matcher.taken[index])
                                                                   : matcher.taken[index]);
        // The directive in msgstr decides this, not the one in format: with a comma as separator,
        // "2.5" becomes "2,5" under %f but stays as it is under %s.
        if (d->conversion == Conversion::decimal)
            std::replace(argument.begin(), argument.end(), '.', decimal_separator);
        out += argument;
        from = d->start + d->length;
    }
    for (std::size_t i = from; i < msgstr.size(); ++i) {
        out.push_back(msgstr[i]);
        if (msgstr[i] == '%' && i + 1 < msgstr.size() && msgstr[i + 1] == '%') ++i;
    }
    return out;
}

// Binary search, which relies on entries_ being sorted by context and then by id.
const CatalogueEntry* Catalogue::find(std::string_view context, std::string_view id) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), std::tie(context, id),
        [](const CatalogueEntry& e, const auto& key) { return std::tie(e.context, e.id) < key; });
    if (it == entries_.end() || it->context != context || it->id != id) return nullptr;
    return &*it;
}

// Contexts are tried in the order given, and each is exhausted before the next, so a format match
// in an earlier context wins over an exact match in a later one.
std::optional<CatalogueMatch> Catalogue::lookup(std::span<const std::string_view> contexts,
                                                std::string_view text, FilledArguments arguments) const {
    for (std::string_view context : contexts) {
        // An exact hit returns the translation as stored, with no directive filled in.
        if (const CatalogueEntry* entry = find(context, text))
            return CatalogueMatch{entry, std::string(entry->text)};
        // Context is the first sort key, so its entries stand together; the formats among them are
        // tried in id order and the first that fits wins.
        const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), context, ByContext{});
        for (auto it = first; it != last; ++it) {
            if (it->form != EntryForm::c_format) continue;
            if (std::optional<std::string> filled =
                    fill_format(it->id, text, it->text, decimal_separator_, arguments))
                return CatalogueMatch{&*it, std::move(*filled)};
        }
    }
    return std::nullopt;
}

}  // namespace zyr
