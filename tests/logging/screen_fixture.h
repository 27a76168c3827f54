// A fresh headless screen for the input screens, and the screen's text to search.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "logging/data_set.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "support/screen_support.h"

namespace logging_testing {

class InputScreenTest : public ::testing::Test {
protected:
    platform::HeadlessBackend& keys(const std::string& script) { return testing_support::fresh_screen(script); }
    static std::string screen_text() {
        std::string all;
        for (int r = 0; r < 24; ++r) all += platform::screen().text().row_text(r) + "\n";
        return all;
    }
    static bool shows(const std::string& text) { return screen_text().find(text) != std::string::npos; }
    // The title line of a form or grid in the small screen area: row 1 from column 15,
    // the brackets in colour 4, the title in 7.
    static void expect_title(const std::string& title) {
        const std::string line = "【 " + title + " 】";
        EXPECT_EQ(testing_support::cells(15, 1, static_cast<int>(line.size())), line);
        EXPECT_EQ(testing_support::colour_at(15, 1), 4);
        EXPECT_EQ(testing_support::colour_at(18, 1), 7);
        EXPECT_EQ(testing_support::colour_at(static_cast<int>(15 + line.size() - 1), 1), 4);
    }

    // Runs a screen until its script is used up; the screen is then left as the user sees it.
    template <class Screen>
    static void run_until_keys_end(Screen screen) {
        EXPECT_THROW(screen(), platform::Failure);
    }
};

}  // namespace logging_testing
