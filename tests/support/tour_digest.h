// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-lesson tour through a zyrkonada-replay binary with every output on, and the values
// tests/scenario/lesson_tour_outputs.txt records of its outputs: for the tour test and the as-installed test.
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "lesson_tour.h"

namespace zyr::testing {

// FNV-1a, 64 bits: enough to tell two outputs apart, and simple to compute anywhere.
inline std::uint64_t fnv1a(const void* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

inline std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The picture decoded by libpng to 8-bit RGB rows; empty if it cannot be read.
inline std::vector<std::uint8_t> png_rgb(const std::filesystem::path& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgb;
}

// "WIDTHxHEIGHT HASH" of the picture as RGB, or what went wrong.
inline std::string picture_digest(const std::filesystem::path& path) {
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = png_rgb(path, width, height);
    if (rgb.empty()) return "unreadable";
    return std::to_string(width) + "x" + std::to_string(height) + " " + hex(fnv1a(rgb.data(), rgb.size()));
}

// The samples after the 44-byte header: their count and hash.
inline std::string speaker_digest(const std::filesystem::path& path) {
    const std::string wav = file_bytes(path);
    if (wav.size() < 44) return "short";
    return std::to_string((wav.size() - 44) / 2) + " " + hex(fnv1a(wav.data() + 44, wav.size() - 44));
}

// Runs replay on the tour, a shot at every wait, with the log, the WAV and the shots in dir (made empty
// first); the status std::system gives.
inline int run_tour(const std::string& replay, const std::filesystem::path& tour,
                    const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "tour.txt") << with_shot_at_every_wait(file_bytes(tour));
    const std::string command = "'" + replay + "' --time-of-day 10:00:00.00 --script '" +
                                (dir / "tour.txt").string() + "' --log '" + (dir / "log.txt").string() +
                                "' --wav '" + (dir / "speaker.wav").string() + "' --shots '" +
                                (dir / "shots").string() + "'";
    return std::system(command.c_str());
}

// The values of the outputs run_tour left in dir, one a line as the reference holds them.
inline std::string tour_outputs_digest(const std::filesystem::path& dir) {
    const std::string log = file_bytes(dir / "log.txt");
    std::string digest = "log " + hex(fnv1a(log.data(), log.size())) + "\n";
    digest += "speaker " + speaker_digest(dir / "speaker.wav") + "\n";
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "shots"))
        shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    for (const std::filesystem::path& shot : shots)
        digest += "shot " + shot.stem().string() + " " + picture_digest(shot) + "\n";
    return digest;
}

// The reference file's comment lines and its values, apart.
struct TourReference {
    std::string comments;
    std::string values;
};
inline TourReference read_tour_reference(const std::filesystem::path& path) {
    TourReference reference;
    std::istringstream lines(file_bytes(path));
    for (std::string line; std::getline(lines, line);)
        (line.starts_with("#") ? reference.comments : reference.values) += line + "\n";
    return reference;
}

}  // namespace zyr::testing
