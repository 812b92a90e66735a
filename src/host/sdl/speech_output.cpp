// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/speech_output.h"

#include <libspeechd.h>

#include <cstdlib>

namespace zyr {

namespace {

class SpeechDispatcher final : public SpeechOutput {
  public:
    explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
    ~SpeechDispatcher() override { spd_close(connection_); }
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    void say(std::string_view utf8_text) override {
        spd_say(connection_, SPD_TEXT, std::string(utf8_text).c_str());
    }
    void cancel() override { spd_cancel(connection_); }

  private:
    SPDConnection* connection_;
};

}  // namespace

std::variant<std::unique_ptr<SpeechOutput>, std::string> open_speech_dispatcher() {
    char* error = nullptr;
    constexpr int autospawn = 1;
    SPDConnection* connection =
        spd_open2("zyrkonada", "lesson", nullptr, SPD_MODE_SINGLE, nullptr, autospawn, &error);
    if (connection == nullptr) {
        std::string why = error != nullptr ? error : "no connection";
        std::free(error);
        while (!why.empty() && (why.back() == '\n' || why.back() == '.')) why.pop_back();
        return why;
    }
    if (spd_set_language(connection, "pl") != 0) {
        spd_close(connection);
        return std::string("it has no Polish voice");
    }
    return std::unique_ptr<SpeechOutput>(std::make_unique<SpeechDispatcher>(connection));
}

}  // namespace zyr
