// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// Does nothing, linked with the replay tool's shared libraries: what starting that many libraries costs, the
// yardstick replay_start_bench holds zyrkonada-replay --version against.
int main() {
    return 0;
}
