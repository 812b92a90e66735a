// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's files, written as the run goes: the log line by line, the speaker as a WAV file, and the
// files that take their name only when whole (the shots, the booklet).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyr {

// How a path is written: a regular file by offsets (one there already written over in place); anything else
// (a FIFO, a pipe, a terminal, a character device) as a stream, straight on: no seek, never cut or removed.
enum class OutputKind : std::uint8_t { regular, stream };

// An output open for writing. A stream is never waited on past a stop signal: while it is full (or a FIFO
// has no reader yet) the write waits for room or a stop, whichever comes first, and a stop throws
// StoppedBySignal (host/stop_signals.h), so a reader that stopped reading cannot hold a run up.
class OutputFile {
  public:
    enum class Start : std::uint8_t { empty, in_place };

    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, errno saying why, if path cannot be opened. in_place keeps an old file's bytes to write over.
    bool open(const std::string& path, Start start);
    OutputKind kind() const { return kind_; }
    // The size of a regular file there before, opened in_place; 0 otherwise.
    std::uint64_t old_size() const { return old_size_; }
    // Where the next write goes: the bytes that reached the file, counted from its start.
    std::uint64_t end() const { return end_; }
    // All of size bytes at end(); false on a failure, errno saying why, end() counting the part that got in.
    bool write(const void* data, std::size_t size);
    // A regular file only: bytes written over at offset, end() left as it is.
    bool write_at(std::uint64_t offset, const void* data, std::size_t size);
    // A regular file only: cut to size, the next write going there.
    bool cut(std::uint64_t size);
    // A regular file only: size zero bytes at end() as a hole, with nothing written (an old file's bytes
    // there punched out); the next write goes after it, and end() counts the hole once that write has put a
    // byte in. False, nothing changed, where the system cannot punch a hole: the zeros are to be written.
    bool zeros(std::uint64_t size);
    bool close();

  private:
    bool wait_for_room() const;

    int fd_ = -1;
    OutputKind kind_ = OutputKind::regular;
    std::uint64_t old_size_ = 0;
    std::uint64_t end_ = 0;
    std::uint64_t skipped_ = 0;  // a hole the next write goes past
};

// "<ms> <event>" lines, written a few kilobytes at a time; throws std::runtime_error when the file cannot
// be written, naming the reason and what the file keeps. A regular file keeps whole lines only: one cut by
// the failure is taken off, so a later line (the run's error line) follows whole lines too.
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
    [[noreturn]] void fail(int error, std::size_t reached);

    std::string path_;
    OutputFile out_;
    std::string pending_;
    std::uint64_t lines_ = 0;    // whole lines in the file
    std::int64_t kept_ms_ = -1;  // the time of its last one
    std::int64_t last_ms_ = 0;   // the time of the last line given
};

// 16-bit mono PCM. In a regular file the header is made true after each block, so a file cut short by a
// kill still plays what it holds; close cuts a file written over in place to its new size. A stream's
// header says its sizes are unknown (all ones), as streamed WAV files do. Throws std::runtime_error when the
// file cannot be written (a full disk, say): a regular file then keeps the whole samples that reached it
// under a header that says so, or is removed if not even its header did, and the message says which.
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
    void put_bytes(const char* bytes, std::size_t size);
    bool put_header();
    [[noreturn]] void fail(int error);
    std::string salvage();
    std::string sound_of(std::uint64_t bytes) const;

    std::string path_;
    OutputFile out_;
    std::uint64_t data_limit_;
    std::uint64_t data_bytes_ = 0;
    int sample_rate_;
    bool header_whole_ = false;
    bool open_ = true;
};

// A file that takes its name only when whole: written unnamed in the folder of path (symlinks followed),
// or under a name of its own beside it where the system has no unnamed files, and renamed over path at the
// end. A stop, a failure or a kill leaves an old file as it was and no part of the new one.
class WholeFile {
  public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Each false on a failure, errno saying why; nothing is left of the file then.
    bool open(const std::string& path);
    bool write(const void* data, std::size_t size);
    bool finish();

  private:
    bool name_part();
    bool take_the_name();
    void drop();

    std::string path_;
    std::string part_;  // its name beside path, while it has one
    int fd_ = -1;
};

// bytes as the whole file at path, through a WholeFile: false, errno saying why, with nothing left of it.
bool write_whole_file(std::span<const std::uint8_t> bytes, const std::string& path);

}  // namespace zyr
