// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's spoken text goes with --speak: speech-dispatcher (libspeechd) in its Polish voice, or a
// stand-in in tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace zyr {

class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    virtual void say(std::string_view utf8_text) = 0;  // queued after what is being said
    virtual void cancel() = 0;                         // what is being said and queued ends at once
};

// A connection to speech-dispatcher (its address from SPEECHD_ADDRESS, else the user's own, started if
// need be), set to Polish; or why there is none.
// language: the voice's, as the catalogues name it ("pl", "en").
std::variant<std::unique_ptr<SpeechOutput>, std::string> open_speech_dispatcher(std::string_view language);

}  // namespace zyr
