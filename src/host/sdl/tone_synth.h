// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's square wave: band-limited edges (PolyBLEP) and a short gain ramp when a tone starts or stops.
#pragma once

namespace zyr {

class ToneSynth {
  public:
    explicit ToneSynth(int sample_rate_hz);

    void set_tone_hz(int hz);  // 0 is silence
    void render(float* out, int count);

    static constexpr float amplitude = 0.25F;
    static constexpr double ramp_ms = 2.0;

  private:
    float next_sample();
    int level_run(int most) const;

    double sample_rate_hz_;
    double phase_ = 0.0;  // position in the cycle, 0..1
    double cycles_per_sample_ = 0.0;
    float gain_ = 0.0F;
    float target_gain_ = 0.0F;
    float gain_step_;
};

}  // namespace zyr
