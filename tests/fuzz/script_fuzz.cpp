// libFuzzer target: the replay script reader on any text; it either gives steps a run can carry out or throws
// ScriptError, and nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/headless/script.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "parse_script: %s\n", what);
    std::abort();
}

void check(const zyr::ScriptStep& step) {
    if (step.kind == zyr::StepKind::at_ms && step.at_ms < 0) broken("a negative time");
    if (step.kind == zyr::StepKind::shot && step.shot_name.empty()) broken("a shot without a name");
    for (const zyr::ScriptKey& key : step.keys) {
        if (key.bytes.empty() || key.bytes.size() > 2) broken("a key of no or more than two bytes");
        if (key.bytes.size() == 2 && key.bytes[0] != 0)
            broken("a two-byte key that is not 0 and a scan code");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const zyr::ScriptStep& step : zyr::parse_script({reinterpret_cast<const char*>(data), size}))
            check(step);
    } catch (const zyr::ScriptError&) {
    }
    return 0;
}
