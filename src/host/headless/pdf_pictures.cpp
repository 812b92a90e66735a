// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/pdf_pictures.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace zyr {

namespace {

// The first two greys tell a stand-in from any other image; the last two are its picture's number.
constexpr std::uint8_t mark_1 = 0x5A;
constexpr std::uint8_t mark_2 = 0xA5;

// The one way out for a layout this code cannot follow; as it does not return, callers need no
// path after it.
[[noreturn]] void malformed(const std::string& what) {
    throw std::runtime_error("the PDF cairo wrote is not as expected: " + what);
}

// The number written at text's start (after blanks), and where it ends.
std::uint64_t number_at(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r')) ++at;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // Text that does not start with a digit here ends the rewrite, and so does a number too big
    // for 64 bits.
    if (error != std::errc{}) malformed("a number expected at byte " + std::to_string(at));
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// The integer after key in a dictionary's text, and whether it is a reference ("N 0 R").
struct Value {
    std::uint64_t number = 0;
    bool reference = false;
};
// Finds key as plain text, reads the number after it and looks past that for "0 R". "/Length 12 0
// R" gives 12 as a reference, to object 12; "/Length 12" gives the value itself. False means the
// key is absent and out is untouched; a key with no number after it throws.
bool value_of(std::string_view dictionary, std::string_view key, Value& out) {
    std::size_t at = dictionary.find(key);
    if (at == std::string_view::npos) return false;
    at += key.size();
    out.number = number_at(dictionary, at);
    const std::size_t rest = dictionary.find_first_not_of(' ', at);
    out.reference = rest != std::string_view::npos && dictionary.substr(rest).starts_with("0 R");
    return true;
}

// Where one object lies in the PDF, as byte offsets, end not included. The table gives only the
// starts; the ends are worked out once all of them are known.
struct PdfObject {
    std::uint64_t number = 0;
    std::size_t begin = 0;
    std::size_t end = 0;  // the next object's start, or the cross-reference table's
};

// A picture's colours as an indexed colour space: over grey where every colour is grey (as cairo writes a
// grey image), else over RGB.
std::string colour_space(const Palette& colours) {
    const bool grey =
        std::all_of(colours.begin(), colours.end(), [](Rgb c) { return c.r == c.g && c.g == c.b; });
    std::string hex;
    char byte[3];
    for (const Rgb c : colours)
        for (const std::uint8_t v : {c.r, c.g, c.b}) {
            std::snprintf(byte, sizeof byte, "%02X", v);
            hex += byte;
            // A grey's three parts are equal, so one byte stands for it: 55, not 555555.
            if (grey) break;
        }
    // 15 is the highest index, so the string holds 16 entries: 16 bytes over grey, 48 over RGB.
    return std::string("[/Indexed ") + (grey ? "/DeviceGray" : "/DeviceRGB") + " 15 <" + hex + ">]";
}

// The picture as an image object of its own number: 4 bits an index, rows with PNG's filter bytes.
std::string image_object(std::uint64_t number, const PdfPicture& picture) {
    const std::string columns = std::to_string(picture.width);
    std::string out = std::to_string(number) + " 0 obj\n<< /Type /XObject\n   /Subtype /Image\n   /Width " +
                      columns + "\n   /Height " + std::to_string(picture.height) + "\n   /ColorSpace " +
                      colour_space(picture.colours) +
                      "\n   /Interpolate false\n   /BitsPerComponent 4\n   /Filter /FlateDecode\n"
                      "   /DecodeParms << /Predictor 15 /Colors 1 /BitsPerComponent 4 /Columns " +
                      columns + " >>\n   /Length " + std::to_string(picture.compressed_rows.size()) +
                      "\n>>\nstream\n";
    out.append(picture.compressed_rows.begin(), picture.compressed_rows.end());
    return out + "\nendstream\nendobj\n";
}

// Finds a PDF's objects through its cross-reference table, all in the constructor. It keeps views
// of the text and pointers into its own list, so the text must outlive it and objects_ must not
// change afterwards.
class Reader {
  public:
    explicit Reader(std::string_view pdf) : pdf_(pdf) { read_cross_references(); }

    const std::vector<PdfObject>& objects() const { return objects_; }
    std::size_t table_at() const { return table_at_; }
    std::size_t entries() const { return entries_; }
    std::string_view trailer() const { return trailer_; }

    // The picture number a stand-in image names, or -1 for any other object.
    long stand_in(const PdfObject& object) const {
        const std::string_view text = pdf_.substr(object.begin, object.end - object.begin);
        const std::size_t stream = text.find(">>\nstream\n");
        if (stream == std::string_view::npos) return -1;
        const std::string_view dictionary = text.substr(0, stream);
        Value width, height, length;
        if (dictionary.find("/Subtype /Image") == std::string_view::npos ||
            !value_of(dictionary, "/Width", width) || !value_of(dictionary, "/Height", height) ||
            width.number != stand_in_width || height.number != stand_in_height ||
            !value_of(dictionary, "/Length", length))
            return -1;
        const std::uint64_t bytes = length.reference ? integer_object(length.number) : length.number;
        // 10 is the length of the text found above, which ends with the line end before the data.
        const std::size_t data = stream + 10;
        if (data + bytes > text.size()) malformed("an image's stream runs past its object");
        std::array<std::uint8_t, stand_in_width * stand_in_height> greys{};
        std::size_t out = 0;
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflate(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        if (!inflate) throw std::bad_alloc();
        // The buffer has room for the four greys only. A 4 x 1 image in RGB, 12 bytes, does not
        // fit and fails here; one that gives fewer bytes fails on the size. Both count as ordinary
        // images.
        if (libdeflate_zlib_decompress(inflate.get(), text.data() + data, bytes, greys.data(), greys.size(),
                                       &out) != LIBDEFLATE_SUCCESS ||
            out != greys.size() || greys[0] != mark_1 || greys[1] != mark_2)
            return -1;
        // At most 65535 and never negative, which leaves -1 free for other objects.
        return greys[2] << 8 | greys[3];
    }

  private:
    // Goes from the end of the text back to the table, then through it: starts first, ends after
    // sorting, pointers by number last.
    void read_cross_references() {
        const std::size_t start = pdf_.rfind("startxref");
        if (start == std::string_view::npos) malformed("no startxref");
        std::size_t at = start + 9;
        table_at_ = number_at(pdf_, at);
        // The comparison with start comes first and keeps substr within the text.
        if (table_at_ >= start || !pdf_.substr(table_at_).starts_with("xref")) malformed("no xref table");
        at = table_at_ + 4;
        if (number_at(pdf_, at) != 0) malformed("an xref table not from object 0");
        entries_ = number_at(pdf_, at);
        for (std::size_t i = 0; i < entries_; ++i) {
            const std::uint64_t offset = number_at(pdf_, at);
            number_at(pdf_, at);  // the generation
            while (at < pdf_.size() && pdf_[at] == ' ') ++at;
            if (at >= pdf_.size()) malformed("the xref table is cut short");
            // An entry's place in the table is its object's number. Free entries are passed over,
            // and their numbers stay null in by_number_.
            if (pdf_[at++] == 'n') objects_.push_back({i, offset, 0});
        }
        const std::size_t trailer = pdf_.find("trailer", at);
        if (trailer == std::string_view::npos || trailer > start) malformed("no trailer");
        trailer_ = pdf_.substr(trailer, start - trailer);
        std::sort(objects_.begin(), objects_.end(),
                  [](const PdfObject& a, const PdfObject& b) { return a.begin < b.begin; });
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            // Starts of 15, 90 and 200 with the table at 400 give ends of 90, 200 and 400. This
            // needs the sort above, as the table goes by number and not by place.
            objects_[i].end = i + 1 < objects_.size() ? objects_[i + 1].begin : table_at_;
            // Refuses two objects at one offset and a start at or past the table, so each object's
            // text is non-empty and lies before the table.
            if (objects_[i].begin >= objects_[i].end) malformed("objects out of place");
        }
        // The pointers are taken after the sort, which would have moved other objects under them.
        by_number_.assign(entries_, nullptr);
        for (const PdfObject& o : objects_) by_number_[o.number] = &o;
    }

    // The integer an object holds ("N 0 obj\n 1234\nendobj").
    std::uint64_t integer_object(std::uint64_t number) const {
        if (number >= by_number_.size() || by_number_[number] == nullptr)
            malformed("a length object missing");
        const PdfObject& o = *by_number_[number];
        const std::string_view text = pdf_.substr(o.begin, o.end - o.begin);
        std::size_t at = text.find("obj");
        if (at == std::string_view::npos) malformed("a length object without obj");
        // The number before "obj" is the object's own, so reading starts after it.
        at += 3;
        return number_at(text, at);
    }

    std::string_view pdf_;
    std::vector<PdfObject> objects_;  // by where they start
    std::vector<const PdfObject*> by_number_;
    std::size_t table_at_ = 0;
    std::size_t entries_ = 0;
    std::string_view trailer_;
};

}  // namespace

// Splits the number high byte first, as Reader::stand_in puts it together: 300 gives 5A A5 01 2C.
// Two bytes hold no more than 65535, hence the limit.
std::array<std::uint8_t, stand_in_width> stand_in_greys(std::size_t index) {
    if (index > 0xFFFF) throw std::length_error("more pictures than a stand-in can name");
    return {mark_1, mark_2, static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
}

// Every object is copied as it is, the stand-ins replaced; the cross-reference table is written anew for
// the objects' new places.
std::string put_pictures(std::string_view pdf, std::span<const PdfPicture> pictures) {
    const Reader reader(pdf);
    const std::vector<PdfObject>& objects = reader.objects();
    std::string out;
    out.reserve(pdf.size());
    out.append(pdf.substr(0, objects.empty() ? reader.table_at() : objects.front().begin));
    // Indexed by object number, while objects goes by place; a number that no object has keeps its
    // 0.
    std::vector<std::size_t> offsets(reader.entries(), 0);
    for (const PdfObject& object : objects) {
        offsets[object.number] = out.size();
        const long index = reader.stand_in(object);
        if (index < 0) {
            out.append(pdf.substr(object.begin, object.end - object.begin));
            continue;
        }
        if (static_cast<std::size_t>(index) >= pictures.size()) malformed("a stand-in for no picture");
        out += image_object(object.number, pictures[static_cast<std::size_t>(index)]);
    }
    const std::size_t table_at = out.size();
    out += "xref\n0 " + std::to_string(reader.entries()) + "\n";
    char entry[32];
    for (std::size_t n = 0; n < reader.entries(); ++n) {
        // The PDF format wants entries of exactly 20 bytes, the blank before the line end
        // included. Entry 0 heads the free list with generation 65535.
        if (n == 0 || offsets[n] == 0)
            std::snprintf(entry, sizeof entry, "%010d %05d f \n", 0, n == 0 ? 65535 : 0);
        else
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[n]);
        out += entry;
    }
    // The old trailer still holds, since the objects' numbers and their count have not changed;
    // only the table's offset after it is new.
    out += reader.trailer();
    out += "startxref\n" + std::to_string(table_at) + "\n%%EOF\n";
    return out;
}

}  // namespace zyr
