// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/shot_writer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "host/headless/output_files.h"

namespace zyr {

namespace {

// Pictures kept to be known again: the menus a tour comes back to, about 160 KB each.
constexpr std::size_t known_pictures = 32;
// Log text held behind the shots under way before the run waits for them.
constexpr std::size_t held_log_limit = 1 << 20;

}  // namespace

struct ShotWriter::Job {
    std::string path;
    std::shared_ptr<PackedPicture> rows = std::make_shared<PackedPicture>();
    Palette colours{};
    std::vector<std::uint8_t> png;  // empty if it could not be encoded, error saying why
    int error = 0;
    std::atomic<bool> done{false};     // compressed
    std::atomic<bool> written{false};  // its file written, or given up
    int write_error = 0;               // why its file is not written (0: it is)
    std::uint64_t number = 0;          // in the order taken, from 0
    std::string log_after;             // the log lines that came after the shot was taken
    std::int64_t log_after_ms = 0;
};

// A picture compressed before: its rows to tell it by, and its file's bytes once they are made.
struct ShotWriter::Known {
    std::uint64_t digest = 0;
    std::shared_ptr<const PackedPicture> rows;
    Palette colours{};
    std::vector<std::uint8_t> png;
    bool ready = false;
};

ShotWriter::ShotWriter(std::string dir, LogFile* log, int workers)
    : dir_(std::move(dir)),
      log_(log),
      most_under_way_(static_cast<std::size_t>(std::max(workers, 0)) + 2),
      pool_(std::max(workers, 0)) {
    if (workers > 0) file_writer_ = std::thread([this] { write_files(); });
}

ShotWriter::~ShotWriter() {
    pool_.drop_waiting();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        to_write_.clear();
    }
    job_done_.notify_all();
    if (file_writer_.joinable()) file_writer_.join();
}

// The files in the order taken, each once the run has written the log lines before it, so that neither runs
// ahead of the other; after one that cannot be written, none.
void ShotWriter::write_files() {
    std::unique_lock lock(mutex_);
    for (;;) {
        job_done_.wait(lock, [&] {
            return stopping_ ||
                   (!to_write_.empty() && to_write_.front()->done.load(std::memory_order_acquire) &&
                    to_write_.front()->number <= released_);
        });
        if (stopping_) return;
        const std::shared_ptr<Job> job = std::move(to_write_.front());
        to_write_.pop_front();
        const bool give_up = writes_failed_;
        lock.unlock();
        if (give_up)
            job->write_error = ECANCELED;
        else
            write_file(*job);
        lock.lock();
        writes_failed_ = writes_failed_ || job->write_error != 0;
        job->written.store(true, std::memory_order_release);
        job_done_.notify_all();
    }
}

// The old picture stays until the new one is whole.
void ShotWriter::write_file(Job& job) {
    errno = job.error;
    if (job.png.empty() || !write_whole_file(job.png, job.path)) job.write_error = errno != 0 ? errno : EIO;
}

// A picture equal to one known is not compressed again: its bytes are taken, once made.
void ShotWriter::encode(Job& job) {
    try {
        const std::uint64_t key = digest_of(*job.rows);
        std::shared_ptr<Known> mine;
        {
            std::unique_lock lock(mutex_);
            std::shared_ptr<Known> known;
            for (auto [at, end] = known_.equal_range(key); at != end && !known; ++at)
                if (at->second->colours == job.colours && at->second->rows->width == job.rows->width &&
                    at->second->rows->rows == job.rows->rows)
                    known = at->second;
            if (known) {
                job_done_.wait(lock, [&] { return known->ready; });
                if (!known->png.empty()) {
                    job.png = known->png;
                    return;
                }
            }
            mine = std::make_shared<Known>(Known{key, job.rows, job.colours, {}, false});
            known_.emplace(key, mine);
            known_order_.push_back(mine);
            ++compressed_;
        }
        std::vector<std::uint8_t> png = encode_png(*job.rows, job.colours);
        const int error = errno;
        {
            const std::lock_guard lock(mutex_);
            mine->png = png;
            mine->ready = true;
            while (known_order_.size() > known_pictures && known_order_.front()->ready) {
                const std::shared_ptr<Known> oldest = known_order_.front();
                known_order_.pop_front();
                for (auto [at, end] = known_.equal_range(oldest->digest); at != end; ++at)
                    if (at->second == oldest) {
                        known_.erase(at);
                        break;
                    }
            }
        }
        job_done_.notify_all();
        job.png = std::move(png);
        if (job.png.empty()) job.error = error != 0 ? error : ENOMEM;
    } catch (const std::bad_alloc&) {
        job.png.clear();
        job.error = ENOMEM;
    }
}

void ShotWriter::take(const std::string& name, const Framebuffer& picture, const Palette& colours) {
    write_ready();
    while (under_way_.size() >= most_under_way_) write_oldest();
    auto job = std::make_shared<Job>();
    job->path = dir_ + "/" + name + ".png";
    pack_picture(picture, *job->rows);
    job->colours = colours;
    job->number = taken_++;
    under_way_.push_back(job);
    if (pool_.threads() == 0) {
        encode(*job);
        write_file(*job);
        job->done = true;
        job->written = true;
        return write_oldest();
    }
    {
        const std::lock_guard lock(mutex_);
        to_write_.push_back(job);
    }
    pool_.run([this, job] {
        encode(*job);
        {
            const std::lock_guard lock(mutex_);
            job->done.store(true, std::memory_order_release);
        }
        job_done_.notify_all();
    });
}

void ShotWriter::log_line(std::int64_t ms, std::string_view event) {
    write_ready();
    if (under_way_.empty()) return log_->line(ms, event);
    Job& last = *under_way_.back();
    last.log_after.append(std::to_string(ms)).append(1, ' ').append(event).append(1, '\n');
    last.log_after_ms = ms;
    if (last.log_after.size() > held_log_limit) finish();
}

void ShotWriter::write_ready() {
    while (!under_way_.empty() && under_way_.front()->written.load(std::memory_order_acquire)) write_oldest();
}

void ShotWriter::finish() {
    while (!under_way_.empty()) write_oldest();
}

void ShotWriter::drop() {
    under_way_.clear();
    pool_.drop_waiting();
    const std::lock_guard lock(mutex_);
    to_write_.clear();
    writes_failed_ = true;
}

int ShotWriter::compressed() const {
    const std::lock_guard lock(mutex_);
    return compressed_;
}

// The oldest shot's file, then the log lines that came after it; the first that fails drops the rest.
void ShotWriter::write_oldest() {
    const std::shared_ptr<Job> job = under_way_.front();
    if (!job->written.load(std::memory_order_acquire)) {
        std::unique_lock lock(mutex_);
        job_done_.wait(lock, [&] { return job->written.load(std::memory_order_acquire); });
    }
    under_way_.pop_front();
    if (job->write_error != 0) {
        const std::string reason = std::strerror(job->write_error);
        drop();
        throw std::runtime_error("cannot write " + job->path + " (" + reason + "); no part of it is left");
    }
    if (!job->log_after.empty()) {
        try {
            log_->lines(job->log_after, job->log_after_ms);
        } catch (...) {
            drop();
            throw;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        released_ = job->number + 1;
    }
    job_done_.notify_all();
}

}  // namespace zyr
