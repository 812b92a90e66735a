// What the shell's scenario tests share: a replay of scripted keys, with or without a display.
#pragma once

#include <string>
#include <utility>

#include "host/headless/replay.h"

namespace zyr {

inline ReplayOptions scripted(std::string script, GraphicsHardware graphics = GraphicsHardware::present) {
    ReplayOptions options;
    options.script = std::move(script);
    options.graphics = graphics;
    return options;
}

}  // namespace zyr
