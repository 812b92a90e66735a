// The ten-question knowledge test in text mode.
#pragma once

#include "shell/screen_id.h"

namespace zyr {

screen_id test_run();

}  // namespace zyr
