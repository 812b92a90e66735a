// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/output_files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace zyr {

namespace {

void put_u32(std::ostream& f, std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(b, 4);
}

void put_u16(std::ostream& f, std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    f.write(b, 2);
}

constexpr std::uint64_t header_bytes = 44;

template <typename Stream>
void put_sizes(Stream& f, std::uint32_t data_bytes) {
    f.seekp(4);
    put_u32(f, 36 + data_bytes);
    f.seekp(40);
    put_u32(f, data_bytes);
}

void put_header(std::ostream& f, int sample_rate, std::uint32_t data_bytes) {
    f.write("RIFF", 4);
    put_u32(f, 36 + data_bytes);
    f.write("WAVEfmt ", 8);
    put_u32(f, 16);
    put_u16(f, 1);  // PCM
    put_u16(f, 1);  // mono
    put_u32(f, static_cast<std::uint32_t>(sample_rate));
    put_u32(f, static_cast<std::uint32_t>(sample_rate * 2));
    put_u16(f, 2);
    put_u16(f, 16);
    f.write("data", 4);
    put_u32(f, data_bytes);
}

}  // namespace

LogFile::LogFile(const std::string& path) : path_(path), out_(path, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write log file '" + path_ + "'");
}

void LogFile::line(std::int64_t ms, std::string_view event) {
    last_ms_ = ms;
    out_ << ms << ' ' << event << '\n';
    if (!out_) throw std::runtime_error("cannot write log file '" + path_ + "'");
}

void LogFile::lines(std::string_view text, std::int64_t last_ms) {
    last_ms_ = last_ms;
    out_ << text;
    if (!out_) throw std::runtime_error("cannot write log file '" + path_ + "'");
}

void LogFile::flush() {
    out_.flush();
    if (!out_) throw std::runtime_error("cannot write log file '" + path_ + "'");
}

// A file that is there already is written over in place and cut to its new size at close: its pages are
// reused, where emptying it first would free them all to take them again (and on ext4 start writing the
// old blocks out at close).
WavFile::WavFile(const std::string& path, int sample_rate, std::uint64_t data_limit)
    : path_(path),
      out_(path, std::ios::in | std::ios::out | std::ios::binary),
      data_limit_(std::min(data_limit, wav_data_limit) & ~1ULL),
      sample_rate_(sample_rate) {
    std::error_code error;
    if (out_.is_open()) old_bytes_ = std::filesystem::file_size(path_, error);
    if (error) old_bytes_ = 0;
    if (!out_.is_open()) out_.open(path, std::ios::out | std::ios::binary);
    if (!out_) throw std::runtime_error("cannot write WAV file '" + path_ + "': " + std::strerror(errno));
    put_header(out_, sample_rate, 0);
    if (!out_) fail();
}

bool WavFile::write(std::span<const std::int16_t> samples) {
    const std::uint64_t room = (data_limit_ - data_bytes_) / 2;
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(room, samples.size()));
    end_bytes_ = header_bytes + data_bytes_ + 2 * count;
    put_samples(samples.first(count));
    data_bytes_ += 2 * count;
    return count == samples.size();
}

// 16-bit little-endian: the samples' own bytes in one write where the machine is little-endian.
void WavFile::put_samples(std::span<const std::int16_t> samples) {
    if constexpr (std::endian::native == std::endian::little) {
        out_.write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size_bytes()));
    } else {
        std::array<char, 65536> bytes;
        for (std::size_t done = 0; done < samples.size();) {
            const std::size_t part = std::min(samples.size() - done, bytes.size() / 2);
            for (std::size_t i = 0; i < part; ++i) {
                const auto v = static_cast<std::uint16_t>(samples[done + i]);
                bytes[2 * i] = static_cast<char>(v);
                bytes[2 * i + 1] = static_cast<char>(v >> 8);
            }
            out_.write(bytes.data(), static_cast<std::streamsize>(2 * part));
            done += part;
        }
    }
    if (!out_) fail();
}

void WavFile::close() {
    if (!open_) return;
    put_sizes(out_, static_cast<std::uint32_t>(data_bytes_));
    out_.close();
    if (!out_) fail();
    open_ = false;
    // A file written over in place loses what is left of its old content.
    std::error_code error;
    const std::uint64_t size = header_bytes + data_bytes_;
    if (std::filesystem::is_regular_file(path_, error) && std::filesystem::file_size(path_, error) > size)
        std::filesystem::resize_file(path_, size, error);
    if (error)
        throw std::runtime_error("cannot cut WAV file '" + path_ + "' to its size: " + error.message());
}

void WavFile::fail() {
    const int error = errno;
    const std::string kept = salvage();
    std::string message = "cannot write WAV file '" + path_ + "'";
    if (error != 0) message += std::string(" (") + std::strerror(error) + ")";
    throw std::runtime_error(message + "; " + kept);
}

// What reached the file is kept, whole samples under a header that says so; a file too short for its
// header goes. Rewriting the header needs no more room on a full disk. Of a file written over in place, only
// what grew past its old end surely reached it, else only the samples written whole.
std::string WavFile::salvage() {
    open_ = false;
    out_.close();
    std::error_code error;
    const std::uint64_t on_disk = std::filesystem::file_size(path_, error);
    const std::uint64_t size =
        on_disk > old_bytes_ ? std::min(on_disk, end_bytes_) : std::min(on_disk, header_bytes + data_bytes_);
    if (!error && size >= header_bytes) {
        const std::uint64_t data = std::min<std::uint64_t>((size - header_bytes) & ~1ULL, data_limit_);
        std::filesystem::resize_file(path_, header_bytes + data, error);
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        if (!error && file) {
            put_sizes(file, static_cast<std::uint32_t>(data));
            file.close();
            if (file)
                return "its header says the " +
                       std::to_string(data / 2 * 1000 / static_cast<std::uint64_t>(sample_rate_)) +
                       " ms of sound that reached it";
        }
    }
    std::filesystem::remove(path_, error);
    return "the file is removed";
}

}  // namespace zyr
