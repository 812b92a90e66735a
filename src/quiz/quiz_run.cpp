// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_run.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "kit/graphics_start.h"
#include "kit/screen_kit.h"
#include "kit/settings.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "quiz/question_bank.h"

namespace zyr {

// Gives a reference into the platform's program state, so what test_question stores is what
// test_result adds up. Nothing here clears the array; a new run replaces the old scores one
// question at a time.
std::array<double, 10>& points() {
    return platform().program.points;
}

namespace {

// The verdict names the correct option, indexed by its number less one.
constexpr std::array<std::string_view, 3> wrong_answer_verdicts = {
    " Odpowiedz bledna. Nalezalo wybrac odpowiedz nr 1 !!! - wcisnij ENTER ",
    " Odpowiedz bledna. Nalezalo wybrac odpowiedz nr 2 !!! - wcisnij ENTER ",
    " Odpowiedz bledna. Nalezalo wybrac odpowiedz nr 3 !!! - wcisnij ENTER ",
};

bool is_option_key(std::uint8_t ch) {
    return ch == '1' || ch == '2' || ch == '3';
}

// A real count as a whole number right-aligned in two characters.
std::string two_digits(double count) {
    // The width of 2 keeps the result column straight: 7 becomes " 7" and 10 stays "10".
    char text[32];
    std::snprintf(text, sizeof text, "%2.0f", count);
    return text;
}

// Asks until the typed line begins with 1, 2 or 3, and gives that character.
std::uint8_t read_answer() {
    for (;;) {
        // Each pass starts on row 24, because the line written just before stood on row 23.
        // Deleting row 24 removes the echo of a rejected answer before the next one is typed
        // there.
        delline();
        gotoxy(40, 24);
        const std::uint8_t answer = read_char();
        // Takes the rest of the typed line, so "12" counts as answer 1 and the 2 does not reach
        // the next prompt.
        read_line();
        if (is_option_key(answer)) return answer;
        textbackground(RED);
        gotoxy(4, 23);
        write_line(" Wybrales zly klawisz. Musisz wybrac klawisz [1] lub [2] lub [3] ");
        textbackground(BLACK);
    }
}

}  // namespace

int variant_draw() {
    randomize();
    return random(4);
}

void test_intro() {
    setcolor(RED);
    rectangle(15, 15, 610, 440);
    setfillstyle(XHATCH_FILL, RED);
    // The fill stops only at red, so the yellow frame and the texts have to be drawn after it.
    floodfill(32, 55, RED);
    setcolor(YELLOW);
    rectangle(23, 23, 602, 432);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 7);
    outtextxy(150, 155, "T  E  S  T       ");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    setcolor(WHITE);
    outtextxy(135, 300, "w celu kontynuacji wcisnij  < ESC >");
    key_loop({key_esc});
    page_chime();
}

void test_question(int n) {
    const QuestionVariant& shown = bank_variant(n, variant_for_draw(variant_draw()));
    textbackground(BLACK);
    gotoxy(30, 7);
    write_line(" PYTANIE " + std::to_string(n));
    gotoxy(3, 9);
    write_line(padded(shown.question));
    gotoxy(3, 11);
    write_line(padded(shown.options[0]));
    gotoxy(3, 13);
    write_line(padded(shown.options[1]));
    gotoxy(3, 15);
    write_line(padded(shown.options[2]));
    gotoxy(4, 23);
    write_line("                       wybierz 1 lub 2 lub 3                          ");

    const std::uint8_t answer = read_answer();
    gotoxy(40, 24);  // the answer's line end left the cursor on row 25, below the echo
    delline();
    // correct_option depends on n alone, so every variant of a question must have its right answer
    // under the same number. That number must be 1 to 3, as it also picks the verdict below:
    // option 2 matches the character '2' and uses entry 1.
    if (answer == '0' + correct_option(n)) {
        textbackground(BLUE);
        gotoxy(4, 23);
        write_line("             Odpowiedz poprawna !!! - wcisnij ENTER               ");
        textbackground(BLACK);
        points()[n - 1] = 1;
    } else {
        textbackground(MAGENTA);
        gotoxy(4, 23);
        write_line(wrong_answer_verdicts[correct_option(n) - 1]);
        textbackground(BLACK);
        points()[n - 1] = 0;
    }
    gotoxy(40, 24);
    read_line();
}

void test_result() {
    textbackground(BLUE);
    clrscr();
    double total = 0;
    for (double point : points()) total += point;

    gotoxy(5, 5);
    textbackground(MAGENTA);
    // The scores are whole, so 9 and 10 earn the top verdict, 6 to 8 the middle one, and 5 or less
    // the lowest.
    if (total >= 9) {
        write("Gratulacje, wynik bardzo dobry");
    } else if (total > 5) {
        write("Wynik sredni");
    } else {
        write("Slabo");
    }
    textbackground(BLUE);
    const double wrong = 10 - total;

    gotoxy(5, 12);
    write("           ilosc zadanych pytan ..............= 10");
    gotoxy(5, 14);
    write("           ilosc odpowiedzi prawidliwych......= " + two_digits(total));
    gotoxy(5, 16);
    write("           ilosc odpowiedzi nieprawidlowych...= " + two_digits(wrong));
    gotoxy(5, 18);
    write("           ilosc uzyskanych punktow...........= " + two_digits(total));

    textbackground(RED);
    gotoxy(30, 22);
    write(" Wcisnij  -  ESC ");
    while (read_key() != key_esc) {
    }
}

// The intro and the menu need graphics mode while the questions and the result use the text
// console, hence the switch after the intro and the new initgraph before returning. The driver is
// set to DETECT again because initgraph replaces that value with the driver it found.
screen_id test_run() {
    test_intro();
    textmode(3);
    closegraph();
    for (int n = 1; n <= 10; ++n) test_question(n);
    test_result();
    graph_driver() = DETECT;
    initgraph(graph_driver(), graph_mode(), driver_directory);
    return screen_id::main_menu;
}

}  // namespace zyr
