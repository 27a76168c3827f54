#include "logging/calculation_sheet.h"

#include <gtest/gtest.h>

#include "logging/sheet_data.h"
#include "platform/cp932.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::ScratchFolder;
using testing_support::read_bytes;

namespace {

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

}  // namespace

TEST(CalculationSheet, ShortLayoutWithThreeTimes) {
    ScratchFolder scratch;
    K_PRNOT2("", sheet_tests::short_data_set());
    EXPECT_EQ(utf8(read_bytes("BH1.tcl")),
              utf8(read_bytes(testing_support::fixture("calculation_sheet_short.tcl").string())));
}
