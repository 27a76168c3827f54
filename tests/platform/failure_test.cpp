#include "platform/failure.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageField, LongFieldsAreCutOnACharacterBoundary) {
    const std::string kanji(40, '\x88');  // lead bytes: 20 double-byte characters as 88 88
    struct Case { std::string field, shown; } cases[] = {
        {"", ""},
        {std::string(40, 'A'), std::string(40, 'A')},
        {std::string(41, 'A'), std::string(38, 'A') + "…"},
        {"表" + kanji, "表" + std::string(36, '\x88') + "…"},
        {"A" + kanji, "A" + std::string(36, '\x88') + "…"},  // 37 bytes would split a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.size());
        const std::string shown = message_field(c.field);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), MESSAGE_FIELD_BYTES);
    }
}
