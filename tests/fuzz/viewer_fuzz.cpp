// The document viewer shows any text file.
#include "fuzz_support.h"
#include "support/screen_support.h"
#include "toolkit/document_viewer.h"
#include "toolkit/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::enter_scratch_folder();
    fuzz_support::write_file("PatentTV.DOC", fuzz_support::as_text(data, size));
    testing_support::fresh_screen("{DOWN}{PGDN}{HOME}{ESC}");
    toolkit::KEY_DEF(0, {});
    fuzz_support::refusal_allowed([] { toolkit::VIEW00("", "PatentTV.DOC"); });
    return 0;
}
