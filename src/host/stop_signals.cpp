// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/stop_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zyr {

namespace {

// Turns SIGINT, SIGTERM and SIGHUP into a number to poll and a pipe to wait on. Signals arrive
// through a handler (catch_stop_signals) or a sigwait thread (watch_stop_signals), and both paths
// end in note_signal. A later signal overwrites the noted number.
constexpr int stop_signal_numbers[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> noted_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
// The stop pipe: its read end becomes readable with the first signal noted.
int stop_pipe[2] = {-1, -1};

void note_signal(int signal) {
    noted_signal.store(signal, std::memory_order_relaxed);
    if (stop_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = write(stop_pipe[1], &byte, 1);  // full already: readable
    }
}

void open_stop_pipe() {
    // Opens the pipe once, however often it is called. O_NONBLOCK keeps a write to a full pipe
    // from hanging the handler; without a pipe, polling stop_signal() still works.
    if (stop_pipe[0] < 0 && pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) stop_pipe[0] = stop_pipe[1] = -1;
}

sigset_t stop_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : stop_signal_numbers) sigaddset(&set, s);
    return set;
}

}  // namespace

int stop_signal() {
    return noted_signal.load(std::memory_order_relaxed);
}

void stop_if_signalled() {
    if (const int signal = stop_signal()) throw StoppedBySignal{signal};
}

void catch_stop_signals() {
    // The pipe comes before the handlers, so the first signal caught already finds it.
    open_stop_pipe();
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (int s : stop_signal_numbers) sigaction(s, &action, nullptr);
}

int stop_signal_fd() {
    return stop_pipe[0];
}

void watch_stop_signals(void (*on_stop)(int signal)) {
    open_stop_pipe();
    const sigset_t set = stop_set();
    // Blocked before the thread starts and inherits the mask: sigwait needs its signals blocked,
    // or their default action could end the process.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set, on_stop] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            note_signal(signal);
            on_stop(signal);
        }
    }).detach();
}

std::string signal_name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

void end_by_signal(int signal) {
    // Default action first, then unblock: a signal already pending then ends the process instead
    // of running note_signal.
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    // While blocked, as after watch_stop_signals, the raised signal would only stay pending.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal's default action ends the process
}

}  // namespace zyr
