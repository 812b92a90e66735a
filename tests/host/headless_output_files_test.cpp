// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's WAV file: written as it goes, its header fixed at the end, never past its size limit;
// and the files that take their name only when whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/output_files.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace zyr {
namespace {

namespace fs = std::filesystem;

using zyr::testing::file_bytes;
using zyr::testing::u32_at;

TEST(WavFile, StopsAtItsLimitWithAHeaderThatSaysSo) {
    const fs::path path = fs::temp_directory_path() / ("zyr-wav-" + std::to_string(getpid()) + ".wav");
    WavFile wav(path.string(), 44100, 11);  // an odd limit keeps whole samples: 5 of them
    const std::vector<std::int16_t> block{1, -2, 0x1234};
    EXPECT_TRUE(wav.write(block));
    EXPECT_FALSE(wav.write(block)) << "only two more samples fit";
    EXPECT_FALSE(wav.write(block));
    EXPECT_EQ(wav.data_bytes(), 10u);
    wav.close();

    const std::string bytes = file_bytes(path);
    fs::remove(path);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32_at(bytes, 4), 36u + 10u);
    EXPECT_EQ(u32_at(bytes, 24), 44100u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32_at(bytes, 40), 10u);
    EXPECT_EQ(bytes.substr(44), std::string("\x01\x00\xFE\xFF\x34\x12\x01\x00\xFE\xFF", 10));

    // The real limit leaves the RIFF size, 36 bytes more, within 32 bits.
    EXPECT_LE(WavFile::wav_data_limit + 36, 0xFFFFFFFFULL);
    EXPECT_GT(WavFile::wav_data_limit + 36 + 2, 0xFFFFFFFFULL);
}

// Writes block as a WAV file at path on a disk that takes disk_bytes: the message of the failure.
std::string write_on_a_full_disk(const fs::path& path, const std::vector<std::int16_t>& block,
                                 rlim_t disk_bytes) {
    const testing::FileSizeLimit full(disk_bytes);
    try {
        WavFile wav(path.string(), 44100);
        wav.write(block);
        wav.close();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// After a failed write the file's header says what reached it; a file too short for its header goes.
TEST(WavFile, AFullDiskLeavesAHeaderThatMatchesTheFileOrNoFile) {
    const fs::path path = fs::temp_directory_path() / ("zyr-wav-full-" + std::to_string(getpid()) + ".wav");
    std::vector<std::int16_t> block(20000);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::int16_t>(i * 7);
    struct Case {
        rlim_t disk_bytes;
        const char* says;
    };
    // 1000 bytes: 44 of header and 478 whole samples, 10 ms at 44 100 Hz.
    for (const Case& c : {Case{1000, "(File too large); its header says the 10 ms of sound that reached it"},
                          Case{20, "(File too large); the file is removed"}}) {
        const std::string message = write_on_a_full_disk(path, block, c.disk_bytes);
        EXPECT_NE(message.find(c.says), std::string::npos) << c.disk_bytes << " bytes: " << message;
        if (c.disk_bytes < 44) {
            EXPECT_FALSE(fs::exists(path)) << "a file without its whole header is left";
            continue;
        }
        const std::string bytes = file_bytes(path);
        fs::remove(path);
        ASSERT_EQ(bytes.size(), 44u + 956u);
        EXPECT_EQ(u32_at(bytes, 4), 36u + 956u);
        EXPECT_EQ(u32_at(bytes, 40), 956u);
        EXPECT_EQ(bytes.substr(44, 6), std::string("\x00\x00\x07\x00\x0E\x00", 6)) << "the first samples";
    }
}

TEST(WavFile, WrittenOverALongerFileKeepsNothingOfIt) {
    const std::string id = std::to_string(getpid());
    const fs::path fresh = fs::temp_directory_path() / ("zyr-wav-fresh-" + id + ".wav");
    const fs::path over = fs::temp_directory_path() / ("zyr-wav-over-" + id + ".wav");
    std::ofstream(over, std::ios::binary) << std::string(1000, 'x');
    for (const fs::path& path : {fresh, over}) {
        WavFile wav(path.string(), 44100);
        EXPECT_TRUE(wav.write(std::vector<std::int16_t>{1, -2, 0x1234}));
        wav.close();
    }
    EXPECT_EQ(file_bytes(fresh).size(), 44u + 6u);
    EXPECT_EQ(file_bytes(over), file_bytes(fresh)) << "the file written over holds what a new one does";
    fs::remove(fresh);
    fs::remove(over);
}

// A full disk while an old file is written over: none of the old content is taken for sound.
TEST(WavFile, AFullDiskWhileWritingOverAnOldFileKeepsNoneOfIt) {
    const fs::path path =
        fs::temp_directory_path() / ("zyr-wav-over-full-" + std::to_string(getpid()) + ".wav");
    std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
    const std::vector<std::int16_t> block(20000, 0x0101);
    const std::string message = write_on_a_full_disk(path, block, 1000);
    EXPECT_NE(message.find("its header says the"), std::string::npos) << message;
    const std::string bytes = file_bytes(path);
    fs::remove(path);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(u32_at(bytes, 40), bytes.size() - 44) << "the header says what the file holds";
    EXPECT_EQ(bytes.find('x'), std::string::npos) << "old content left in the file";
}

// The new file takes the path's name, whatever was there before, and leaves nothing else beside it; an old
// file is let go, not written over (another link to it keeps its bytes), and a symlink keeps pointing.
TEST(WholeFile, TakesThePathsNameAndLeavesNothingBeside) {
    const fs::path root = fs::temp_directory_path() / ("zyr-whole-" + std::to_string(getpid()));
    const fs::path dir = root / "out", elsewhere = root / "elsewhere";
    enum class Before { nothing, old_file, symlink };
    for (const Before before : {Before::nothing, Before::old_file, Before::symlink}) {
        fs::remove_all(root);
        fs::create_directories(dir);
        fs::create_directories(elsewhere);
        const fs::path path = dir / "shot.png", old_link = elsewhere / "old.png";
        fs::path written = path;
        if (before == Before::old_file) {
            std::ofstream(path) << "old picture";
            fs::create_hard_link(path, old_link);
        } else if (before == Before::symlink) {
            written = elsewhere / "target.png";
            std::ofstream(written) << "old target";
            fs::create_symlink(written, path);
        }
        const std::string fresh = "new picture, longer than the old";
        ASSERT_TRUE(write_whole_file({reinterpret_cast<const std::uint8_t*>(fresh.data()), fresh.size()},
                                     path.string()));
        const auto what = static_cast<int>(before);
        EXPECT_EQ(file_bytes(written), fresh) << what;
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"shot.png"}) << what;
        if (before == Before::old_file) {
            EXPECT_EQ(file_bytes(old_link), "old picture") << "the old file was written over in place";
            EXPECT_EQ(fs::hard_link_count(old_link), 1u) << "the old file keeps a second name";
        }
        if (before == Before::symlink) {
            EXPECT_TRUE(fs::is_symlink(path));
        }
    }
    fs::remove_all(root);
}

