#include "auxiliary/batch_ordering.h"

#include <algorithm>

#include "auxiliary/grid_variants.h"
#include "auxiliary/captions.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/file_lookup.h"
#include "toolkit/form_controllers.h"
#include "toolkit/key_wait.h"

namespace auxiliary {

namespace {

constexpr int most_files = 1000, most_chosen = 60;

std::string entry(const std::vector<std::string>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : std::string();
}

}  // namespace

void D_PRNSORT(std::vector<float>& order_numbers, std::vector<std::string>& names, int n) {
    if (n < 2) return;
    const auto top = static_cast<std::size_t>(n);
    if (order_numbers.size() <= top || names.size() <= top)
        platform::fail("並べ替える項目の数が配列を越えています: " + std::to_string(n));
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < top; ++i) {
            if (order_numbers[i] > order_numbers[i + 1]) {
                std::swap(order_numbers[i], order_numbers[i + 1]);
                std::swap(names[i], names[i + 1]);
                swapped = true;
            }
        }
    }
}

void DATA_PRNSORT(const std::string& folder, const std::string& title, std::string& name_heading,
                  const std::string& extension, int& count, std::vector<std::string>& names,
                  const std::vector<std::string>& marks, std::vector<float>& order_numbers, std::string& result) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    if (name_heading.empty()) name_heading = " 計 器 名 ";

    int listed = 0;
    std::vector<std::string> files, dates, times;
    std::vector<float> sizes;
    toolkit::F_SEARCH(folder, "", extension, listed, files, dates, times, sizes);
    if (listed == 0) {
        s.color(6);
        s.print("", true);
        s.print("", true);
        s.print("<" + extension + ">ファイルがありません<hit Any key!>", true);
        toolkit::STOPKEY();
        result = "NO";
        return;
    }
    const int rows = std::min(listed, most_files);

    toolkit::GridCells<std::string> cells(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(4));
    for (int r = 1; r <= rows; ++r) {
        auto& row = cells[static_cast<std::size_t>(r)];
        row[1] = platform::upper_ascii(platform::trim(entry(files, r)));
        for (int i = 1; i <= count; ++i) {
            if (platform::upper_ascii(platform::trim(entry(names, i))) != row[1]) continue;
            row[2] = platform::char_mid(entry(marks, i), 1, 20);
            if (static_cast<std::size_t>(i) < order_numbers.size())
                row[3] = platform::single_text(order_numbers[static_cast<std::size_t>(i)]);
            break;
        }
    }

    const std::vector<std::string> headers{"", name_heading, " **** ", " 順位番号"};
    const std::vector<std::string> formats{"", " &" + std::string(29, ' ') + "&", " &     &", " ######.#  "};
    const std::vector<int> flags{0, -1, -1};
    std::vector<std::string> captions = page_captions();
    const std::string guide2 = "　・[" + extension + "]ファイルが必要で解析が実施済みであること。";

    for (;;) {
        int direction = 0, first = 3, visible = 10;
        std::string key;
        s.cls();
        INP_COLUM005(direction, 5, 3, first, 3, visible, rows, 7, flags, title, "＜条件＞ ", guide2,
                     "　・出力は番号順にソートして出されます。", "", headers, formats, cells, captions, key);
        if (key == "F2") {
            if (toolkit::ask_discard()) {
                result = "F2";
                return;
            }
            continue;
        }
        s.cls();
        // The choice is collected apart and handed out only once it is accepted, so that a
        // refused or discarded table leaves the caller's previous choice whole.
        std::vector<std::string> chosen{""};
        std::vector<float> numbers{0};
        for (int r = 1; r <= rows; ++r) {
            const auto& row = cells[static_cast<std::size_t>(r)];
            if (platform::trim(row[3]).empty()) continue;
            chosen.push_back(row[1]);
            numbers.push_back(platform::val_single(row[3]));
        }
        const int n = static_cast<int>(chosen.size()) - 1;
        if (n > most_chosen) {
            s.color(7);
            s.print("", true);
            s.print("", true);
            s.print("選択数は６０ファイルを超えては行けません <hit anykey!!>", true);
            toolkit::STOPKEY();
            continue;
        }
        D_PRNSORT(numbers, chosen, n);
        if (names.size() <= static_cast<std::size_t>(n)) names.resize(static_cast<std::size_t>(n) + 1);
        if (order_numbers.size() <= static_cast<std::size_t>(n)) order_numbers.resize(static_cast<std::size_t>(n) + 1);
        std::copy(chosen.begin() + 1, chosen.end(), names.begin() + 1);
        std::copy(numbers.begin() + 1, numbers.end(), order_numbers.begin() + 1);
        // The marks are the caller's and keep their places: a caller that keeps marks beside
        // names reorders them itself.
        count = n;
        result = key;
        return;
    }
}

}  // namespace auxiliary
