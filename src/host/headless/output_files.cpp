// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/output_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "host/stop_signals.h"

namespace zyr {

namespace {

// A FIFO without a reader is tried again this often: a reader that comes is seen within it.
constexpr int reader_poll_ms = 10;
// The log goes out a few kilobytes at a time.
constexpr std::size_t log_block_bytes = 8192;
constexpr std::uint64_t header_bytes = 44;
// Silence over whole pages of the file is left as a hole where it lasts 16 pages or more: a shorter hole
// costs the system more than the pages of zeros it spares (it splits the file's large pages).
constexpr std::size_t file_page_bytes = 4096;
constexpr std::size_t hole_min_bytes = 16 * file_page_bytes;
constexpr std::array<char, file_page_bytes> zero_page{};

void wait_for_stop(int timeout_ms) {
    stop_if_signalled();
    pollfd stop{stop_signal_fd(), POLLIN, 0};
    if (stop.fd >= 0)
        poll(&stop, 1, timeout_ms);
    else
        usleep(static_cast<useconds_t>(timeout_ms) * 1000);
    stop_if_signalled();
}

std::string reason(int error) {
    return std::string(" (") + std::strerror(error) + ")";
}

void put_u32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(v >> (8 * i));
}

void put_u16(char* at, std::uint16_t v) {
    at[0] = static_cast<char>(v);
    at[1] = static_cast<char>(v >> 8);
}

// A stream's header cannot be made true later: all ones say its sizes are unknown.
constexpr std::uint32_t unknown_size = 0xFFFFFFFF;

std::array<char, header_bytes> wav_header(int sample_rate, std::uint32_t riff_bytes,
                                          std::uint32_t data_bytes) {
    std::array<char, header_bytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    put_u32(h.data() + 4, riff_bytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put_u32(h.data() + 16, 16);
    put_u16(h.data() + 20, 1);  // PCM
    put_u16(h.data() + 22, 1);  // mono
    put_u32(h.data() + 24, static_cast<std::uint32_t>(sample_rate));
    put_u32(h.data() + 28, static_cast<std::uint32_t>(sample_rate * 2));
    put_u16(h.data() + 32, 2);
    put_u16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    put_u32(h.data() + 40, data_bytes);
    return h;
}

}  // namespace

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::open(const std::string& path, Start start) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (start == Start::empty ? O_TRUNC : 0);
        fd_ = ::open(path.c_str(), flags, 0666);
        if (fd_ < 0 || fstat(fd_, &status) != 0) return false;
        if (S_ISREG(status.st_mode)) {
            old_size_ = start == Start::in_place ? static_cast<std::uint64_t>(status.st_size) : 0;
            return true;
        }
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);  // it became something else meanwhile
        kind_ = OutputKind::stream;
        return true;
    }
    // Opened for writing alone, so a FIFO's reader leaving is seen; with no reader yet it is tried again.
    kind_ = OutputKind::stream;
    for (;;) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ >= 0 || errno != ENXIO) return fd_ >= 0;
        wait_for_stop(reader_poll_ms);
    }
}

bool OutputFile::wait_for_room() const {
    for (;;) {
        stop_if_signalled();
        pollfd fds[2] = {{fd_, POLLOUT, 0}, {stop_signal_fd(), POLLIN, 0}};
        const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno != EINTR) return false;
        stop_if_signalled();
        if (ready > 0 && fds[0].revents != 0) return true;  // room, or an error the write names
    }
}

