// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole tour of the lesson on scripted keys: every topic, every page at each of its pauses and finished,
// the exercise worked once, the test's questions answered, then the end screen. The booklet prints it.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/headless/replay.h"

namespace zyr {

// One picture of the tour: its keys are typed, then the picture is taken at the program's next wait for a
// key.
struct TourStop {
    std::string_view topic;
    std::string_view step;
    std::string_view keys;
};

std::span<const TourStop> tour_stops();
// The shot of stop index, and of the end screen (taken during the farewell tune).
std::string tour_shot_name(std::size_t index);
inline constexpr std::string_view tour_end_shot = "end";
inline constexpr std::string_view tour_end_topic = "Koniec";
inline constexpr std::string_view tour_end_step = "Koniec programu";

// The numbers the tour types into the exercise's fields, and the pupil's own result it types.
struct TourExercise {
    std::string_view water_kg;
    std::string_view water_celsius;
    std::string_view copper_kg;
    std::string_view pupil_celsius;
};
inline constexpr TourExercise tour_exercise{"1", "20", "1", "25"};

// Every stop's keys and its shot:NAME, ending with Esc on the main menu.
std::string tour_script();

// Runs program along the tour; the sink takes each stop's shot by tour_shot_name and the end screen's last.
// language: as ReplayOptions::language.
ReplayEnd run_tour(const std::function<void()>& program, ReplaySink& sink,
                   std::string_view language = lesson_language);

}  // namespace zyr
