// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's files, written as the run goes: the log line by line, the speaker as a WAV file.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace zyr {

// "<ms> <event>" lines; throws std::runtime_error when the file cannot be written.
class LogFile {
  public:
    explicit LogFile(const std::string& path);
    void line(std::int64_t ms, std::string_view event);
    // Whole lines made beforehand, the last of them at last_ms.
    void lines(std::string_view text, std::int64_t last_ms);
    void flush();
    // The time of the last line written.
    std::int64_t last_ms() const { return last_ms_; }

  private:
    std::string path_;
    std::ofstream out_;
    std::int64_t last_ms_ = 0;
};

// 16-bit mono PCM; the header's sizes are fixed up by close, which also cuts a file written over in place to
// its new size. Throws std::runtime_error when the file cannot
// be written (a full disk, say): the header is then made to say what reached the file, or else the file is
// removed, and the message says which.
class WavFile {
  public:
    // The most sample bytes whose RIFF size still fits the header's 32 bits.
    static constexpr std::uint64_t wav_data_limit = 0xFFFFFFFFULL - 36 - 1;

    WavFile(const std::string& path, int sample_rate, std::uint64_t data_limit = wav_data_limit);
    // Appends what still fits under the limit; false once a sample had to be left out.
    bool write(std::span<const std::int16_t> samples);
    void close();
    std::uint64_t data_bytes() const { return data_bytes_; }

  private:
    void put_samples(std::span<const std::int16_t> samples);
    [[noreturn]] void fail();
    std::string salvage();

    std::string path_;
    std::fstream out_;
    std::uint64_t data_limit_;
    std::uint64_t data_bytes_ = 0;
    std::uint64_t old_bytes_ = 0;   // the size of the file written over, 0 for a new one
    std::uint64_t end_bytes_ = 44;  // where the file ends once the samples being written are in
    int sample_rate_;
    bool open_ = true;
};

}  // namespace zyr