bool OutputFile::write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = kind_ == OutputKind::regular
                              ? ::pwrite(fd_, bytes, size, static_cast<off_t>(end_ + skipped_))
                              : ::write(fd_, bytes, size);
        if (n > 0) {
            bytes += n;
            size -= static_cast<std::size_t>(n);
            end_ += skipped_ + static_cast<std::uint64_t>(n);
            skipped_ = 0;
        } else if (n < 0 && errno == EINTR) {
            if (kind_ == OutputKind::stream) stop_if_signalled();
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait_for_room()) return false;
        } else {
            if (n == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

bool OutputFile::write_at(std::uint64_t offset, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool OutputFile::cut(std::uint64_t size) {
    if (ftruncate(fd_, static_cast<off_t>(size)) != 0) return false;
    end_ = size;
    return true;
}

bool OutputFile::zeros(std::uint64_t size) {
    const std::uint64_t at = end_ + skipped_;
    if (at < old_size_ && fallocate(fd_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(at),
                                    static_cast<off_t>(std::min(size, old_size_ - at))) != 0)
        return false;
    skipped_ += size;
    return true;
}

bool OutputFile::close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

LogFile::LogFile(const std::string& path) : path_(path) {
    if (!out_.open(path, OutputFile::Start::empty))
        throw std::runtime_error("cannot write log file '" + path_ + "'" + reason(errno));
}

void LogFile::line(std::int64_t ms, std::string_view event) {
    last_ms_ = ms;
    pending_ += std::to_string(ms);
    pending_ += ' ';
    pending_ += event;
    pending_ += '\n';
    if (pending_.size() >= log_block_bytes) flush();
}

void LogFile::lines(std::string_view text, std::int64_t last_ms) {
    last_ms_ = last_ms;
    pending_ += text;
    if (pending_.size() >= log_block_bytes) flush();
}

void LogFile::flush() {
    if (pending_.empty()) return;
    const std::uint64_t start = out_.end();
    const bool written = out_.write(pending_.data(), pending_.size());
    const int error = errno;
    const auto reached = static_cast<std::size_t>(out_.end() - start);
    const std::size_t whole = written ? reached : reached == 0 ? 0 : pending_.rfind('\n', reached - 1) + 1;
    if (whole > 0) {
        lines_ += static_cast<std::uint64_t>(std::count(pending_.begin(), pending_.begin() + whole, '\n'));
        const std::size_t last = whole < 2 ? 0 : pending_.rfind('\n', whole - 2) + 1;
        kept_ms_ = std::strtoll(pending_.c_str() + last, nullptr, 10);
    }
    if (!written) fail(error, static_cast<std::size_t>(start) + whole);
    pending_.clear();
}

// A regular file is cut back to its whole lines; a stream keeps what went out.
void LogFile::fail(int error, std::size_t whole_bytes) {
    pending_.clear();
    const bool regular = out_.kind() == OutputKind::regular;
    const bool cut = regular && out_.cut(whole_bytes);
    std::string kept;
    if (lines_ == 0)
        kept = regular ? "it is empty" : "no line of it went out";
    else
        kept = (regular ? "it keeps its first " : "its first ") + std::to_string(lines_) +
               (lines_ == 1 ? " line" : " lines") + (regular ? "" : " went out") + ", to " +
               std::to_string(kept_ms_) + " ms";
    if (regular && !cut) kept += " and part of one more";
    throw std::runtime_error("cannot write log file '" + path_ + "'" + reason(error) + "; " + kept);
}

// A file that is there already is written over in place and cut to its new size at close: its pages are
// reused, where emptying it first would free them all to take them again (and on ext4 start writing the
// old blocks out at close).
WavFile::WavFile(const std::string& path, int sample_rate, std::uint64_t data_limit)
    : path_(path), data_limit_(std::min(data_limit, wav_data_limit) & ~1ULL), sample_rate_(sample_rate) {
    if (!out_.open(path, OutputFile::Start::in_place))
        throw std::runtime_error("cannot write WAV file '" + path_ + "': " + std::strerror(errno));
    const bool regular = out_.kind() == OutputKind::regular;
    const auto header = wav_header(sample_rate_, regular ? 36 : unknown_size, regular ? 0 : unknown_size);
    if (!out_.write(header.data(), header.size())) fail(errno);
    header_whole_ = true;
}

bool WavFile::put_header() {
    const auto header = wav_header(sample_rate_, static_cast<std::uint32_t>(36 + data_bytes_),
                                   static_cast<std::uint32_t>(data_bytes_));
    return out_.write_at(0, header.data(), header.size());
}

bool WavFile::write(std::span<const std::int16_t> samples) {
    const std::uint64_t room = (data_limit_ - data_bytes_) / 2;
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(room, samples.size()));
    put_samples(samples.first(count));
    data_bytes_ += 2 * count;
    // The header after the samples: a kill between the two leaves it saying less than the file holds.
    if (count > 0 && out_.kind() == OutputKind::regular && !put_header()) fail(errno);
    return count == samples.size();
}

// 16-bit little-endian: the samples' own bytes in one write where the machine is little-endian.
void WavFile::put_samples(std::span<const std::int16_t> samples) {
    if constexpr (std::endian::native == std::endian::little) {
        put_bytes(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    } else {
        std::array<char, 65536> bytes;
        for (std::size_t done = 0; done < samples.size();) {
            const std::size_t part = std::min(samples.size() - done, bytes.size() / 2);
            for (std::size_t i = 0; i < part; ++i) {
                const auto v = static_cast<std::uint16_t>(samples[done + i]);
                bytes[2 * i] = static_cast<char>(v);
                bytes[2 * i + 1] = static_cast<char>(v >> 8);
            }
            put_bytes(bytes.data(), 2 * part);
            done += part;
        }
    }
}

// In a regular file, long silences on whole pages are left as holes: they cost the system no page to fill
// and the disk no block. A stream gets every byte.
void WavFile::put_bytes(const char* bytes, std::size_t size) {
    if (out_.kind() == OutputKind::stream) {
        if (!out_.write(bytes, size)) fail(errno);
        return;
    }
    const std::uint64_t start = out_.end();
    const auto silent = [&](std::size_t at) {
        return at + file_page_bytes <= size &&
               std::memcmp(bytes + at, zero_page.data(), file_page_bytes) == 0;
    };
    std::size_t written = 0;  // the bytes before this one are in the file
    // Pages from here on may start a hole; the page before is sound, or this write's first.
    auto from = static_cast<std::size_t>((file_page_bytes - start % file_page_bytes) % file_page_bytes);
    while (from + hole_min_bytes <= size) {
        // A hole from here on takes in the page where the shortest one would end: a sound page there
        // rules out the pages up to it, mostly at its first bytes.
        std::size_t page = from + hole_min_bytes - file_page_bytes;
        if (!silent(page)) {
            from = page + file_page_bytes;
            continue;
        }
        while (page > from && silent(page - file_page_bytes)) page -= file_page_bytes;
        std::size_t end = from + hole_min_bytes;
        while (silent(end)) end += file_page_bytes;
        // The last page is written, so that the file's size takes in the hole before it.
        if (end == size) end -= file_page_bytes;
        from = end + file_page_bytes;
        if (end - page < hole_min_bytes) continue;
        if (!out_.write(bytes + written, page - written)) fail(errno);
        written = out_.zeros(end - page) ? end : page;
    }
    if (!out_.write(bytes + written, size - written)) fail(errno);
}

void WavFile::close() {
    if (!open_) return;
    open_ = false;
    // A file written over in place loses what is left of its old content.
    const std::uint64_t size = header_bytes + data_bytes_;
    const bool cut = out_.kind() != OutputKind::regular || out_.old_size() <= size || out_.cut(size);
    const int error = errno;
    if (!out_.close() || !cut)
        throw std::runtime_error("cannot write WAV file '" + path_ + "'" + reason(cut ? errno : error) +
                                 "; its header says the " + sound_of(data_bytes_));
}

std::string WavFile::sound_of(std::uint64_t bytes) const {
    return std::to_string(bytes / 2 * 1000 / static_cast<std::uint64_t>(sample_rate_)) + " ms of sound";
}

void WavFile::fail(int error) {
    const std::string kept = salvage();
    throw std::runtime_error("cannot write WAV file '" + path_ + "'" + reason(error) + "; " + kept);
}

// What reached the file is kept, whole samples under a header that says so; a file too short for its
// header goes. Rewriting the header needs no more room on a full disk. A stream keeps what went out.
std::string WavFile::salvage() {
    open_ = false;
    const std::uint64_t reached = out_.end() > header_bytes ? (out_.end() - header_bytes) & ~1ULL : 0;
    data_bytes_ = std::min(reached, data_limit_);
    if (out_.kind() == OutputKind::stream) {
        out_.close();
        return header_whole_ ? sound_of(data_bytes_) + " went out" : "not even its header went out";
    }
    if (header_whole_ && out_.cut(header_bytes + data_bytes_) && put_header() && out_.close())
        return "its header says the " + sound_of(data_bytes_) + " that reached it";
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    return "the file is removed";
}

WholeFile::~WholeFile() {
    drop();
}

void WholeFile::drop() {
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!part_.empty()) unlink(part_.c_str());
    part_.clear();
    errno = error;
}

bool WholeFile::open(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    path_ = error ? path : target.string();
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    // No unnamed files here: a name of its own, which only a kill leaves behind.
    part_ = path_ + ".part-XXXXXX";
    fd_ = mkstemp(part_.data());
    if (fd_ < 0) {
        part_.clear();
        return false;
    }
    // The mode a new file gets, not mkstemp's private one.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
    return true;
}

bool WholeFile::write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            drop();
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// An unnamed file gets a name beside its path first: a name cannot take the place of another at once.
bool WholeFile::name_part() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int n = 0; n < 100; ++n) {
        const std::string name = path_ + ".part-" + std::to_string(getpid()) + "-" + std::to_string(n);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
            part_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool WholeFile::finish() {
    if (part_.empty() && !name_part()) {
        drop();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !take_the_name()) {
        drop();
        return false;
    }
    part_.clear();
    return true;
}

// An old file there trades names with the new one, which then drops it: renamed over it, the new file would
// be written out to the disk at once (ext4 does so for a file that replaces another by rename).
bool WholeFile::take_the_name() {
    // No file there, or a system that cannot trade names: a plain rename.
    if (renameat2(AT_FDCWD, part_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) != 0)
        return std::rename(part_.c_str(), path_.c_str()) == 0;
    if (unlink(part_.c_str()) == 0 || errno == ENOENT) return true;
    // Something else there (a folder put in its place meanwhile) is given its name back.
    const int error = errno;
    renameat2(AT_FDCWD, part_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE);
    errno = error;
    return false;
}

bool write_whole_file(std::span<const std::uint8_t> bytes, const std::string& path) {
    WholeFile file;
    return file.open(path) && file.write(bytes.data(), bytes.size()) && file.finish();
}

}  // namespace zyr
