// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// SMALL_FONT's own strokes on a coarse grid, drawn in the advances of roman simplex (rowmans.jhf): letters 3
// to 10 pixels high stay legible when every end point lands on a whole pixel.
#pragma once

#include <array>
#include <string_view>

namespace zyr {

// A glyph is polylines separated by blanks; each point is two digits "xy": x from the ink's left column, y
// down from the capitals' top (0), with the x-height at 2, the baseline at 6 and the descenders' end at 8.
inline constexpr int grid_baseline = 6;

// clang-format off
inline constexpr std::array<std::string_view, 95> small_glyphs{{
    "",                                          // space
    "0004 06",                                   // !
    "0001 2021",                                 // "
    "1115 3135 0242 0444",                       // #
    "4111021333443505 2026",                     // $
    "0640 0010110100 3545463635",                // %
    "4612112031320405162644",                    // &
    "0002",                                      // '
    "20111526",                                  // (
    "00111506",                                  // )
    "2024 0143 4103",                            // *
    "2125 0343",                                 // +
    "151607",                                    // ,
    "0343",                                      // -
    "0506 1516 0515 0616 0516",                  // .
    "0640",                                      // /
    "102031352616050110 2214",                   // 0
    "022026",                                    // 1
    "01103041420646",                            // 2
    "01103041423323 334445361605",               // 3
    "36300444",                                  // 4
    "400002324345361605",                        // 5
    "30200205163645443303",                      // 6
    "0040411416",                                // 7
    "103041423313020110 1304051636454433",       // 8
    "16264441301001021343",                      // 9
    "03 06",                                     // :
    "13 151607",                                 // ;
    "410345",                                    // <
    "0242 0444",                                 // =
    "014305",                                    // >
    "0110304142332324 26",                       // ?
    "5451401001051656 4222244442 4454",          // @
    "060110304146 0343",                         // A
    "06002031322303 233344453606",               // B
    "4130100105163645",                          // C
    "00063645413000",                            // D
    "40000646 0333",                             // E
    "400006 0333",                               // F
    "41301001051636454323",                      // G
    "0006 4046 0343",                            // H
    "0020 1016 0626",                            // I
    "203035261605",                              // J
    "0006 4004 1346",                            // K
    "000636",                                    // L
    "0600224046 2223",                           // M
    "0600 0145 4046",                            // N
    "103041453616050110",                        // O
    "06003041423303",                            // P
    "103041453616050110 2446",                   // Q
    "06003041423303 2346",                       // R
    "413010010213334445361605",                  // S
    "0040 2026",                                 // T
    "000516364540",                              // U
    "0003264340",                                // V
    "00051625364540 2523",                       // W
    "00014546 40410506",                         // X
    "0001234140 2326",                           // Y
    "004041050646",                              // Z
    "20000626",                                  // [
    "0026",                                      // backslash
    "00202606",                                  // ]
    "022042",                                    // ^
    "0747",                                      // _
    "0011",                                      // `
    "12324346 4414051646",                       // a
    "00063645433202",                            // b
    "4332120305163645",                          // c
    "40461605031242",                            // d
    "044443321203051646",                        // e
    "161120 0222",                               // f
    "421203051646 4247381807",                   // g
    "0006 0312324346",                           // h
    "00 0206",                                   // i
    "10 121808",                                 // j
    "0006 3205 1436",                            // k
    "000516",                                    // l
    "060312223336 3342526366",                   // m
    "060312324346",                              // n
    "123243453616050312",                        // o
    "08023243453606",                            // p
    "48421203051646",                            // q
    "0206 042232",                               // r
    "3212031424352606",                          // s
    "111526 0222",                               // t
    "0205163645 4246",                           // u
    "0204264442",                                // v
    "0205162524 3435465552",                     // w
    "022446 422406",                             // x
    "02051636 32372808",                         // y
    "02323223050636",                            // z
    "20111203141526",                            // {
    "0008",                                      // |
    "00111223141506",                            // }
    "03123443",                                  // ~
}};
// clang-format on

// Every point two digits, x within 0-6 and y within 0-8, polylines one blank apart.
constexpr bool well_formed(std::string_view glyph) {
    std::size_t i = 0;
    while (i < glyph.size()) {
        if (i + 1 >= glyph.size() || glyph[i] < '0' || glyph[i] > '6' || glyph[i + 1] < '0' ||
            glyph[i + 1] > '8')
            return false;
        i += 2;
        if (i < glyph.size() && glyph[i] == ' ') {
            if (++i == glyph.size() || glyph[i] == ' ') return false;
        }
    }
    return true;
}
constexpr bool all_well_formed() {
    for (std::string_view g : small_glyphs)
        if (!well_formed(g)) return false;
    return true;
}
static_assert(all_well_formed());

// The glyph for code (32-126), empty for any other byte.
constexpr std::string_view small_glyph(unsigned char code) {
    return code >= 32 && code <= 126 ? small_glyphs[code - 32] : std::string_view{};
}

// A glyph with strokes of its own at one size, where its usual ones lose their shape on so few pixels.
struct SizedGlyph {
    int size;
    unsigned char code;
    std::string_view strokes;
};
// At size 4 the asterisk is three pixels wide: its arms crossing the stem would close into the two bars of a
// double dagger, so the stem keeps only its ends.
inline constexpr SizedGlyph sized_glyphs[] = {{4, '*', "2020 2424 0143 4103"}};
static_assert(well_formed(sized_glyphs[0].strokes));

constexpr std::string_view small_glyph(unsigned char code, int size) {
    for (const SizedGlyph& g : sized_glyphs)
        if (g.size == size && g.code == code) return g.strokes;
    return small_glyph(code);
}

}  // namespace zyr
