#include "shell/logging_entry.h"

#include <filesystem>

#include "logging/analysis_driver.h"
#include "platform/failure.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

using namespace shell_testing;
using logging::AnalysisSteps;
using logging::LOGGING_DATA_SET;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

// The main menu with the program's own entries, running on steps of the test.
class AnalysisFromTheMenu : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::logging_entry() = shell::built_in_logging_entry();
        fs::create_directory("DATA1");
        write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    }
    void TearDown() override {
        logging::analysis_steps() = saved_steps;
        ShellTest::TearDown();
    }

    AnalysisSteps saved_steps = logging::analysis_steps();
};

}  // namespace

TEST_F(AnalysisFromTheMenu, ItemsOneAndTwoRunTheAnalysisByTheKindOfFile) {
    std::vector<std::string> log;
    AnalysisSteps steps;
    steps.FSELECT_TAV = [&](const std::string& title, const std::string& folder, std::string& chosen) {
        log.push_back(title + "|" + (folder == folder_path("DATA1") ? "DATA1" : folder));
        chosen = picked_name;
    };
    steps.K_FILEIN = [&](const std::string&, LOGGING_DATA_SET& ds) { log.push_back("TVN " + ds.FILE_NAME); };
    steps.K_FILEIN2 = [&](const std::string&, LOGGING_DATA_SET& ds) { log.push_back("TVZ " + ds.FILE_NAME); };
    steps.TAVRIN_INPUT1 = [&](const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
        log.push_back("header " + ds.FILE_NAME);
        key = "F1";
    };
    logging::analysis_steps() = steps;

    picked_name = "abc.tvn";
    keys("15");
    EXPECT_EQ(shell::run_program(), 0);
    picked_name = "ABC.TVZ";
    keys("125");
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"地下水検層ファイルの選択|DATA1", "TVN abc", "header abc",
                                             "地下水検層ファイルの選択|DATA1", "TVZ ABC", "header ABC", "header "}));
    EXPECT_TRUE(fs::exists("DATA1/TAVRO.OP"));
}

TEST_F(AnalysisFromTheMenu, StepsNotBuiltInAreNamedAndTheMenuComesBack) {
    logging::analysis_steps() = AnalysisSteps{};
    keys("2");
    EXPECT_THROW(shell::run_program(), platform::Failure);  // the key wait after the message
    EXPECT_NE(screen_text().find("ヘッダー入力画面はまだ組み込まれていません"), std::string::npos);

    keys("1");
    EXPECT_THROW(shell::run_program(), platform::Failure);
    EXPECT_NE(screen_text().find("地下水検層ファイルの選択はまだ組み込まれていません"), std::string::npos);

    auto& backend = keys("2{ENTER}1{ENTER}5");
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
}
