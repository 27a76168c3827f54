#include "toolkit/key_wait.h"

#include "platform/cp932.h"
#include "platform/screen.h"
#include "toolkit/key_decoder.h"

namespace toolkit {

void STOPKEY() {
    // A typed double-byte character is one key: its trail byte must not reach the next screen.
    const std::string key = wait_raw_key();
    if (platform::is_lead_byte(static_cast<unsigned char>(key[0]))) platform::screen().poll_key();
}

}  // namespace toolkit
