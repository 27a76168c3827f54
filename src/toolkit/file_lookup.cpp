#include "toolkit/file_lookup.h"

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "toolkit/field_splitter.h"

namespace toolkit {

namespace {

template <typename T>
void put(std::vector<T>& v, std::size_t k, T value) {
    if (v.size() <= k) v.resize(k + 1);
    v[k] = std::move(value);
}

struct Listing {
    int count = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
};

// Index of the first listed base name equal to `base_name` without regard to case, or 0.
int find_base_name(const Listing& l, const std::string& base_name) {
    const std::string key = platform::upper_ascii(platform::trim(base_name));
    for (int k = 1; k <= l.count; ++k)
        if (platform::upper_ascii(platform::trim(l.names[static_cast<std::size_t>(k)])) == key) return k;
    return 0;
}

Listing list(const std::string& folder, const std::string& extension) {
    Listing l;
    F_SEARCH(folder, "", extension, l.count, l.names, l.dates, l.times, l.sizes, l.disk_names);
    return l;
}

}  // namespace

void F_SEARCH(const std::string& folder, const std::string& spare, const std::string& extension, int& count,
              std::vector<std::string>& names, std::vector<std::string>& dates, std::vector<std::string>& times,
              std::vector<float>& sizes) {
    std::vector<std::string> disk_names;
    F_SEARCH(folder, spare, extension, count, names, dates, times, sizes, disk_names);
}

void F_SEARCH(const std::string& folder, const std::string&, const std::string& extension, int& count,
              std::vector<std::string>& names, std::vector<std::string>& dates, std::vector<std::string>& times,
              std::vector<float>& sizes, std::vector<std::string>& disk_names) {
    // The pattern must stay inside the folder.
    if (extension.find(platform::PATH_SEP) != std::string::npos || extension.find("..") != std::string::npos)
        platform::fail("拡張子が正しくありません：" + extension);
    count = 0;
    platform::dir_open(1, folder + "*." + extension);
    platform::DirEntry e;
    while (platform::dir_next(1, e)) {
        auto k = static_cast<std::size_t>(++count);
        std::string name = platform::trim(e.name);
        long keep = static_cast<long>(name.size()) - static_cast<long>(extension.size()) - 1;
        put(names, k, platform::left(name, keep));
        put(dates, k, e.date);
        put(times, k, e.time);
        put(sizes, k, platform::val_single(e.size));
        put(disk_names, k, e.name);
    }
    platform::dir_close(1);
}

void F_KFILE(const std::string& folder, const std::string&, const std::string& base_name,
             const std::string& extension, int& found) {
    found = find_base_name(list(folder, extension), base_name) != 0 ? 1 : 0;
}

void F_BYTE(const std::string& folder, const std::string& base_name, const std::string& extension, float& size,
            int& found) {
    Listing l = list(folder, extension);
    int k = find_base_name(l, base_name);
    found = k != 0 ? 1 : 0;
    if (k != 0) size = static_cast<float>(l.sizes[static_cast<std::size_t>(k)] / 1000.0);
}

void F_NEWFILE(const std::string& folder, const std::string& file_name) {
    if (file_name.find(platform::PATH_SEP) != std::string::npos) platform::fail("ファイル名が正しくありません：" + file_name);
    auto dot = file_name.find('.');
    if (dot == std::string::npos) return;
    Listing l = list(folder, file_name.substr(dot + 1));
    // With names differing only in case on disk, the one spelt as given is the one meant.
    int k = 0;
    for (int i = 1; i <= l.count && k == 0; ++i)
        if (platform::trim(l.disk_names[static_cast<std::size_t>(i)]) == platform::trim(file_name)) k = i;
    if (k == 0) k = find_base_name(l, file_name.substr(0, dot));
    if (k != 0) platform::delete_file(folder + l.disk_names[static_cast<std::size_t>(k)]);
}

void F_DRVGET(const std::string& path, std::string& folder_name) {
    int n = 0;
    std::vector<std::string> fields(51);
    MCOUNTER(path, std::string(1, platform::PATH_SEP), n, fields);
    folder_name = n >= 2 ? fields[static_cast<std::size_t>(n - 1)] : std::string();
}

}  // namespace toolkit
