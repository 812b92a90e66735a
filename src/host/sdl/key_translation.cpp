// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/key_translation.h"

#include <array>

namespace zyr {

namespace {

// One row of the table below, searched by key code; several SDL keys may share one PcKey.
struct SdlPcKey {
    SDL_Keycode key;
    PcKey pc;
};

// The keypad with Num Lock off acts as the cursor block.
constexpr std::array<SdlPcKey, 36> pc_keys = {{
    {SDLK_F1, PcKey::f1},
    {SDLK_F2, PcKey::f2},
    {SDLK_F3, PcKey::f3},
    {SDLK_F4, PcKey::f4},
    {SDLK_F5, PcKey::f5},
    {SDLK_F6, PcKey::f6},
    {SDLK_F7, PcKey::f7},
    {SDLK_F8, PcKey::f8},
    {SDLK_F9, PcKey::f9},
    {SDLK_F10, PcKey::f10},
    {SDLK_F11, PcKey::f11},
    {SDLK_F12, PcKey::f12},
    {SDLK_HOME, PcKey::home},
    {SDLK_UP, PcKey::up},
    {SDLK_PAGEUP, PcKey::page_up},
    {SDLK_LEFT, PcKey::left},
    {SDLK_RIGHT, PcKey::right},
    {SDLK_END, PcKey::end},
    {SDLK_DOWN, PcKey::down},
    {SDLK_PAGEDOWN, PcKey::page_down},
    {SDLK_INSERT, PcKey::insert},
    {SDLK_DELETE, PcKey::del},
    {SDLK_KP_7, PcKey::home},
    {SDLK_KP_8, PcKey::up},
    {SDLK_KP_9, PcKey::page_up},
    {SDLK_KP_4, PcKey::left},
    {SDLK_KP_6, PcKey::right},
    {SDLK_KP_1, PcKey::end},
    {SDLK_KP_2, PcKey::down},
    {SDLK_KP_3, PcKey::page_down},
    {SDLK_KP_0, PcKey::insert},
    {SDLK_KP_PERIOD, PcKey::del},
    {SDLK_RETURN, PcKey::enter},
    {SDLK_ESCAPE, PcKey::escape},
    {SDLK_BACKSPACE, PcKey::backspace},
    {SDLK_TAB, PcKey::tab},
}};

// SDL numbers the keypad digits 1 to 9 and then 0, so 0 is the upper end of the range.
bool is_keypad_digit(SDL_Keycode key) {
    return (key >= SDLK_KP_1 && key <= SDLK_KP_0) || key == SDLK_KP_PERIOD;
}

// SDL's masks cover the left and right key of each kind, so either one counts.
KeyModifiers modifiers(std::uint16_t mods) {
    KeyModifiers held = KeyModifiers::none;
    if ((mods & KMOD_SHIFT) != 0) held = held | KeyModifiers::shift;
    if ((mods & KMOD_CTRL) != 0) held = held | KeyModifiers::ctrl;
    if ((mods & KMOD_ALT) != 0) held = held | KeyModifiers::alt;
    return held;
}

}  // namespace

TranslatedKey translate_key(SDL_Keycode key, std::uint16_t mods) {
    const bool ctrl = (mods & KMOD_CTRL) != 0;
    const bool alt = (mods & KMOD_ALT) != 0;
    // AltGr: X11 reports it as its own modifier, other systems as Ctrl+Alt; its letters come as text.
    const bool alt_gr = (mods & KMOD_MODE) != 0 || (ctrl && alt);

    // Has to come before keypad Enter is folded into Return and the table is searched, or
    // Alt+Enter would be sent on as an ordinary key. AltGr is kept out because it may be reported
    // with Alt set.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt && !alt_gr) return {KeyAction::toggle_fullscreen};
    if (key == SDLK_PAUSE && ctrl) return {KeyAction::request_break};
    if (key == SDLK_KP_ENTER) key = SDLK_RETURN;
    // With Num Lock on the keypad types digits, which arrive as text.
    if (is_keypad_digit(key) && (mods & KMOD_NUM) != 0) return {};
    // Keypad digits get this far only with Num Lock off, and then match their cursor keys.
    for (const SdlPcKey& k : pc_keys)
        if (k.key == key) return pc_key_bytes(k.pc, modifiers(mods));
    // SDL's letter codes are the lower-case ASCII ones, with or without Shift, so Ctrl+Shift+C
    // also passes 'c'. AltGr reported as Ctrl+Alt must not land here, or its letter would arrive
    // twice, once as a control byte and once as text.
    if (ctrl && !alt_gr && key >= SDLK_a && key <= SDLK_z)
        return ctrl_letter_bytes(static_cast<char32_t>(key));
    // Nothing for the queue: plain characters come with SDL's text event.
    return {};
}

}  // namespace zyr
