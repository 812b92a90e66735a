/*
 * Waits until one of the accepted keys is read, dropping others; last_key keeps the latest key
 * read, accepted or not.
 */
#include <algorithm>

#include "platform/console.h"
#include "shell/screen_kit.h"

namespace zyr {

std::uint8_t last_key = 0;

std::uint8_t key_loop(std::initializer_list<std::uint8_t> accepted) {
    do {
        last_key = read_key();
    } while (std::find(accepted.begin(), accepted.end(), last_key) == accepted.end());
    return last_key;
}

}  // namespace zyr
