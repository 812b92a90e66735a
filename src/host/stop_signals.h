// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT, SIGTERM and SIGHUP stop either program before its end: it cleans up, then ends as killed by the
// signal, so the shell sees 128 + N and a stopped lesson is never taken for a finished one.
#pragma once

#include <string>

namespace zyr {

// Thrown where a program notices a stop signal; its entry point cleans up and calls end_by_signal.
struct StoppedBySignal {
    int signal = 0;
};

// The stop signal that came, or 0.
int stop_signal();

// Throws StoppedBySignal once a stop signal came: a run polls it between events.
void stop_if_signalled();

// Notes the stop signals instead of dying at once; the program polls stop_signal() as it runs.
void catch_stop_signals();

// Readable once a stop signal came (-1 before catch_stop_signals or watch_stop_signals): a write that waits
// for a slow reader waits on it too, so no reader can hold a stop up, and the window's event wait wakes on
// it.
int stop_signal_fd();

// Takes the stop signals on a thread of their own, which notes them and calls on_stop(signal) (to wake the
// main thread); blocks them in the calling thread and the threads it starts later, so call it first.
void watch_stop_signals(void (*on_stop)(int signal));

// "SIGTERM" and the like.
std::string signal_name(int signal);

// Ends the process as killed by signal.
[[noreturn]] void end_by_signal(int signal);

}  // namespace zyr
