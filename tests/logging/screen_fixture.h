// A fresh headless screen for the input screens, and the screen's text to search.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/globals.h"
#include "logging/data_set.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "support/screen_support.h"

namespace logging_testing {

class InputScreenTest : public ::testing::Test {
protected:
    void SetUp() override { area_ = common::FONT_COVER_AREA; }
    void TearDown() override { common::FONT_COVER_AREA = area_; }

    platform::HeadlessBackend& keys(const std::string& script) { return testing_support::fresh_screen(script); }
    static std::string screen_text() {
        std::string all;
        for (int r = 0; r < 24; ++r) all += platform::screen().text().row_text(r) + "\n";
        return all;
    }
    static bool shows(const std::string& text) { return screen_text().find(text) != std::string::npos; }

    // Runs a screen until its script is used up; the screen is then left as the user sees it.
    template <class Screen>
    static void run_until_keys_end(Screen screen) {
        EXPECT_THROW(screen(), platform::Failure);
    }

private:
    int area_ = 1;
};

}  // namespace logging_testing
