// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// zyrkonada-booklet [--look paper|screen] [--lang CODE] FILE.pdf: the printed booklet, a tour of its own
// written into one file that appears only when whole. zyrkonada-replay --booklet starts it in its own place,
// so that only this program loads cairo and the fonts; its messages are the replay tool's.
#include <malloc.h>

#include <csignal>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/languages.h"
#include "host/headless/booklet.h"
#include "host/headless/worker_pool.h"
#include "host/stop_signals.h"
#include "shell/screens.h"

namespace {

constexpr int exit_bad_arguments = 2;
constexpr int exit_tool_failed = 4;

int failed(const std::string& message) {
    std::cerr << "zyrkonada-replay: " << message << "; no booklet written\n";
    return exit_tool_failed;
}

}  // namespace

int main(int argc, char** argv) {
    zyr::set_up_memory();
    // One heap for every thread: each thread's own would take 64 MB of address space, and under a limit on it
    // cairo and fontconfig crash where they would fail for want of memory.
    mallopt(M_ARENA_MAX, 1);
    zyr::catch_stop_signals();
    // A file size limit (EFBIG) is a failed write like a full disk, said as one.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<zyr::BookletLook> look = zyr::BookletLook::paper;
    const zyr::Language* language = zyr::find_language(zyr::lesson_language);
    int i = 1;
    for (; i + 1 < argc && look && language; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--look") {
            look = zyr::booklet_look_named(argv[i + 1]);
        } else if (option == "--lang") {
            language = zyr::find_language(argv[i + 1]);
        } else {
            break;
        }
    }
    if (i != argc - 1 || !look || !language) {
        std::cerr
            << "usage: zyrkonada-booklet [--look paper|screen] [--lang CODE] FILE.pdf (zyrkonada-replay "
               "--booklet FILE.pdf starts it)\n";
        return exit_bad_arguments;
    }
    try {
        return zyr::write_booklet(argv[argc - 1], zyr::program_main, *look, language->code).exit_code;
    } catch (const zyr::StoppedBySignal& stop) {
        failed("stopped by " + zyr::signal_name(stop.signal));
        zyr::end_by_signal(stop.signal);
    } catch (const std::bad_alloc&) {
        return failed("out of memory");
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}
