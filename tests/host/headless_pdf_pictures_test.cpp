// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures put into a PDF cairo wrote, in the place of their stand-ins: every object still where the
// cross-reference table says, each picture's rows as given, anything else as cairo wrote it.
#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/pdf_pictures.h"
#include "platform/png_writer.h"

namespace zyr {
namespace {

cairo_status_t append(void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A page with a bar and, for each number given, that stand-in drawn 320 x 240 pt.
std::string cairo_pdf(const std::vector<std::size_t>& stand_ins) {
    std::string bytes;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(append, &bytes, 595, 842);
    cairo_t* cr = cairo_create(pdf);
    cairo_rectangle(cr, 40, 30, 100, 10);  // something else on the page (no text: no font caches)
    cairo_fill(cr);
    double y = 60;
    for (const std::size_t index : stand_ins) {
        cairo_surface_t* image =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, stand_in_width, stand_in_height);
        // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards;
        // otherwise it may draw from an older copy of them.
        cairo_surface_flush(image);
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
        const auto greys = stand_in_greys(index);
        // Multiplying by 0x010101 puts the same grey in red, green and blue: 0x40 becomes
        // 0x404040.
        for (int i = 0; i < stand_in_width; ++i) pixels[i] = greys[i] * 0x010101u;
        cairo_surface_mark_dirty(image);
        cairo_save(cr);
        cairo_translate(cr, 40, y);
        cairo_scale(cr, 320.0 / stand_in_width, 240.0 / stand_in_height);
        cairo_set_source_surface(cr, image, 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after
        // cairo_set_source_surface, which installs a new pattern.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);
        y += 260;
    }
    cairo_destroy(cr);
    // Finishing makes cairo write what it still holds, through append, so it must come before
    // bytes is returned. The surface outlives it long enough to be asked for its status.
    cairo_surface_finish(pdf);
    EXPECT_EQ(cairo_surface_status(pdf), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(pdf);
    return bytes;
}

// A 64 x 48 picture of one colour but for pixel (5, 7), so that shifted rows or swapped nibbles
// would show in the inflated bytes.
PdfPicture picture(std::uint8_t ground, const Palette& colours) {
    Framebuffer fb(64, 48);
    fb.fill(ground);
    fb.set({5, 7}, 14);
    PackedPicture rows;
    pack_picture(fb, rows);
    return {fb.width(), fb.height(), compress_rows(rows), colours};
}

// Gives size bytes, or an empty vector if the data is bad or comes out at another length. Since
// got is passed, libdeflate reports success for short output too, hence the second comparison.
std::vector<std::uint8_t> inflated(std::string_view data, std::size_t size) {
    std::vector<std::uint8_t> out(size);
    std::size_t got = 0;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    const auto result = libdeflate_zlib_decompress(d, data.data(), data.size(), out.data(), out.size(), &got);
    libdeflate_free_decompressor(d);
    return result == LIBDEFLATE_SUCCESS && got == size ? out : std::vector<std::uint8_t>{};
}

// Every object the table lists starts where it says, and startxref names the table.
void expect_true_cross_references(const std::string& pdf) {
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t table = std::stoul(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
    // Past "xref" comes a line with the first object's number and the count; the entries start
    // after it. The count is read 7 characters into the table, behind "xref", its newline and "0
    // ", so the section must start at object 0.
    std::size_t at = pdf.find('\n', table + 5) + 1;
    const std::size_t count = std::stoul(pdf.substr(table + 7));
    for (std::size_t n = 0; n < count; ++n, at += 20) {
        const std::string entry = pdf.substr(at, 20);
        // An entry is 20 bytes: ten digits of offset, a space, five of generation, a space, then
        // the type at index 17. Free entries have no object to look for.
        if (entry[17] != 'n') continue;
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0)
            << "object " << n;
    }
}

TEST(PdfPictures, APdfWithoutStandInsComesBackAsCairoWroteIt) {
    const std::string pdf = cairo_pdf({});
    EXPECT_EQ(put_pictures(pdf, {}), pdf);
}

TEST(PdfPictures, EachStandInBecomesItsPictureAndTheTableStaysTrue) {
    Palette greys{}, colours{};
    std::string grey_hex, colour_hex;
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 16);
        // The first palette has equal red, green and blue and is expected as DeviceGray, one byte
        // a colour; the second needs three. Entry 10 is 160, written "A0" or "A001FE".
        greys[i] = {v, v, v};
        colours[i] = {v, 0x01, 0xFE};
        grey_hex += std::string{digits[i], '0'};
        colour_hex += std::string{digits[i], '0'} + "01FE";
    }
    const std::vector<PdfPicture> pictures = {picture(1, greys), picture(9, colours)};
    // The second picture twice, the first once.
    const std::string pdf = put_pictures(cairo_pdf({1, 0, 1}), pictures);
    expect_true_cross_references(pdf);
    EXPECT_EQ(pdf.find("/Width 4\n"), std::string::npos) << "a stand-in is left";

    std::vector<int> found;
    for (std::size_t at = 0; (at = pdf.find("/Subtype /Image", at)) != std::string::npos; ++at) {
        // From the image's mark, back to the start of its object and on to the end of its
        // dictionary. The 10 added to stream below skips ">>", "stream" and their newlines.
        const std::size_t begin = pdf.rfind(" 0 obj\n", at), stream = pdf.find(">>\nstream\n", at);
        const std::string dictionary = pdf.substr(begin, stream - begin);
        EXPECT_NE(dictionary.find("/Width 64\n   /Height 48\n"), std::string::npos) << dictionary;
        EXPECT_NE(dictionary.find("/BitsPerComponent 4\n"), std::string::npos) << dictionary;
        EXPECT_NE(
            dictionary.find("/DecodeParms << /Predictor 15 /Colors 1 /BitsPerComponent 4 /Columns 64 >>"),
            std::string::npos)
            << dictionary;
        const bool grey =
            dictionary.find("[/Indexed /DeviceGray 15 <" + grey_hex + ">]") != std::string::npos;
        const bool coloured =
            dictionary.find("[/Indexed /DeviceRGB 15 <" + colour_hex + ">]") != std::string::npos;
        EXPECT_TRUE(grey != coloured) << dictionary;
        found.push_back(grey ? 0 : 1);
        // Rows of 33 bytes: a filter byte, then 64 pixels two a byte.
        std::vector<std::uint8_t> want(48 * 33, grey ? 0x11 : 0x99);
        for (std::size_t row = 0; row < 48; ++row) want[row * 33] = 0;
        want[7 * 33 + 1 + 2] = grey ? 0x1E : 0x9E;  // (5, 7): the low nibble of the third byte
        const std::size_t length = std::stoul(dictionary.substr(dictionary.find("/Length ") + 8));
        EXPECT_EQ(inflated(std::string_view(pdf).substr(stream + 10, length), want.size()), want)
            << "the picture's rows as given";
    }
    // The images may stand in the file in another order than they were drawn, so only how often
    // each picture occurs is compared.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{0, 1, 1})) << "each stand-in drawn is an image of its own";
}

TEST(PdfPictures, APdfNotAsCairoWritesItOrAStandInForNoPictureIsRefused) {
    const std::string pdf = cairo_pdf({0, 2});
    const std::vector<PdfPicture> two = {picture(1, palette), picture(2, palette)};
    EXPECT_THROW(put_pictures(pdf, two), std::runtime_error) << "picture 2 of two";
    EXPECT_THROW(put_pictures(pdf.substr(0, pdf.rfind("startxref")), two), std::runtime_error);
    std::string cut = pdf;
    // One digit replaces another, so the file keeps its length and just the offset after startxref
    // changes.
    cut.replace(cut.rfind("startxref\n") + 10, 1, "9");
    EXPECT_THROW(put_pictures(cut, two), std::runtime_error) << "startxref pointing elsewhere";
}

}  // namespace
}  // namespace zyr
