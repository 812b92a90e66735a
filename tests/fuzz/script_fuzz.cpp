// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the replay script reader on any text; it either gives steps a run can carry out or throws
// ScriptError, and nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/headless/script.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "Script::parse: %s\n", what);
    std::abort();
}

void check(const zyr::ScriptStep& step) {
    if (step.kind == zyr::StepKind::at_ms && step.at_ms < 0) broken("a negative time");
    if (step.kind == zyr::StepKind::shot && !zyr::valid_shot_name(step.shot_name)) broken("a bad shot name");
    if (step.kind != zyr::StepKind::key) return;
    if (step.bytes.empty() || step.bytes.size() > 2) broken("a key of no or more than two bytes");
    if (step.bytes.size() == 2 && step.bytes[0] != 0) broken("a two-byte key that is not 0 and a scan code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const zyr::Script script = zyr::Script::parse({reinterpret_cast<const char*>(data), size});
        for (zyr::Script::Reader reader(script); const auto step = reader.next();) check(*step);
    } catch (const zyr::ScriptError&) {
    }
    return 0;
}
