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

// Unicode of code page 852 bytes 128-255.
constexpr std::array<char32_t, 128> cp852_high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE,
    0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, 0x015B, 0x00D6,
    0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D,
    0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C,
    0x2588, 0x2584, 0x0162, 0x016E, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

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

namespace {

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes give U+FFFD.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

std::string text_to_cp852(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_code_point(utf8, i);
        if (cp >= 32 && cp < 127) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        for (std::size_t b = 0; b < cp852_high.size(); ++b)
            if (cp852_high[b] == cp) out.push_back(static_cast<char>(0x80 + b));
    }
    return out;
}

}  // namespace zyr
