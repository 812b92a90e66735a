// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_writer.h"

#include <libdeflate.h>
#include <png.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace zyr {

namespace {

// libdeflate's level 6 packs the flat pictures about as small as zlib's 6 in the time of zlib's 2.
constexpr int compression_level = 6;

// What every picture is encoded with, kept from picture to picture so that no shot allocates.
struct Encoder {
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor{
        libdeflate_alloc_compressor(compression_level), libdeflate_free_compressor};
    PackedPicture picture;                 // each row a filter byte and the packed pixels
    std::vector<std::uint8_t> compressed;  // the zlib stream of the rows
};

Encoder& encoder() {
    thread_local Encoder kept;
    return kept;
}

// Where the encoded bytes go: a file or a vector.
struct PngOutput {
    png_rw_ptr write;
    void* target;
};

void write_to_file(png_structp png, png_bytep data, png_size_t size) {
    if (std::fwrite(data, 1, size, static_cast<std::FILE*>(png_get_io_ptr(png))) != size)
        png_error(png, "short write");
}

void write_to_vector(png_structp png, png_bytep data, png_size_t size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + size);
}

void flush_nothing(png_structp) {}

// Two pixels a byte, the left one in the high nibble; an odd width leaves the last low nibble 0. Where the
// machine has them, 32 pixels at a time in vector registers: each pair's 16 bits folded into their low byte,
// the pairs then packed to bytes. Else eight at a time as one word: its even bytes shifted up onto the odd
// ones, the pairs then closed up.
void pack_row(const std::uint8_t* pixels, int width, std::uint8_t* packed) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(0x00F0);
    const __m128i low = _mm_set1_epi16(0x000F);
    auto fold = [&](const std::uint8_t* at) {
        const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_and_si128(_mm_slli_epi16(pairs, 4), high),
                            _mm_and_si128(_mm_srli_epi16(pairs, 8), low));
    };
    for (; x + 32 <= width; x += 32, packed += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(packed),
                         _mm_packus_epi16(fold(pixels + x), fold(pixels + x + 16)));
#endif
    constexpr std::uint64_t nibbles = 0x000F000F000F000FULL;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 8 <= width; x += 8, packed += 4) {
            std::uint64_t word;
            std::memcpy(&word, pixels + x, 8);
            std::uint64_t pairs = (word & nibbles) << 4 | (word >> 8 & nibbles);
            pairs = (pairs | pairs >> 8) & 0x0000FFFF0000FFFFULL;
            const auto four = static_cast<std::uint32_t>(pairs | pairs >> 16);
            std::memcpy(packed, &four, 4);
        }
    }
    for (; x + 1 < width; x += 2)
        *packed++ = static_cast<std::uint8_t>((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
    if (x < width) *packed = static_cast<std::uint8_t>((pixels[x] & 15) << 4);
}

}  // namespace

void pack_picture(const Framebuffer& fb, PackedPicture& out) {
    const auto stride = static_cast<std::size_t>(fb.width() + 1) / 2 + 1;
    out.width = fb.width();
    out.height = fb.height();
    out.rows.resize(stride * static_cast<std::size_t>(fb.height()));
    for (int y = 0; y < fb.height(); ++y) {
        std::uint8_t* row = out.rows.data() + stride * static_cast<std::size_t>(y);
        row[0] = PNG_FILTER_VALUE_NONE;
        pack_row(fb.row(y), fb.width(), row + 1);
    }
}

namespace {

// The rows filtered by none, each a 0 byte before its packed pixels, compressed whole; empty if no
// compressor.
std::span<const std::uint8_t> compressed_rows(const PackedPicture& picture, Encoder& e) {
    if (!e.compressor) return {};
    e.compressed.resize(libdeflate_zlib_compress_bound(e.compressor.get(), picture.rows.size()));
    const std::size_t size =
        libdeflate_zlib_compress(e.compressor.get(), picture.rows.data(), picture.rows.size(),
                                 e.compressed.data(), e.compressed.size());
    return {e.compressed.data(), size};
}

// libpng writes the header and frames the picture data compressed beforehand as one IDAT chunk, then the end.
// It reports errors by a long jump back here, so nothing in this frame needs destroying.
bool write_png(png_structp png, png_infop info, const PackedPicture& fb, const Palette& shown,
               const PngOutput& out, std::span<const std::uint8_t> data) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out.target, out.write, flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {shown[i].r, shown[i].g, shown[i].b};
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data.data(), data.size());
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}

// A failure comes back as false and its caller says it; libpng's own line on standard error would be a
// second.
[[noreturn]] void fail_quietly(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

// A 16-colour palette PNG, 4 bits a pixel, encoded once straight into out.
bool encode(const PackedPicture& fb, const Palette& shown, const PngOutput& out) {
    const std::span<const std::uint8_t> data = compressed_rows(fb, encoder());
    if (data.empty()) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail_quietly, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    const bool written = info != nullptr && write_png(png, info, fb, shown, out, data);
    png_destroy_write_struct(&png, &info);
    return written;
}

// The picture packed into the encoder's own rows, kept from picture to picture.
const PackedPicture& packed(const Framebuffer& fb) {
    PackedPicture& rows = encoder().picture;
    pack_picture(fb, rows);
    return rows;
}

}  // namespace

std::uint64_t digest_of(const PackedPicture& picture) {
    const std::vector<std::uint8_t>& rows = picture.rows;
    return std::uint64_t{libdeflate_crc32(0, rows.data(), rows.size())} << 32 |
           libdeflate_adler32(1, rows.data(), rows.size());
}

std::vector<std::uint8_t> compress_rows(const PackedPicture& picture) {
    const std::span<const std::uint8_t> data = compressed_rows(picture, encoder());
    return {data.begin(), data.end()};
}

std::vector<std::uint8_t> encode_png(const PackedPicture& picture, const Palette& colours) {
    std::vector<std::uint8_t> bytes;
    if (!encode(picture, colours, {write_to_vector, &bytes})) return {};
    return bytes;
}

std::vector<std::uint8_t> encode_png(const Framebuffer& fb, const Palette& colours) {
    return encode_png(packed(fb), colours);
}

namespace {

// The tools write each file once (an icon, a glyph sheet); the replay tool writes its outputs, an old file
// over in place among them, through OutputFile (host/headless/output_files.h).
template <typename Content>
bool save_file(const std::string& path, Content content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool encoded = content(file);
    const int write_error = errno;
    if (std::fclose(file) == 0 && encoded) return true;
    const int error = encoded ? errno : write_error;
    std::remove(path.c_str());
    errno = error;
    return false;
}

}  // namespace

bool save_file_bytes(std::span<const std::uint8_t> bytes, const std::string& path) {
    return save_file(path, [&](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

bool save_png(const Framebuffer& fb, const std::string& path, const Palette& colours) {
    const PackedPicture& rows = packed(fb);
    return save_file(path, [&](std::FILE* file) { return encode(rows, colours, {write_to_file, file}); });
}

}  // namespace zyr
