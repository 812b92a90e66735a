// The speaker on the virtual clock: each tone change stamped in ms, rendered as a square wave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zyr {

inline constexpr std::int16_t speaker_amplitude = 8000;

class SpeakerTrack {
  public:
    void change(std::int64_t at_ms, int hz) { changes_.push_back({at_ms, hz}); }
    // 16-bit mono at speaker_sample_rate from 0 to end_ms; each tone starts at the top of its first
    // half-wave.
    std::vector<std::int16_t> render(std::int64_t end_ms) const;

  private:
    struct Change {
        std::int64_t at_ms;
        int hz;
    };
    std::vector<Change> changes_;
};

// A canonical PCM WAV file; false when it cannot be written.
bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace zyr
