// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/tone_synth.h"

#include <algorithm>
#include <cstring>

namespace zyr {

namespace {

// Smooths the square wave's jump at phase t (0..1) over one sample either side.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Room kept from the edges' smoothed samples, far above the phase's rounding over a run.
constexpr double run_margin = 1e-9;

}  // namespace

ToneSynth::ToneSynth(int sample_rate_hz)
    : sample_rate_hz_(sample_rate_hz), gain_step_(static_cast<float>(1000.0 / (ramp_ms * sample_rate_hz))) {}

void ToneSynth::set_tone_hz(int hz) {
    // Above half the sample rate nothing audible can be played.
    if (hz <= 0 || hz * 2 >= sample_rate_hz_) {
        target_gain_ = 0.0F;  // the old frequency plays on while the gain ramps down
        return;
    }
    if (gain_ == 0.0F) phase_ = 0.0;
    cycles_per_sample_ = hz / sample_rate_hz_;
    target_gain_ = 1.0F;
}

float ToneSynth::next_sample() {
    const double dt = cycles_per_sample_;
    if (gain_ < target_gain_) gain_ = std::min(target_gain_, gain_ + gain_step_);
    if (gain_ > target_gain_) gain_ = std::max(target_gain_, gain_ - gain_step_);
    double half = phase_ + 0.5;
    if (half >= 1.0) half -= 1.0;
    const double wave = (phase_ < 0.5 ? 1.0 : -1.0) + poly_blep(phase_, dt) - poly_blep(half, dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(wave) * amplitude * gain_;
}

// How many samples from the current phase on lie wholly between two edges' smoothed samples, where the wave
// is a plain level; 0 when the current one is near an edge.
int ToneSynth::level_run(int most) const {
    const double dt = cycles_per_sample_;
    const double low = phase_ < 0.5 ? dt : 0.5 + dt;
    const double high = (phase_ < 0.5 ? 0.5 - dt : 1.0 - dt) - run_margin;
    if (phase_ < low + run_margin || phase_ > high) return 0;
    return static_cast<int>(std::min<double>((high - phase_) / dt + 1.0, most));
}

// Between its edges a steady tone is one level: such runs are filled at once, the phase advanced as sample by
// sample, so that the wave is the same to the bit.
void ToneSynth::render(float* out, int count) {
    if (gain_ == 0.0F && target_gain_ == 0.0F) {
        std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(count));
        return;
    }
    int i = 0;
    while (i < count) {
        const int run = gain_ == target_gain_ ? level_run(count - i) : 0;
        if (run == 0) {
            out[i++] = next_sample();
            continue;
        }
        const float level = static_cast<float>(phase_ < 0.5 ? 1.0 : -1.0) * amplitude * gain_;
        std::fill(out + i, out + i + run, level);
        for (int k = 0; k < run; ++k) phase_ += cycles_per_sample_;
        i += run;
    }
}

}  // namespace zyr
