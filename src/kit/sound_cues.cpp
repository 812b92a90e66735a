// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/screen_kit.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace zyr {

void page_chime() {
    for (int beat = 0; beat < 50; ++beat) {
        sound(800);
        delay(80);
        nosound();
        delay(80);
    }
}

void farewell_tune() {
    for (int gap_ms = 300; gap_ms >= 1; --gap_ms) {
        sound(200);
        delay(40);
        nosound();
        delay(gap_ms);
    }
}

void error_beep() {
    platform().host.on_sound_cue(SoundCue::error_beep);
    // No pause between the two halves: they sound as one tone.
    sound(150);
    delay(500);
    nosound();
    sound(150);
    delay(500);
    nosound();
}

}  // namespace zyr
