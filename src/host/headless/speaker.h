// The speaker on the virtual clock as a square wave, synthesised as the clock moves and handed on in blocks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace zyr {

inline constexpr std::int16_t speaker_amplitude = 8000;

class SpeakerSignal {
  public:
    using Output = std::function<void(std::span<const std::int16_t>)>;
    explicit SpeakerSignal(Output output) : output_(std::move(output)) {}

    // Plays the tone in force up to at_ms, then hz from there (0 is silence); each tone starts at the top of
    // its first half-wave.
    void change(std::int64_t at_ms, int hz);
    // Plays the tone in force up to end_ms.
    void play_to(std::int64_t end_ms);

  private:
    Output output_;
    std::array<std::int16_t, 4096> block_{};
    std::int64_t next_sample_ = 0;
    int hz_ = 0;
    std::int64_t accumulator_ = 0;
    std::int16_t level_ = speaker_amplitude;
};

}  // namespace zyr
