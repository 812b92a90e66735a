// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/worker_pool.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <system_error>

namespace zyr {

namespace {

// The booklet's thread, in cairo and fontconfig, needs under 128 KB of it.
constexpr std::size_t thread_stack_bytes = 1 << 20;

}  // namespace

int shot_workers_for_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::clamp(cores - 1, 0, 4);
}

void set_up_memory() {
    // Below 32 MB from the heap, never mapped on their own; the heap kept up to 64 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    pthread_attr_setstacksize(&attributes, thread_stack_bytes);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

// Where the system has no thread to give (a process limit, no room for a stack), fewer do the work.
WorkerPool::WorkerPool(int threads) {
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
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
