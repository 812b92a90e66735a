// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A few threads that take tasks in the order given: the pictures compressed while a run goes on drawing, for
// the shots and for the booklet alike.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zyr {

// Workers for a machine's cores: the drawing keeps one of them, at most four compress.
int shot_workers_for_cores();

// How the replay programs take memory, set first thing in main. The pictures' buffers come and go at the
// same sizes (a shot's rows, its file's bytes, cairo's deflate state for each page): freed, they are kept for
// the next rather than handed back to the system and faulted in again. Threads get stacks of 1 MB, not 8:
// under a limit on address space the workers' stacks would otherwise take what a run without them needs.
void set_up_memory();

class WorkerPool {
  public:
    // As many threads as the system gives, up to threads; with none, run does each task at once.
    explicit WorkerPool(int threads);
    // Drops the tasks not begun and waits for those under way.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(threads_.size()); }
    // A task must not throw.
    void run(std::function<void()> task);
    // Drops the tasks not begun.
    void drop_waiting();

  private:
    void work();

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> tasks_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zyr
