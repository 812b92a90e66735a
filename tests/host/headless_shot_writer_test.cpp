// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's shots compressed beside the run: each file whole and in the order taken, an equal picture
// compressed once, and the log never ahead of a shot that fails; the worker pool they share with the booklet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/output_files.h"
#include "host/headless/shot_writer.h"
#include "host/headless/worker_pool.h"
#include "platform/png_writer.h"
#include "support/file_bytes.h"

namespace zyr {
namespace {

namespace fs = std::filesystem;

using zyr::testing::file_bytes;

// A small picture of one colour with a dot of another where it differs from its neighbours.
Framebuffer picture(std::uint8_t ground, int dot_x) {
    Framebuffer fb(24, 10);
    fb.fill(ground);
    fb.set({dot_x, 4}, 14);
    return fb;
}

std::string png_of(const Framebuffer& fb, const Palette& colours = palette) {
    const std::vector<std::uint8_t> bytes = encode_png(fb, colours);
    return {bytes.begin(), bytes.end()};
}

class ShotWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zyr-shot-writer-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// Tasks run in the order given, at once without threads; those not begun when dropped never run, and one
// under way is finished before the pool goes.
TEST(WorkerPool, RunsTasksInOrderDropsThoseNotBegunAndFinishesTheOneUnderWay) {
    {
        WorkerPool none(0);
        bool ran = false;
        none.run([&] { ran = true; });
        EXPECT_TRUE(ran) << "without threads a task runs at once";
    }
    std::vector<int> order;  // written by the one thread, read once it is done
    {
        WorkerPool one(1);
        std::promise<void> last;
        for (int i = 1; i <= 5; ++i) one.run([&order, i] { order.push_back(i); });
        one.run([&] { last.set_value(); });
        last.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));

    std::atomic<int> ran{0};
    {
        WorkerPool one(1);
        std::promise<void> started, go_on, after_drop;
        one.run([&] {
            started.set_value();
            go_on.get_future().wait();
        });
        for (int i = 0; i < 3; ++i) one.run([&] { ++ran; });
        started.get_future().wait();
        one.drop_waiting();
        one.run([&] { after_drop.set_value(); });  // taken again after the drop
        go_on.set_value();
        after_drop.get_future().wait();
    }
    EXPECT_EQ(ran.load(), 0) << "tasks dropped before they began ran";

    std::atomic<bool> finished{false};
    {
        WorkerPool one(1);
        std::promise<void> started;
        one.run([&] {
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
        started.get_future().wait();
    }
    EXPECT_TRUE(finished) << "the pool went before its task under way ended";
}

// Without workers each shot is written as it is taken; with them, beside the run.
constexpr int worker_counts[] = {0, 1, 3};

TEST_F(ShotWriterTest, WritesEachFileInTheOrderTakenAndCompressesAnEqualPictureOnce) {
    const Framebuffer a = picture(1, 3), b = picture(1, 20), c = picture(4, 3);
    for (const int workers : worker_counts) {
        ShotWriter shots(dir_.string(), nullptr, workers);
        // The same name three times: the last picture is the one left.
        const std::vector<std::pair<std::string, const Framebuffer*>> taken = {
            {"a1", &a}, {"same", &a}, {"b", &b},  {"a2", &a},   {"same", &b},
            {"a3", &a}, {"c", &c},    {"b2", &b}, {"same", &c},
        };
        for (const auto& [name, fb] : taken) shots.take(name, *fb, palette);
        Palette greys{};
        for (std::size_t i = 0; i < greys.size(); ++i)
            greys[i] = {std::uint8_t(i * 17), std::uint8_t(i * 17), std::uint8_t(i * 17)};
        shots.take("a in grey", a, greys);
        shots.finish();
        EXPECT_EQ(shots.compressed(), 4) << workers << " workers: a, b and c once each, and a in grey";
        EXPECT_EQ(file_bytes(path("a in grey.png")), png_of(a, greys));
        for (const char* name : {"a1", "a2", "a3"})
            EXPECT_EQ(file_bytes(path(name) + ".png"), png_of(a)) << name;
        EXPECT_EQ(file_bytes(path("b.png")), png_of(b));
        EXPECT_EQ(file_bytes(path("b2.png")), png_of(b));
        EXPECT_EQ(file_bytes(path("c.png")), png_of(c));
        EXPECT_EQ(file_bytes(path("same.png")), png_of(c)) << workers << " workers: the last taken is left";
    }
}

// The log lines after a shot are written after its file; once a file cannot be written, neither it nor
// anything after it is.
TEST_F(ShotWriterTest, TheLogWaitsForTheShotsBeforeItAndStopsAtOneThatFails) {
    for (const int workers : worker_counts) {
        fs::create_directories(dir_ / "bad.png");  // a directory where the file should go
        LogFile log(path("log.txt"));
        ShotWriter shots(dir_.string(), &log, workers);
        std::string message;
        try {
            shots.log_line(1, "before");
            shots.take("ok", picture(2, 5), palette);
            shots.log_line(2, "after ok");
            shots.take("bad", picture(3, 5), palette);
            shots.log_line(3, "after bad");
            shots.take("later", picture(5, 5), palette);
            shots.log_line(4, "after later");
            shots.finish();
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        log.flush();
        EXPECT_EQ(message, "cannot write " + path("bad.png") + " (Is a directory); no part of it is left")
            << workers << " workers";
        EXPECT_EQ(file_bytes(path("log.txt")), "1 before\n2 after ok\n") << workers << " workers";
        EXPECT_EQ(log.last_ms(), 2) << workers << " workers";
        EXPECT_EQ(file_bytes(path("ok.png")), png_of(picture(2, 5))) << workers << " workers";
        EXPECT_FALSE(fs::exists(path("later.png"))) << workers << " workers";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

}  // namespace
}  // namespace zyr
