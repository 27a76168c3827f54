#include "logging/options_file.h"

#include "logging/data_files.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "toolkit/file_lookup.h"

namespace logging {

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
    platform::TextFile in(folder + LOGGING_OPTIONS_FILE, platform::FileMode::input, NATIVE_LINE_BYTES);
    std::string method, name, info, pitch_text;
    try {
        method = in.input_text();
        name = in.input_text();
        info = in.input_text();
        // Read as numbers are, past empty lines, but as a text field so a quoted one counts.
        if (!in.skip_empty_lines()) return false;
        pitch_text = in.input_text();
    } catch (const platform::Failure&) {  // the file ends early
        return false;
    }
    const float pitch = platform::try_val_single(pitch_text).value_or(0);
    if (!(pitch > 0)) return false;
    ds.OUTPUT_METHOD = method;
    ds.COMPANY_NAME = name;
    ds.COMPANY_INFO = info;
    ds.DEPTH_PITCH = pitch;
    return true;
}

void write_logging_options(const std::string& folder, const LOGGING_DATA_SET& ds) {
    platform::TextFile out(folder + LOGGING_OPTIONS_FILE, platform::FileMode::output);
    out.write_record(platform::Record().text(ds.OUTPUT_METHOD));
    out.write_record(platform::Record().text(ds.COMPANY_NAME));
    out.write_record(platform::Record().text(ds.COMPANY_INFO));
    out.write_record(platform::Record().number(ds.DEPTH_PITCH));
    out.complete();
}

void load_logging_options(const std::string& folder, LOGGING_DATA_SET& ds) {
    if (read_logging_options(folder, ds)) return;
    set_default_logging_options(ds);
    write_logging_options(folder, ds);
}

}  // namespace logging
