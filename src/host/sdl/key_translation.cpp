#include "host/sdl/key_translation.h"

#include <array>

namespace zyr {

namespace {

struct ScanKey {
    SDL_Keycode key;
    std::uint8_t scan_code;
};

// Cursor block and the keypad with Num Lock off: the same scan codes whatever the modifiers.
constexpr std::array<ScanKey, 20> cursor_keys = {{
    {SDLK_HOME, 71}, {SDLK_UP, 72},   {SDLK_PAGEUP, 73},   {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},
    {SDLK_END, 79},  {SDLK_DOWN, 80}, {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
    {SDLK_KP_7, 71}, {SDLK_KP_8, 72}, {SDLK_KP_9, 73},     {SDLK_KP_4, 75},   {SDLK_KP_6, 77},
    {SDLK_KP_1, 79}, {SDLK_KP_2, 80}, {SDLK_KP_3, 81},     {SDLK_KP_0, 82},   {SDLK_KP_PERIOD, 83},
}};

// Scan codes of F1..F12: plain, Shift, Ctrl, Alt.
struct FunctionKey {
    SDL_Keycode key;
    std::uint8_t plain, shift, ctrl, alt;
};
constexpr std::array<FunctionKey, 12> function_keys = {{
    {SDLK_F1, 59, 84, 94, 104},
    {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},
    {SDLK_F4, 62, 87, 97, 107},
    {SDLK_F5, 63, 88, 98, 108},
    {SDLK_F6, 64, 89, 99, 109},
    {SDLK_F7, 65, 90, 100, 110},
    {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},
    {SDLK_F10, 68, 93, 103, 113},
    {SDLK_F11, 133, 135, 137, 139},
    {SDLK_F12, 134, 136, 138, 140},
}};

struct ByteKey {
    SDL_Keycode key;
    std::uint8_t byte;
};
constexpr std::array<ByteKey, 5> byte_keys = {{
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_ESCAPE, 27},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
}};

constexpr TranslatedKey one_byte(std::uint8_t b) {
    return {KeyAction::bytes, 1, {b, 0}};
}
constexpr TranslatedKey scan(std::uint8_t code) {
    return {KeyAction::bytes, 2, {0, code}};
}

bool is_keypad_digit(SDL_Keycode key) {
    return (key >= SDLK_KP_1 && key <= SDLK_KP_0) || key == SDLK_KP_PERIOD;
}

std::uint8_t function_scan(const FunctionKey& f, bool shift, bool ctrl, bool alt) {
    if (alt) return f.alt;
    if (ctrl) return f.ctrl;
    return shift ? f.shift : f.plain;
}

}  // namespace

TranslatedKey translate_key(SDL_Keycode key, std::uint16_t mods) {
    const bool shift = (mods & KMOD_SHIFT) != 0;
    const bool ctrl = (mods & KMOD_CTRL) != 0;
    const bool alt = (mods & KMOD_ALT) != 0;
    // AltGr: X11 reports it as its own modifier, other systems as Ctrl+Alt; its letters come as text.
    const bool alt_gr = (mods & KMOD_MODE) != 0 || (ctrl && alt);

    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt && !alt_gr) return {KeyAction::toggle_fullscreen};
    if (key == SDLK_PAUSE && ctrl) return {KeyAction::request_break};
    for (const FunctionKey& f : function_keys)
        if (f.key == key) return scan(function_scan(f, shift, ctrl, alt));
    for (const ByteKey& b : byte_keys)
        if (b.key == key) return one_byte(b.byte);
    // With Num Lock on the keypad types digits, which arrive as text.
    if (is_keypad_digit(key) && (mods & KMOD_NUM) != 0) return {};
    for (const ScanKey& c : cursor_keys)
        if (c.key == key) return scan(c.scan_code);
    if (ctrl && !alt_gr && key >= SDLK_a && key <= SDLK_z)
        return one_byte(static_cast<std::uint8_t>(key - SDLK_a + 1));
    return {};
}

}  // namespace zyr
