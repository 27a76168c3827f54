#include "toolkit/form_screen.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/number_text.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/form_controllers.h"

using namespace toolkit;
using namespace testing_support;

namespace {

std::string row(int r) { return platform::screen().text().row_text(r); }

// One text item; each showing is counted.
struct Page {
    FORM_ITEMS form;
    int showings = 0;
    Page() { form.add_line("名前", "&          &", "", 5, 3, 25, 3, {"", "", "", ""}); }
    void operator()(std::string& key) {
        ++showings;
        platform::screen().cls();
        INP_SLM3(form, page_exit_flags(), 6, "Title", page_captions(), key);
    }
};

}  // namespace

TEST(FormScreen, DiscardQuestionActsOnlyOnYesOrNo) {
    const struct { const char* keys; bool kept; const char* key; int showings; } cases[] = {
        {"ab{ESC}", true, "ESC", 1},
        {"ab{F1}", true, "F1", 1},
        {"ab{F2}Y", false, "F2", 1},
        {"ab{F2}y", false, "F2", 1},
        {"ab{F2}x1{ESC}N{F11}", true, "F11", 2},  // other keys are ignored
        {"ab{F2}nc{ESC}", true, "ESC", 2},
    };
    testing_support::ScratchFolder scratch;  // where F11 keeps its hard copy
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto& backend = fresh_screen(c.keys);
        Page page;
        std::string key;
        EXPECT_EQ(run_page(std::ref(page), key), c.kept);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(page.showings, c.showings);
        EXPECT_EQ(backend.keys_left(), 0u);
    }
    // N brings the form back with the typed text kept.
    fresh_screen("ab{F2}nc{ESC}");
    Page page;
    std::string key;
    run_page(std::ref(page), key);
    EXPECT_EQ(page.form.values[1], "abc");
}

TEST(FormScreen, QuestionAndRefusalLookAsEveryScreenShowsThem) {
    fresh_screen("{F2}");
    Page page;
    std::string key;
    EXPECT_THROW(run_page(std::ref(page), key), platform::Failure);
    EXPECT_EQ(row(1).substr(0, 33), "破棄してもよいですか？＜Yes／No＞");
    EXPECT_EQ(colour_at(0, 1), 6);

    fresh_screen("");
    EXPECT_THROW(refuse({"one", "two <hit anykey!!>"}), platform::Failure);
    EXPECT_EQ(row(0).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(row(1).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(cells(0, 2, 3), "one");
    EXPECT_EQ(cells(0, 3, 18), "two <hit anykey!!>");
    EXPECT_EQ(colour_at(0, 2), 7);
}

TEST(FormScreen, RefusedInputShowsTheFormAgainWithEverythingKept) {
    // The first two passes are refused; a key after each message brings the form back.
    auto& backend = fresh_screen("ab{ESC}{ENTER}c{F1}xd{ESC}");
    Page page;
    std::vector<std::string> seen;
    const std::string key = run_input_screen(std::ref(page), [&](const std::string& k) {
        seen.push_back(page.form.values[1] + "|" + k);
        return seen.size() < 3 ? std::vector<std::string>{"no <hit anykey!!>"} : std::vector<std::string>{};
    });
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(seen, (std::vector<std::string>{"ab|ESC", "abc|F1", "abcd|ESC"}));
    EXPECT_EQ(page.showings, 3);
    EXPECT_EQ(backend.keys_left(), 0u);

    fresh_screen("ab{F2}Y");
    Page discarded;
    int accepted = 0;
    EXPECT_EQ(run_input_screen(std::ref(discarded), [&](const std::string&) {
                  ++accepted;
                  return std::vector<std::string>{};
              }),
              "F2");
    EXPECT_EQ(accepted, 0);
}

// Closing the window on the form or its refusal acts as F2: the question, N brings the form
// back with everything kept, Y ends the program, and so does a second close at once.
TEST(FormScreen, ClosingTheWindowAsksBeforeEditsAreDropped) {
    const struct {
        const char* before;  // keys, then the window is closed
        const char* after;   // keys after the close; the window is closed again when they run out
        bool refused_once;   // the first ending key is refused
        const char* key;     // the ending key; "" when the program ends
        const char* value;
        int showings;
    } cases[] = {
        {"ab", "nc{ESC}", false, "ESC", "abc", 2},
        {"ab", "xN{F1}", false, "F1", "ab", 2},  // other keys than Y and N are ignored
        {"ab", "y", false, "", "ab", 1},
        {"ab", "Y", false, "", "ab", 1},
        {"ab", "", false, "", "ab", 1},  // the second close comes during the question
        {"a{ESC}", "nb{ESC}", true, "ESC", "ab", 2},
        {"a{ESC}", "y", true, "", "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + c.after);
        auto& backend = fresh_screen_closed_between(c.before, c.after);
        Page page;
        int accepts = 0;
        std::string key;
        try {
            key = run_input_screen(std::ref(page), [&](const std::string&) {
                return c.refused_once && ++accepts == 1 ? std::vector<std::string>{"no <hit anykey!!>"}
                                                        : std::vector<std::string>{};
            });
        } catch (const platform::WindowClosed&) {
            EXPECT_EQ(row(1).substr(0, 33), "破棄してもよいですか？＜Yes／No＞");
        }
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(page.form.values[1], c.value);
        EXPECT_EQ(page.showings, c.showings);
        EXPECT_EQ(backend.keys_left(), 0u);
    }
}

TEST(FormScreen, NumberTextsReadBackAsTheSameSingle) {
    const struct { float v; std::size_t longest; const char* text; } cases[] = {
        {2.5f, 8, " 2.5"},
        {0, 8, " 0"},
        {-0.5f, 8, "-.5"},
        {0.0333333f, 8, " .0333333"},   // the plain text " 3.33333E-02" is too long
        {1234567.9f, 9, " 1234567.9"},  // the plain text " 1234568" does not read back
        {12.345678f, 64, " 12.345678"},
        {1e9f, 8, " 1E+09"},
        {1.2345e-8f, 9, " 1.2345E-8"},
        {-1e20f, 8, "-1E+20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto t = exact_number_text(c.v, c.longest);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, c.text);
        EXPECT_EQ(platform::val_single(*t), c.v);
    }
    EXPECT_FALSE(exact_number_text(1.234567e-20f, 8).has_value());
    EXPECT_FALSE(exact_number_text(123456.79f, 7).has_value());
}

TEST(FormScreen, NearestNumberTextFitsTheField) {
    const struct { float v; std::size_t longest; const char* text; } cases[] = {
        {1.234567e-20f, 8, " 1.23E-20"},
        {123456.79f, 7, " 123457"},
        {0.0333333f, 4, " .033"},
        {2.5f, 8, " 2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nearest_number_text(c.v, c.longest), c.text);
    }
}
