// The whole-lesson tour through zyrkonada-replay with every output on: the log, the speaker's samples and every
// shot's decoded pixels must equal what the tool wrote before its writers and fills were made fast
// (lesson_tour_outputs.txt, which says how it was made).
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

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

// The tour with a shot at every wait for a key: "shot:wNNN" before each of its tokens.
std::string with_shots(const std::string& tour) {
    std::istringstream lines(tour);
    std::string script;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string token; words >> token;) {
            char name[16];
            std::snprintf(name, sizeof name, "shot:w%03d ", ++count);
            script += name + token + "\n";
        }
    }
    return script;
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
    const std::string wav = slurp(path);
    if (wav.size() < 44) return "short";
    return std::to_string((wav.size() - 44) / 2) + " " + hex(fnv1a(wav.data() + 44, wav.size() - 44));
}

TEST(ReplayTour, OutputsEqualThoseOfTheReference) {
    const fs::path dir = fs::temp_directory_path() / ("zyr-replay-tour-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "tour.txt") << with_shots(slurp(ZYR_LESSON_TOUR));
    const std::string command = std::string("'") + ZYR_REPLAY_BINARY +
                                "' --time-of-day 10:00:00.00 --script '" + (dir / "tour.txt").string() +
                                "' --log '" + (dir / "log.txt").string() + "' --wav '" +
                                (dir / "speaker.wav").string() + "' --shots '" + (dir / "shots").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const std::string log = slurp(dir / "log.txt");
    std::string digest = "log " + hex(fnv1a(log.data(), log.size())) + "\n";
    digest += "speaker " + speaker_digest(dir / "speaker.wav") + "\n";
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    for (const fs::path& shot : shots)
        digest += "shot " + shot.stem().string() + " " + picture_digest(shot) + "\n";

    std::string expected;
    std::istringstream reference(slurp(ZYR_LESSON_TOUR_OUTPUTS));
    for (std::string line; std::getline(reference, line);)
        if (!line.empty() && line[0] != '#') expected += line + "\n";
    EXPECT_EQ(digest, expected) << "outputs in " << dir;
    if (digest == expected) fs::remove_all(dir);
}

}  // namespace
