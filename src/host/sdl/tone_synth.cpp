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

void ToneSynth::render(float* out, int count) {
    if (gain_ == 0.0F && target_gain_ == 0.0F) {
        std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(count));
        return;
    }
    const double dt = cycles_per_sample_;
    for (int i = 0; i < count; ++i) {
        if (gain_ < target_gain_) gain_ = std::min(target_gain_, gain_ + gain_step_);
        if (gain_ > target_gain_) gain_ = std::max(target_gain_, gain_ - gain_step_);
        double half = phase_ + 0.5;
        if (half >= 1.0) half -= 1.0;
        const double wave = (phase_ < 0.5 ? 1.0 : -1.0) + poly_blep(phase_, dt) - poly_blep(half, dt);
        out[i] = static_cast<float>(wave) * amplitude * gain_;
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
    }
}

}  // namespace zyr
