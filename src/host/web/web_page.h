// The page's side of the web host (web_page.js): waits, the canvas, the speaker, the end message.
#pragma once

#include <cstdint>

extern "C" {

// Suspends the program for up to ms milliseconds; a key or a resize ends the wait early.
void zyr_web_wait_ms(int ms);
// Ends the current wait soon after the event being handled.
void zyr_web_wake();
double zyr_web_now_ms();

int zyr_web_has_canvas();
// Shows width x height RGBA pixels on the canvas.
void zyr_web_present(const std::uint32_t* rgba, int width, int height);
// The page's size, and the canvas's shown size, in device pixels.
int zyr_web_page_width_px();
int zyr_web_page_height_px();
void zyr_web_place_canvas(int width_px, int height_px);
void zyr_web_toggle_fullscreen();

// A tone change (0 is silence) stamped with the program's clock; silent until the first key or click.
void zyr_web_tone(int hz, double at_ms);
void zyr_web_show_end(int exit_code);
}
