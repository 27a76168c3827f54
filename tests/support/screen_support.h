// Helpers for tests of screens on the headless window.
#pragma once

#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/screen.h"

namespace testing_support {

// A fresh headless screen in the given screen-area size, with `keys` scripted.
platform::HeadlessBackend& fresh_screen(const std::string& keys = "", int font_cover_area = 1);

// The same, where the user closes the window after typing `before`, types `after`, and
// closes it again whenever the screen waits for more.
platform::HeadlessBackend& fresh_screen_closed_between(const std::string& before, const std::string& after);

// The text of a row from `column`, `length` bytes.
std::string cells(int column, int row, int length);
int colour_at(int column, int row);

// describe() of every graphics operation since the screen was made, one per entry.
std::vector<std::string> graphics_log();

}  // namespace testing_support
