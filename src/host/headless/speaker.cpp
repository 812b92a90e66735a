#include "host/headless/speaker.h"

#include <fstream>

#include "host/headless/replay.h"

namespace zyr {

namespace {

std::int64_t sample_index(std::int64_t ms) {
    return (ms * speaker_sample_rate + 500) / 1000;
}

void render_tone(std::vector<std::int16_t>& out, std::int64_t from, std::int64_t to, int hz) {
    // Half-waves counted exactly: the accumulator gains 2 hz per sample and flips the level at each rate.
    std::int64_t accumulator = 0;
    std::int16_t level = speaker_amplitude;
    for (std::int64_t n = from; n < to; ++n) {
        out[n] = level;
        accumulator += 2 * static_cast<std::int64_t>(hz);
        while (accumulator >= speaker_sample_rate) {
            accumulator -= speaker_sample_rate;
            level = static_cast<std::int16_t>(-level);
        }
    }
}

void put_u32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(b, 4);
}

void put_u16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    f.write(b, 2);
}

}  // namespace

std::vector<std::int16_t> SpeakerTrack::render(std::int64_t end_ms) const {
    std::vector<std::int16_t> out(static_cast<std::size_t>(sample_index(end_ms)), 0);
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        if (changes_[i].hz <= 0) continue;
        const std::int64_t until = i + 1 < changes_.size() ? changes_[i + 1].at_ms : end_ms;
        const std::int64_t to =
            std::min<std::int64_t>(sample_index(until), static_cast<std::int64_t>(out.size()));
        render_tone(out, sample_index(changes_[i].at_ms), to, changes_[i].hz);
    }
    return out;
}

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples, int sample_rate) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    put_u32(f, 36 + data_bytes);
    f.write("WAVEfmt ", 8);
    put_u32(f, 16);
    put_u16(f, 1);  // PCM
    put_u16(f, 1);  // mono
    put_u32(f, static_cast<std::uint32_t>(sample_rate));
    put_u32(f, static_cast<std::uint32_t>(sample_rate * 2));
    put_u16(f, 2);
    put_u16(f, 16);
    f.write("data", 4);
    put_u32(f, data_bytes);
    for (std::int16_t s : samples) put_u16(f, static_cast<std::uint16_t>(s));
    return static_cast<bool>(f);
}

}  // namespace zyr
