// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/speaker.h"

#include <array>

namespace zyr {

namespace {
// Room for the audio thread's wake-up jitter on top of one buffer.
constexpr std::int64_t jitter_margin_ns = 3'000'000;

// One buffer's playing time plus the margin: 512 samples at 48000 Hz take 10,666,666 ns, so the
// latency is 13,666,666 ns. The cast comes first because 512 * 1,000,000,000 overflows an int.
std::int64_t latency_of(int samples, int rate_hz) {
    return static_cast<std::int64_t>(samples) * 1'000'000'000 / rate_hz + jitter_margin_ns;
}
}  // namespace

// Until a stream is open the latency is reckoned from the requested format. latency_ns_ is
// declared before gate_, so it already has its value when the gate takes it.
Speaker::Speaker(std::unique_ptr<AudioOutput> output)
    : output_(std::move(output)),
      latency_ns_(latency_of(buffer_samples, requested_rate_hz)),
      gate_(latency_ns_) {}

Speaker::~Speaker() {
    close();
}

void Speaker::prepare() {
    if (tried_) return;
    tried_ = true;
    audio_started_ = output_->start();
}

void Speaker::set_tone_hz(int hz, std::int64_t at_ns) {
    current_hz_ = hz;
    last_change_ns_ = at_ns;
    // Opening stays outside the lock: open_stream takes mutex_ itself and clears pending_, so the
    // change must be queued after it or it would be lost.
    if (gate_.on_tone(hz, at_ns) == DeviceAction::resume) open_stream();
    if (!open_) return;
    std::lock_guard lock(mutex_);
    pending_.push_back({at_ns, hz});
}

void Speaker::release_if_idle(std::int64_t now_ns) {
    if (gate_.on_tick(now_ns) == DeviceAction::pause) close_stream();
}

ToneStart Speaker::last_tone_start() const {
    return {start_stamp_ns_.load(), start_produced_ns_.load()};
}

// A fresh stream each time: the synth starts silent and the stream clock anchors on the first callback.
void Speaker::open_stream() {
    if (!audio_started_ || open_) return;
    const std::optional<StreamFormat> got =
        output_->open({requested_rate_hz, buffer_samples}, &Speaker::fill_stream, this);
    if (!got) {
        // Not asked again for every tone: a failing open can take milliseconds.
        output_->stop();
        // As tried_ stays set, prepare will not start audio again: the speaker is silent from here
        // on, and close does not stop the system a second time.
        audio_started_ = false;
        return;
    }
    open_ = true;
    sample_rate_hz_ = got->rate_hz;
    latency_ns_ = latency_of(got->buffer_samples, got->rate_hz);
    // The device may grant another rate or buffer size than asked for, so the gate has to follow
    // the new latency.
    gate_.set_latency_ns(latency_ns_);
    synth_.emplace(sample_rate_hz_);
    stream_clock_.emplace(sample_rate_hz_, latency_ns_);
    sounding_ = false;
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }
    // Playing starts last, since fill uses synth_ and stream_clock_ without checking that they
    // exist.
    output_->play();
}

void Speaker::close_stream() {
    if (!open_) return;
    output_->close();
    open_ = false;
}

// Lets the last change, and the ramp down to silence, reach the stream before it goes.
void Speaker::close() {
    if (open_) {
        if (current_hz_ != 0) set_tone_hz(0, output_->now_ns());
        const std::int64_t played_ns =
            last_change_ns_ + latency_ns_ + static_cast<std::int64_t>((ToneSynth::ramp_ms + 2) * 1'000'000);
        const std::int64_t wait_ns = played_ns - output_->now_ns();
        // Rounded up to a whole millisecond: at a latency of 13,666,666 ns plus 4,000,000 ns for
        // the ramp, a change stamped just now waits 18 ms.
        if (wait_ns > 0) output_->wait_ms(static_cast<int>(wait_ns / 1'000'000 + 1));
        close_stream();
    }
    if (audio_started_) output_->stop();
    audio_started_ = false;
}

void Speaker::fill_stream(void* self, float* out, int count, std::int64_t callback_ns) {
    static_cast<Speaker*>(self)->fill(out, count, callback_ns);
}

void Speaker::fill(float* out, int count, std::int64_t callback_ns) {
    stream_clock_->begin_buffer(callback_ns, count);
    std::array<ToneChange, 64> due{};
    std::size_t due_count = 0;
    {
        std::lock_guard lock(mutex_);
        // A change stamped exactly at the buffer's end belongs to the next buffer. Changes beyond
        // the 64 that fit also stay queued, and are then played late, at the start of a later
        // buffer.
        while (!pending_.empty() && pending_.front().at_ns < stream_clock_->end_ns() &&
               due_count < due.size()) {
            due[due_count++] = pending_.front();
            pending_.pop_front();
        }
    }
    for (std::size_t i = 0; i < due_count; ++i) {
        // Only a tone that follows silence counts as a start: 0 to 440 Hz does, 440 to 880 Hz does
        // not.
        const bool starts = due[i].hz > 0 && !sounding_;
        sounding_ = due[i].hz > 0;
        if (!starts) continue;
        const int offset = stream_clock_->offset_of(due[i].at_ns, count);
        start_stamp_ns_ = due[i].at_ns;
        start_produced_ns_ =
            callback_ns + static_cast<std::int64_t>(offset) * 1'000'000'000 / sample_rate_hz_;
    }
    render_buffer(*synth_, *stream_clock_, due.data(), due_count, out, count);
}

}  // namespace zyr
