// The document viewer shows any text file.
#include "fuzz_support.h"
#include "platform/screen.h"
#include "toolkit/document_viewer.h"
#include "toolkit/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::write_file("PatentTV.DOC", fuzz_support::as_text(data, size));
    fuzz_support::script_keys("{DOWN}{PGDN}{HOME}{ESC}");
    toolkit::KEY_DEF(0, {});
    fuzz_support::refusal_allowed([] { toolkit::VIEW00("", "PatentTV.DOC"); });
    for (int row = 0; row < 24; ++row) fuzz_support::note(platform::screen().text().row_text(row));
    return 0;
}
