// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-lesson tour through zyrkonada-replay with every output on: the log, the speaker's samples and
// every shot's decoded pixels must equal the reference values (lesson_tour_outputs.txt, which says how they
// were made), so that a faster writer or fill is proven to change no byte of what the tool puts out.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: enough to tell two outputs apart, and simple to compute anywhere.
std::uint64_t fnv1a(const void* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// "WIDTHxHEIGHT HASH" of the picture as RGB, or what went wrong.
std::string picture_digest(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return "unreadable";
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return "undecodable";
    return std::to_string(image.width) + "x" + std::to_string(image.height) + " " +
           hex(fnv1a(rgb.data(), rgb.size()));
}

// The samples after the 44-byte header: their count and hash.
std::string speaker_digest(const fs::path& path) {
    const std::string wav = zyr::testing::file_bytes(path);
    if (wav.size() < 44) return "short";
    return std::to_string((wav.size() - 44) / 2) + " " + hex(fnv1a(wav.data() + 44, wav.size() - 44));
}

TEST(ReplayTour, OutputsEqualThoseOfTheReference) {
    const fs::path dir = fs::temp_directory_path() / ("zyr-replay-tour-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "tour.txt") << zyr::testing::with_shot_at_every_wait(
        zyr::testing::file_bytes(ZYR_LESSON_TOUR));
    const std::string command =
        std::string("'") + ZYR_REPLAY_BINARY + "' --time-of-day 10:00:00.00 --script '" +
        (dir / "tour.txt").string() + "' --log '" + (dir / "log.txt").string() + "' --wav '" +
        (dir / "speaker.wav").string() + "' --shots '" + (dir / "shots").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const std::string log = zyr::testing::file_bytes(dir / "log.txt");
    std::string digest = "log " + hex(fnv1a(log.data(), log.size())) + "\n";
    digest += "speaker " + speaker_digest(dir / "speaker.wav") + "\n";
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    for (const fs::path& shot : shots)
        digest += "shot " + shot.stem().string() + " " + picture_digest(shot) + "\n";

    // The reference's comment lines, then its values.
    std::string comments, expected;
    std::istringstream reference(zyr::testing::file_bytes(ZYR_LESSON_TOUR_OUTPUTS));
    for (std::string line; std::getline(reference, line);)
        (line.starts_with("#") ? comments : expected) += line + "\n";
    if (digest == expected) {
        fs::remove_all(dir);
        return;
    }
    std::ofstream(dir / "lesson_tour_outputs.txt") << comments << digest;
    ADD_FAILURE() << "the tour's outputs (in " << dir.string() << ") differ from " << ZYR_LESSON_TOUR_OUTPUTS
                  << ". Where the screens, tones or log changed on purpose, take the new values: cp "
                  << (dir / "lesson_tour_outputs.txt").string() << " " << ZYR_LESSON_TOUR_OUTPUTS;
    EXPECT_EQ(digest, expected);
}

}  // namespace
