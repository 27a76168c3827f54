#include "cadexport/dxf_end.h"

#include <string_view>

#include "cadexport/drawing_text.h"
#include "cadexport/dxf_entities.h"
#include "common/globals.h"
#include "platform/text_file.h"

namespace cadexport {

namespace {

constexpr std::string_view objects[] = {
    "  0", "ENDSEC",          "  0", "SECTION",         "  2", "OBJECTS",
    "  0", "DICTIONARY",      "  5", "C",               "100", "AcDbDictionary",
    "  3", "ACAD_GROUP",      "350", "D",               "  3", "ACAD_MLINESTYLE",
    "350", "1B",              "  0", "DICTIONARY",      "  5", "D",
    "102", "{ACAD_REACTORS",  "330", "C",               "102", "}",
    "100", "AcDbDictionary",  "  0", "DICTIONARY",      "  5", "1B",
    "102", "{ACAD_REACTORS",  "330", "C",               "102", "}",
    "100", "AcDbDictionary",  "  3", "STANDARD",        "350", "1C",
    "  0", "MLINESTYLE",      "  5", "1C",              "102", "{ACAD_REACTORS",
    "330", "1B",              "102", "}",               "100", "AcDbMlineStyle",
    "  2", "STANDARD",        " 70", "     0",          "  3", "",
    " 62", "   256",          " 51", "90.0",            " 52", "90.0",
    " 71", "     2",          " 49", "0.5",             " 62", "   256",
    "  6", "BYLAYER",         " 49", "-0.5",            " 62", "   256",
    "  6", "BYLAYER",         "  0", "ENDSEC",          "  0", "EOF",
};

constexpr std::string_view rule = "-----------------------------------------";

}  // namespace

std::vector<std::string> dxf_end_lines(const std::string& title, const std::string& date,
                                       const std::string& note, const std::string& author) {
    std::vector<std::string> lines(std::begin(objects), std::end(objects));
    lines.emplace_back("");
    lines.emplace_back(rule);
    lines.emplace_back(" TAVRO groundwater dilution logging");
    lines.emplace_back(rule);
    lines.push_back(" AUTHOR (" + blank_controls(author) + ")");
    lines.push_back(" TITLE  (" + blank_controls(title) + ")");
    lines.push_back(" DATE   (" + blank_controls(date) + ")");
    lines.push_back(" NOTE   (" + blank_controls(note) + ")");
    lines.emplace_back(rule);
    return lines;
}

void print_dxf_end(int number, const std::string& title, const std::string& date, const std::string& note,
                   const std::string& author) {
    std::string text;
    for (const std::string& line : dxf_end_lines(title, date, note, author))
        text.append(line).append("\r\n");
    platform::print_text(number, text);
}

void AUTOCAD_DXF_END(const std::string& title, const std::string& date, const std::string& note,
                     const std::string& author) {
    platform::open_file(DXF_FILE_NUMBER,
                        drawing_path(common::DRAW_FOLDER, common::DRAW_NAME, ".dxf"),
                        platform::FileMode::append);
    const platform::FileNumberScope dropped_unless_closed(DXF_FILE_NUMBER);
    print_dxf_end(DXF_FILE_NUMBER, title, date, note, author);
    platform::close_file(DXF_FILE_NUMBER);
}

}  // namespace cadexport
