#include "logging/options_file.h"

#include "logging/data_files.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "toolkit/file_lookup.h"

namespace logging {

namespace {

constexpr int file_number = 1;

}  // namespace

void set_default_logging_options(LOGGING_DATA_SET& ds) {
    ds.OUTPUT_METHOD = DEFAULT_OUTPUT_METHOD;
    ds.COMPANY_NAME = DEFAULT_COMPANY_NAME;
    ds.COMPANY_INFO = DEFAULT_COMPANY_INFO;
    ds.DEPTH_PITCH = DEFAULT_DEPTH_PITCH;
}

bool read_logging_options(const std::string& folder, LOGGING_DATA_SET& ds) {
    int found = 0;
    toolkit::F_KFILE(folder, "", "TAVRO", "OP", found);
    if (found != 1) return false;
    platform::open_file(file_number, folder + LOGGING_OPTIONS_FILE, platform::FileMode::input, NATIVE_LINE_BYTES);
    std::string method, name, info;
    float pitch = 0;
    try {
        method = platform::input_text(file_number);
        name = platform::input_text(file_number);
        info = platform::input_text(file_number);
        pitch = platform::input_single(file_number);
    } catch (const platform::Failure&) {
        platform::close_file(file_number);
        return false;
    }
    platform::close_file(file_number);
    if (!(pitch > 0)) return false;
    ds.OUTPUT_METHOD = method;
    ds.COMPANY_NAME = name;
    ds.COMPANY_INFO = info;
    ds.DEPTH_PITCH = pitch;
    return true;
}

void write_logging_options(const std::string& folder, const LOGGING_DATA_SET& ds) {
    platform::open_file(file_number, folder + LOGGING_OPTIONS_FILE, platform::FileMode::output);
    platform::write_record(file_number, platform::Record().text(ds.OUTPUT_METHOD));
    platform::write_record(file_number, platform::Record().text(ds.COMPANY_NAME));
    platform::write_record(file_number, platform::Record().text(ds.COMPANY_INFO));
    platform::write_record(file_number, platform::Record().number(ds.DEPTH_PITCH));
    platform::close_file(file_number);
}

void load_logging_options(const std::string& folder, LOGGING_DATA_SET& ds) {
    if (read_logging_options(folder, ds)) return;
    set_default_logging_options(ds);
    write_logging_options(folder, ds);
}

}  // namespace logging
