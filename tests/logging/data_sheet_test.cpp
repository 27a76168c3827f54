#include "logging/data_sheet.h"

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

TEST(DataSheet, ShortLayoutWithReportAndThreeTimes) {
    ScratchFolder scratch;
    K_PRNOUT("", sheet_tests::short_data_set());
    EXPECT_EQ(utf8(read_bytes("BH1.prt")),
              utf8(read_bytes(testing_support::fixture("data_sheet_short.prt").string())));
}
