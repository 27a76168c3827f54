// The main of every test program: each test starts from the program-start values of the
// highest layer its program tests (TAVRO_START_VALUES_LAYER), so tests pass in any order.
#include <gtest/gtest.h>

namespace TAVRO_START_VALUES_LAYER {
void restore_start_values();
}

namespace {

class StartValues : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TAVRO_START_VALUES_LAYER::restore_start_values(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StartValues);
    return RUN_ALL_TESTS();
}
