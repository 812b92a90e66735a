#include "host/headless/replay.h"

#include "host/headless/headless_host.h"
#include "platform/platform.h"

namespace zyr {

std::vector<std::string> ReplayResult::events() const {
    std::vector<std::string> out;
    out.reserve(log.size());
    for (const std::string& line : log) {
        const std::size_t space = line.find(' ');
        out.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    return out;
}

ReplayResult run_replay(const ReplayOptions& options, void (*program)()) {
    ReplayResult result;
    HeadlessHost host(options, parse_script(options.script), result);
    int exit_code = 0;
    {
        PlatformScope scope(host);
        try {
            program();
        } catch (const ProgramExit& e) {
            exit_code = e.code;
        }
    }
    host.finish(exit_code);
    return result;
}

}  // namespace zyr
