// The calorimeter exercise.
#pragma once

#include "shell/screen_id.h"

namespace zyr {

screen_id calorimeter_exercise();

}  // namespace zyr