// Where a hole reaches: the data after from, or the end.
off_t data_after(int fd, off_t from) {
    const off_t at = lseek(fd, from, SEEK_DATA);
    return at < 0 ? lseek(fd, 0, SEEK_END) : at;
}

// Long silences are holes, read as zeros like the rest: the file holds the bytes a plain write gives,
// old bytes punched out where it is written over, the last page written so that the file's size is whole.
TEST(WavFile, LongSilencesAreHolesThatReadAsZeros) {
    const fs::path path = fs::temp_directory_path() / ("zyr-wav-holes-" + std::to_string(getpid()) + ".wav");
    {  // Holes are seen where the system keeps them and says so.
        std::ofstream(path) << "x";
        fs::resize_file(path, 1 << 20);
        const int fd = open(path.c_str(), O_RDONLY);
        const bool holes = lseek(fd, 0, SEEK_HOLE) < (1 << 20);
        close(fd);
        if (!holes) GTEST_SKIP() << "no holes in files here";
    }
    // Samples: sound, 200 KB of silence, sound, 20 KB of silence (too short for a hole), sound, then 100 KB
    // of silence to the end of a page, where the speaker's blocks end; given in two writes that part within
    // the first silence.
    struct Run {
        std::size_t samples;
        std::int16_t level;
    };
    const std::vector<Run> runs{{1000, 0x0101}, {100000, 0}, {1000, -8000},
                                {10000, 0},     {501, 8000}, {51317, 0}};
    std::vector<std::int16_t> samples;
    std::vector<std::size_t> starts;  // of each run, in bytes of the file
    for (const Run& r : runs) {
        starts.push_back(44 + 2 * samples.size());
        samples.insert(samples.end(), r.samples, r.level);
    }
    ASSERT_EQ((44 + 2 * samples.size()) % 4096, 0u);
    std::string expected(44, '\0');
    expected.append(reinterpret_cast<const char*>(samples.data()), 2 * samples.size());
    const auto span = std::span<const std::int16_t>(samples);
    for (const std::size_t old_bytes : {std::size_t{0}, std::size_t{400000}}) {
        fs::remove(path);
        if (old_bytes > 0) std::ofstream(path) << std::string(old_bytes, 'x');
        {
            WavFile wav(path.string(), 44100);
            wav.write(span.first(1500));
            wav.write(span.subspan(1500));
            wav.close();
        }
        const std::string bytes = file_bytes(path);
        ASSERT_EQ(bytes.size(), expected.size()) << old_bytes;
        EXPECT_TRUE(bytes.substr(44) == expected.substr(44))
            << "other samples over an old file of " << old_bytes;
        const int fd = open(path.c_str(), O_RDONLY);
        const auto page_after = [](std::size_t at) { return static_cast<off_t>((at + 4095) / 4096 * 4096); };
        EXPECT_GE(data_after(fd, page_after(starts[1])), static_cast<off_t>(starts[2]) - 4096)
            << "the long silence is not a hole, over an old file of " << old_bytes;
        EXPECT_GE(lseek(fd, page_after(starts[3]), SEEK_HOLE), static_cast<off_t>(starts[4]))
            << "a short silence is left as a hole";
        const off_t last_page = static_cast<off_t>(bytes.size() - 1) / 4096 * 4096;
        EXPECT_EQ(data_after(fd, page_after(starts[5])), last_page)
            << "the silence at the end is not a hole up to the last page";
        close(fd);
    }
    fs::remove(path);
}

TEST(WavFile, AFileThatCannotBeWrittenThrows) {
    EXPECT_THROW(WavFile("/nonexistent/dir/x.wav", 44100), std::runtime_error);
    EXPECT_THROW(LogFile("/nonexistent/dir/x.log"), std::runtime_error);
}

}  // namespace
}  // namespace zyr
