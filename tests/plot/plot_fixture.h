// A plot test's world: a fresh headless screen, an empty current folder, the plot
// settings at their program-start values (the test main restores them: landscape
// preview on SCREEN_BASE 500) and a drawing's names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/file_system.h"
#include "platform/graphics_layer.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/device.h"
#include "plot/spool.h"
#include "support/test_support.h"

class PlotTest : public testing::Test {
protected:
    PlotTest() {
        platform::use_headless();
        common::DRAW_NAME = "PLOT";
        common::DRAW_TITLE = "T";
        common::DRAW_DATE = "26/12/12";
        common::DRAW_NOTE = "N";
        common::DRAW_AUTHOR = "A";
    }
    ~PlotTest() override {
        plot::flush_spool_file();
        platform::abandon_all_files();
    }

    static const std::vector<platform::GraphicsOp>& ops() { return platform::screen().graphics().log(); }
    static void forget_ops() { platform::screen().graphics().clear_log(); }
    static std::vector<platform::GraphicsOp> ops_of(platform::GraphicsOp::Kind kind) {
        std::vector<platform::GraphicsOp> out;
        for (const auto& op : ops())
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    static std::vector<platform::GraphicsOp> lines() { return ops_of(platform::GraphicsOp::Kind::line); }
    static std::vector<platform::GraphicsOp> circles() { return ops_of(platform::GraphicsOp::Kind::circle); }

    // The file's lines without their CR LF ends; the spool is flushed first, as every
    // reader of it does.
    static std::vector<std::string> file_lines(const std::string& name) {
        SCOPED_TRACE(name);
        plot::flush_spool_file();
        return testing_support::crlf_lines(testing_support::read_bytes(name));
    }

    testing_support::ScratchFolder folder_;
};
