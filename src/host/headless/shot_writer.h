// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's shots, compressed on worker threads while the run goes on drawing and written to their
// files by a thread of their own in the order they were taken, each whole. The log lines that come after a
// shot wait for its file, so that the log never runs ahead of a shot that fails.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/headless/output_files.h"
#include "host/headless/worker_pool.h"
#include "platform/framebuffer.h"
#include "platform/png_writer.h"

namespace zyr {

class ShotWriter {
  public:
    // Shots go to dir/NAME.png; the log lines held back behind them to log (may be null). With no workers,
    // each shot is compressed and written as it is taken.
    ShotWriter(std::string dir, LogFile* log, int workers);
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Takes the picture as it is now, each index to show in its colour of colours. Waits for the oldest shot
    // first when as many as the workers can keep busy are under way. Throws std::runtime_error when a shot's
    // file cannot be written.
    void take(const std::string& name, const Framebuffer& picture, const Palette& colours);
    // A log line: written at once when no shot is under way, else after the files of those that are. Throws
    // as take does.
    void log_line(std::int64_t ms, std::string_view event);
    // Writes the files of the shots compressed by now, in order.
    void write_ready();
    // Waits for every shot under way and writes it.
    void finish();
    // Drops every shot still under way and the log lines behind them: after a failure, nothing later is kept.
    void drop();

    // Pictures compressed so far: a picture equal to one written before is not compressed again.
    int compressed() const;

  private:
    struct Job;
    struct Known;
    void encode(Job& job);
    void write_files();
    static void write_file(Job& job);
    void write_oldest();

    std::string dir_;
    LogFile* log_;
    std::size_t most_under_way_;
    std::deque<std::shared_ptr<Job>> under_way_;  // in the order taken; only the run's thread touches it
    std::uint64_t taken_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable job_done_;
    std::deque<std::shared_ptr<Job>> to_write_;  // by the file writer, in the order taken
    std::uint64_t released_ = 0;                 // the shots whose log lines after them are written
    bool writes_failed_ = false;
    std::multimap<std::uint64_t, std::shared_ptr<Known>> known_;  // by a digest of the packed rows
    std::deque<std::shared_ptr<Known>> known_order_;              // the oldest first, to bound memory
    int compressed_ = 0;
    bool stopping_ = false;
    std::thread file_writer_;
    WorkerPool pool_;  // last, so that its tasks end before what they use goes
};

}  // namespace zyr
