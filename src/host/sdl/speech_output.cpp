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

std::variant<std::unique_ptr<SpeechOutput>, std::string> open_speech_dispatcher(std::string_view language) {
    char* error = nullptr;
    // The user's own speech-dispatcher is started if need be; one named by SPEECHD_ADDRESS is only used.
    const int autospawn = std::getenv("SPEECHD_ADDRESS") == nullptr ? 1 : 0;
    // The address read here, not by spd_open2, which does not free it when the connection fails.
    SPDConnectionAddress* address = spd_get_default_address(&error);
    SPDConnection* connection = address == nullptr ? nullptr
                                                   : spd_open2("zyrkonada", "lesson", nullptr,
                                                               SPD_MODE_SINGLE, address, autospawn, &error);
    if (address != nullptr) SPDConnectionAddress__free(address);
    if (connection == nullptr) {
        std::string why = error != nullptr ? error : "no connection";
        std::free(error);
        why = why.substr(0, why.find(". "));  // its first sentence: the rest repeats it
        while (!why.empty() && (why.back() == '\n' || why.back() == '.')) why.pop_back();
        return why;
    }
    spd_set_language(connection, std::string(language).c_str());
    return std::unique_ptr<SpeechOutput>(std::make_unique<SpeechDispatcher>(connection));
}

}  // namespace zyr
