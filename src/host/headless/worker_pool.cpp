// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/worker_pool.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>

namespace zyr {

int shot_workers_for_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::clamp(cores - 1, 0, 4);
}

void keep_freed_memory() {
    // Below 32 MB from the heap, never mapped on their own; the heap kept up to 64 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        tasks_.clear();
    }
    waiting_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::run(std::function<void()> task) {
    if (threads_.empty()) return task();
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    waiting_.notify_one();
}

void WorkerPool::drop_waiting() {
    const std::lock_guard lock(mutex_);
    tasks_.clear();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            waiting_.wait(lock, [&] { return closing_ || !tasks_.empty(); });
            if (closing_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace zyr
