// One page of an itemised cost statement: up to two framed tables, each with a title, a
// heading, four condition lines, seven column headings and up to 13 item rows.
#pragma once

#include <array>
#include <string>

namespace printing {

// One table's texts; rows 1..13 and condition lines 1..4, index 0 unused. Quantities,
// unit prices and amounts are texts, formatted with thousands separators when printed.
struct COST_TABLE {
    std::string heading, title;
    std::array<std::string, 5> conditions{};
    std::array<std::string, 14> names{}, standards{}, units{}, quantities{}, unit_prices{}, amounts{},
        remarks{};
};

// An empty font name becomes "ＭＳ ゴシック", also in the caller's variable. upper_only 1
// prints the upper table alone. Item rows stop before the first row without a name.
void PRINTER_OUT2(const std::string& printer_name, std::string& font_name, int upper_only, int page_number,
                  const COST_TABLE& upper, const COST_TABLE& lower);

}  // namespace printing
