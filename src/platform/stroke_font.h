// Stroked fonts (Hershey .jhf files) loaded on first use from the driver directory or the current one.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

namespace zyr {

class StrokeFont;

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    // The font for f, loaded from directory (else the current directory) on first use; null if it cannot be loaded.
    const StrokeFont* get(Font f, const std::string& directory);

private:
    std::array<std::unique_ptr<StrokeFont>, 4> fonts_;
    std::array<bool, 4> tried_{};
};

}  // namespace zyr
