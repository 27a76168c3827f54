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

OptionsRead read_logging_options(const std::string& folder, LOGGING_DATA_SET& ds) {
    int found = 0;
    toolkit::F_KFILE(folder, "", "TAVRO", "OP", found);
    if (found != 1) return OptionsRead::none;
    platform::TextFile in(folder + LOGGING_OPTIONS_FILE, platform::FileMode::input, NATIVE_LINE_BYTES);
    std::string method, name, info;
    try {
        method = in.input_text();
        name = in.input_text();
        info = in.input_text();
    } catch (const platform::Failure&) {  // the file ends early
        return OptionsRead::none;
    }
    ds.OUTPUT_METHOD = method;
    ds.COMPANY_NAME = name;
    ds.COMPANY_INFO = info;
    // Past empty lines and lines of blanks, and as a text field so a quoted pitch counts.
    std::string pitch_text;
    try {
        if (!in.skip_blank_lines()) return OptionsRead::without_pitch;
        pitch_text = in.input_text();
    } catch (const platform::Failure&) {  // a line too long for a pitch
        return OptionsRead::without_pitch;
    }
    const float pitch = platform::try_val_single(pitch_text).value_or(0);
    if (!(pitch > 0)) return OptionsRead::without_pitch;
    ds.DEPTH_PITCH = pitch;
    return OptionsRead::whole;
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
    switch (read_logging_options(folder, ds)) {
    case OptionsRead::whole:
        return;
    case OptionsRead::without_pitch:
        ds.DEPTH_PITCH = DEFAULT_DEPTH_PITCH;
        break;
    case OptionsRead::none:
        set_default_logging_options(ds);
        break;
    }
    write_logging_options(folder, ds);
}

}  // namespace logging
