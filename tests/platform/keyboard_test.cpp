#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// The one-byte codes the key decoder programs F1..F12 with.
void program_decoder_keys(Screen& s) {
    const int codes[] = {1, 2, 25, 6, 7, 16, 17, 22, 23, 24, 5, 4};
    for (int n = 1; n <= 12; ++n) s.set_key(n, std::string(1, char(codes[n - 1])));
}

std::string poll_all(Screen& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s.poll_key();
    return out;
}

}  // namespace

TEST(Keyboard, SpecialKeysDeliverTheirCodes) {
    const std::pair<const char*, int> cases[] = {
        {"{UP}", 30},   {"{DOWN}", 31}, {"{LEFT}", 29},  {"{RIGHT}", 28}, {"{PGUP}", 19},
        {"{PGDN}", 20}, {"{HOME}", 11}, {"{SHOME}", 12}, {"{END}", 21},   {"{INS}", 18},
        {"{DEL}", 127}, {"{ENTER}", 13}, {"{ESC}", 27},  {"{BS}", 8},     {"{TAB}", 9},
    };
    for (auto [name, code] : cases) {
        SCOPED_TRACE(name);
        use_headless().script(name);
        EXPECT_EQ(screen().poll_key(), std::string(1, char(code)));
        EXPECT_EQ(screen().poll_key(), "");
    }
}

TEST(Keyboard, ScriptOfTextSpecialFunctionAndDoubleByteKeys) {
    HeadlessBackend& h = use_headless();
    Screen& s = screen();
    program_decoder_keys(s);
    h.script("a{F3}表{DEL}{F12}{F11}{ENTER}");
    EXPECT_EQ(poll_all(s, 8), "a\x19\x95\x5C\x7F\x04\x05\x0D");
    EXPECT_EQ(h.keys_left(), 0u);
}

TEST(Keyboard, FunctionKeysGiveWhatTheyAreProgrammedWithWhenRead) {
    HeadlessBackend& h = use_headless();
    Screen& s = screen();
    h.script("{F1}{F1}{F2}");
    EXPECT_EQ(s.poll_key(), "");  // not programmed yet: nothing arrives
    s.set_key(1, "\x01");
    EXPECT_EQ(s.poll_key(), "\x01");
    s.set_key(2, "ab");  // a longer text arrives byte by byte
    EXPECT_EQ(poll_all(s, 2), "ab");
    EXPECT_THROW(s.set_key(0, "x"), Failure);
    EXPECT_THROW(s.set_key(13, "x"), Failure);
}

TEST(Keyboard, KeysTypedEarlierWaitInTheBuffer) {
    Keyboard k;
    EXPECT_EQ(k.poll(), "");
    k.type("xy");
    k.press(Key::up);
    EXPECT_EQ(k.poll(), "x");
    EXPECT_EQ(k.poll(), "y");
    EXPECT_EQ(k.poll(), "\x1E");
    EXPECT_EQ(k.poll(), "");
}

TEST(Keyboard, ScriptNotation) {
    KeyScript ks = parse_key_script("a{{b}{TAB}");
    ASSERT_EQ(ks.size(), 2u);
    EXPECT_EQ(ks[0].text, "a{b}");
    EXPECT_TRUE(ks[1].is_key);
    EXPECT_EQ(ks[1].key, Key::tab);
    EXPECT_THROW(parse_key_script("{NOPE}"), Failure);
    EXPECT_THROW(parse_key_script("{UP"), Failure);
}

TEST(Keyboard, PollingOnAfterTheScriptRanOutThrows) {
    HeadlessBackend& h = use_headless();
    h.set_empty_poll_limit(5);
    h.script("k");
    Screen& s = screen();
    EXPECT_EQ(s.poll_key(), "k");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.poll_key(), "");
    EXPECT_THROW(s.poll_key(), Failure);
}

TEST(Keyboard, AScreenWaitingForAKeyNeverHangs) {
    use_headless();
    auto wait_for_key = [] {
        std::string k;
        while (k.empty()) k = screen().poll_key();
        return k;
    };
    EXPECT_THROW(wait_for_key(), Failure);
}
