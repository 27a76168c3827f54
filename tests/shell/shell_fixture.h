// A start folder of its own, a fresh headless screen and recording logging entries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "shell/logging_entry.h"
#include "support/screen_support.h"
#include "support/test_support.h"

namespace shell_testing {

struct LoggingCall {
    std::string folder;
    int mode;
    std::string base;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& entry = shell::logging_entry();
        entry.FSELECT_TAV = [this](const std::string& title, const std::string& folder, std::string& name) {
            picker_titles.push_back(title + "|" + folder);
            name = picked_name;
        };
        entry.MAIN_TAVRO = [this](const std::string& folder, int mode, std::string& base, std::string& key) {
            calls.push_back({folder, mode, base});
            key = "F1";
            if (analysis) analysis();
        };
    }
    void TearDown() override { shell::logging_entry() = shell::built_in_logging_entry(); }

    platform::HeadlessBackend& keys(const std::string& script, int area = 1) {
        return testing_support::fresh_screen(script, area);
    }
    // The start folder + "/" + name + "/", as DRIVE.OP holds a data folder.
    std::string folder_path(const std::string& name) const { return start() + "/" + name + "/"; }
    std::string start() const { return platform::current_folder(); }
    std::string screen_text() const {
        std::string all;
        for (int r = 0; r < 24; ++r) all += platform::screen().text().row_text(r) + "\n";
        return all;
    }

    testing_support::ScratchFolder scratch;
    std::string picked_name;
    std::vector<std::string> picker_titles;
    std::vector<LoggingCall> calls;
    std::function<void()> analysis;
};

}  // namespace shell_testing
