#include "host/headless/speaker.h"

#include <algorithm>

#include "host/headless/replay.h"

namespace zyr {

namespace {

std::int64_t sample_index(std::int64_t ms) {
    return (ms * speaker_sample_rate + 500) / 1000;
}

}  // namespace

void SpeakerSignal::change(std::int64_t at_ms, int hz) {
    play_to(at_ms);
    hz_ = std::max(hz, 0);
    accumulator_ = 0;
    level_ = speaker_amplitude;
}

// Half-waves counted exactly: the accumulator gains 2 hz per sample and flips the level at each rate.
void SpeakerSignal::play_to(std::int64_t end_ms) {
    const std::int64_t end = sample_index(end_ms);
    while (next_sample_ < end) {
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(end - next_sample_, static_cast<std::int64_t>(block_.size())));
        for (std::size_t n = 0; n < count; ++n) {
            block_[n] = hz_ == 0 ? std::int16_t{0} : level_;
            accumulator_ += 2 * static_cast<std::int64_t>(hz_);
            while (accumulator_ >= speaker_sample_rate) {
                accumulator_ -= speaker_sample_rate;
                level_ = static_cast<std::int16_t>(-level_);
            }
        }
        next_sample_ += static_cast<std::int64_t>(count);
        output_(std::span<const std::int16_t>(block_.data(), count));
    }
}

}  // namespace zyr
