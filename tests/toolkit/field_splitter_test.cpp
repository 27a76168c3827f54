#include "toolkit/field_splitter.h"

#include <gtest/gtest.h>

using toolkit::MCOUNTER;

TEST(FieldSplitter, SplitsAndTrimsFields) {
    struct Case {
        std::string text, sep;
        std::vector<std::string> fields;  // 1..count
    } cases[] = {
        {"ABC.TVN", ".", {"ABC", "TVN"}},
        {" a / b /", "/", {"a", "b", ""}},
        {"C:\\DATA\\", "\\", {"C:", "DATA", ""}},
        {"C:\\表ソ\\", "\\", {"C:", "表ソ", ""}},  // 表 and ソ end in the byte of "\"
        {"", ".", {""}},
        {"  whole text  ", "/", {"whole text"}},
        {" 　x　 ", "/", {"x"}},
        {"a//b", "/", {"a", "", "b"}},
        {"/a", "/", {"", "a"}},
        {"\tx\t", "/", {"\tx\t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int count = -1;
        std::vector<std::string> fields(131);
        MCOUNTER(c.text, c.sep, count, fields);
        ASSERT_EQ(count, static_cast<int>(c.fields.size()));
        for (int j = 1; j <= count; ++j) EXPECT_EQ(fields[j], c.fields[j - 1]) << "field " << j;
    }
}

TEST(FieldSplitter, LeavesOtherEntriesAlone) {
    std::vector<std::string> fields(5);
    int count = 0;
    MCOUNTER("a.b.c.d", ".", count, fields);
    fields[0] = "zero";
    MCOUNTER("x.y", ".", count, fields);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(fields, (std::vector<std::string>{"zero", "x", "y", "c", "d"}));
}

TEST(FieldSplitter, GrowsAShortArray) {
    std::vector<std::string> fields;
    int count = 0;
    std::string many(300, '/');
    MCOUNTER(many, "/", count, fields);
    EXPECT_EQ(count, 301);
    EXPECT_EQ(fields.size(), 302u);
}
