#include "lessons/lesson_figures.h"

#include "platform/graphics.h"

namespace zyr {

void text_panel(int colour, int x1, int y1, int x2, int y2, int seed_x, int seed_y) {
    setcolor(colour);
    rectangle(x1, y1, x2, y2);
    setfillstyle(SOLID_FILL, colour);
    floodfill(seed_x, seed_y, colour);
}

}  // namespace zyr
