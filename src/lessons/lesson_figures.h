// Figures several lessons draw: the text panel (melting, vaporisation, mechanical equivalent, theory pages).
#pragma once

namespace zyr {

// An outline in colour, flood-filled solid from the seed: hides the text drawn before it.
void text_panel(int colour, int x1, int y1, int x2, int y2, int seed_x, int seed_y);

}  // namespace zyr
