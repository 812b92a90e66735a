// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/tour.h"

#include <array>
#include <cstdio>

namespace zyr {

namespace {

// Keys as script tokens; the exercise types its numbers as quoted texts, the test answers 1 everywhere.
constexpr std::array stops = {
    TourStop{"Początek", "Ekran tytułowy", ""},
    TourStop{"Początek", "Menu główne", "Enter"},
    TourStop{"Ciepło", "Ciepło, pauza 1 z 1", "F1"},
    TourStop{"Ciepło", "Ciepło, cała strona", "Enter"},
    TourStop{"Temperatura", "Temperatura i termometr, pauza 1 z 5", "Esc F2"},
    TourStop{"Temperatura", "Temperatura i termometr, pauza 2 z 5", "Enter"},
    TourStop{"Temperatura", "Temperatura i termometr, pauza 3 z 5", "Enter"},
    TourStop{"Temperatura", "Temperatura i termometr, pauza 4 z 5", "Enter"},
    TourStop{"Temperatura", "Temperatura i termometr, pauza 5 z 5", "Enter"},
    TourStop{"Temperatura", "Temperatura i termometr, cała strona", "Enter"},
    TourStop{"Temperatura", "Menu skal temperatury", "PgUp"},
    TourStop{"Temperatura", "Skala Celsjusza, pauza 1 z 1", "F1"},
    TourStop{"Temperatura", "Skala Celsjusza, cała strona", "Enter"},
    TourStop{"Temperatura", "Skala Kelvina, pauza 1 z 2", "Esc F2"},
    TourStop{"Temperatura", "Skala Kelvina, pauza 2 z 2", "Enter"},
    TourStop{"Temperatura", "Skala Kelvina, cała strona", "Enter"},
    TourStop{"Temperatura", "Skala Fahrenheita, pauza 1 z 2", "Esc F3"},
    TourStop{"Temperatura", "Skala Fahrenheita, pauza 2 z 2", "Enter"},
    TourStop{"Temperatura", "Skala Fahrenheita, cała strona", "Enter"},
    TourStop{"Masa", "Masa i ciężar ciała, pauza 1 z 1", "Esc Esc F3"},
    TourStop{"Masa", "Masa i ciężar ciała, cała strona", "Enter"},
    TourStop{"Ciepło właściwe", "Ciepło właściwe", "Esc F4"},
    TourStop{"Ciepło właściwe", "Tabela ciepła właściwego", "PgUp"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 1 z 9", "Esc F5"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 2 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 3 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 4 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 5 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 6 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 7 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 8 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, pauza 9 z 9", "Enter"},
    TourStop{"Ciepło topnienia", "Topnienie, cała strona", "Enter"},
    TourStop{"Ciepło topnienia", "Tabela topnienia", "PgUp"},
    TourStop{"Ciepło parowania", "Parowanie i wrzenie, pauza 1 z 4", "Esc F6"},
    TourStop{"Ciepło parowania", "Parowanie i wrzenie, pauza 2 z 4", "Enter"},
    TourStop{"Ciepło parowania", "Parowanie i wrzenie, pauza 3 z 4", "Enter"},
    TourStop{"Ciepło parowania", "Parowanie i wrzenie, pauza 4 z 4", "Enter"},
    TourStop{"Ciepło parowania", "Parowanie i wrzenie, cała strona", "Enter"},
    TourStop{"Ciepło parowania", "Tabela parowania", "PgUp"},
    TourStop{"Cieplny równoważnik pracy", "Cieplny równoważnik pracy, pauza 1 z 1", "Esc F7"},
    TourStop{"Cieplny równoważnik pracy", "Cieplny równoważnik pracy, cała strona", "Enter"},
    TourStop{"Zyrkonada", "Menu Zyrkonady", "Esc F8"},
    TourStop{"Zyrkonada", "Wymiana ciepła, pauza 1 z 1", "F1"},
    TourStop{"Zyrkonada", "Wymiana ciepła, cała strona", "Enter"},
    TourStop{"Zyrkonada", "Równanie bilansu cieplnego, pauza 1 z 2", "PgUp"},
    TourStop{"Zyrkonada", "Równanie bilansu cieplnego, pauza 2 z 2", "Enter"},
    TourStop{"Zyrkonada", "Równanie bilansu cieplnego, cała strona", "Enter"},
    TourStop{"Zyrkonada", "Kalorymetr, pauza 1 z 5", "PgUp"},
    TourStop{"Zyrkonada", "Kalorymetr, pauza 2 z 5", "Enter"},
    TourStop{"Zyrkonada", "Kalorymetr, pauza 3 z 5", "Enter"},
    TourStop{"Zyrkonada", "Kalorymetr, pauza 4 z 5", "Enter"},
    TourStop{"Zyrkonada", "Kalorymetr, pauza 5 z 5", "Enter"},
    TourStop{"Zyrkonada", "Kalorymetr, cała strona", "Enter"},
    TourStop{"Ćwiczenie", "Zadanie", "Esc F2"},
    TourStop{"Ćwiczenie", "Masa wody", "Enter"},
    TourStop{"Ćwiczenie", "Temperatura wody", "\"1\" Enter"},
    TourStop{"Ćwiczenie", "Masa miedzi", "\"20\" Enter"},
    TourStop{"Ćwiczenie", "Dane zadania", "\"1\" Enter"},
    TourStop{"Ćwiczenie", "Przyjęte ciepła właściwe", "Enter"},
    TourStop{"Ćwiczenie", "Wzór i pole na wynik ucznia", "Enter"},
    TourStop{"Ćwiczenie", "Wynik ucznia", "\"25\" Enter"},
    TourStop{"Ćwiczenie", "Wynik obliczony", "Enter"},
    TourStop{"Test", "Strona tytułowa testu", "Esc Esc F9"},
    TourStop{"Test", "Pytanie 1", "Esc"},
    TourStop{"Test", "Pytanie 1, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 2", "Enter"},
    TourStop{"Test", "Pytanie 2, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 3", "Enter"},
    TourStop{"Test", "Pytanie 3, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 4", "Enter"},
    TourStop{"Test", "Pytanie 4, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 5", "Enter"},
    TourStop{"Test", "Pytanie 5, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 6", "Enter"},
    TourStop{"Test", "Pytanie 6, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 7", "Enter"},
    TourStop{"Test", "Pytanie 7, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 8", "Enter"},
    TourStop{"Test", "Pytanie 8, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 9", "Enter"},
    TourStop{"Test", "Pytanie 9, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Pytanie 10", "Enter"},
    TourStop{"Test", "Pytanie 10, ocena odpowiedzi", "1 Enter"},
    TourStop{"Test", "Wynik testu", "Enter"},
    TourStop{"Test", "Menu główne po teście", "Esc"},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the life of the program, as do
// the texts its entries point to. The table's order is the order of play: a stop's position is the
// index tour_shot_name takes, and its keys count on the screen that the stop before it left.
std::span<const TourStop> tour_stops() {
    return stops;
}

// The index counts from 0 and the name from 1: index 0 gives stop_001, and the last of the 86
// stops, index 85, gives stop_086. Padding to three digits makes the names sort in tour order up
// to 999. The name comes from the position alone, so a stop put in or taken out renumbers the
// shots of those after it.
std::string tour_shot_name(std::size_t index) {
    // Room for stop_, ten digits and the closing zero; snprintf would cut a longer number short
    // rather than write past the end.
    char name[16];
    std::snprintf(name, sizeof name, "stop_%03zu", index + 1);
    return name;
}

// Builds one line for each stop, its keys and then a shot token, so the second stop gives Enter
// shot:stop_002. The name is made from the same index as in tour_stops, which lets a caller match
// each picture to its topic and step by position. Nothing is kept between calls, so each gives the
// same text.
std::string tour_script() {
    std::string script;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The keys go before the shot token so that the picture shows where they led. The 20 typed
        // as the water's temperature therefore belongs to stop 58, which shows the field after it,
        // the mass of copper. The keys are made a std::string first because + does not join a
        // string_view to a literal.
        script += std::string(stops[i].keys) + " shot:" + tour_shot_name(i) + "\n";
    }
    // The last stop ends on the main menu and this Esc leaves it. It has no shot token, since such
    // a shot is taken at a wait for a key; run_tour asks for the end screen's picture by time
    // instead.
    return script + "Esc\n";
}

// The end screen waits for no key: it is taken a moment after the closing Esc, inside the farewell tune.
ReplayEnd run_tour(const std::function<void()>& program, ReplaySink& sink, std::string_view language) {
    ReplayOptions options;
    // The whole script is fixed before the run starts, so the keys do not depend on what the
    // program shows on its way.
    options.script = tour_script();
    options.language = language;
    // This name cannot clash with a stop's, as those begin with stop_.
    options.shot_after_last_step = TimedShot{1, std::string(tour_end_shot)};
    // The options live until run_replay returns, and its result goes to the caller unchanged.
    // Nothing is caught here, so an exception that leaves the replay reaches the caller too.
    return run_replay(options, program, sink);
}

}  // namespace zyr
