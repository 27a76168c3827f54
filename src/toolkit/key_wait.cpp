#include "toolkit/key_wait.h"

#include "toolkit/key_decoder.h"

namespace toolkit {

void STOPKEY() { wait_raw_key(); }

}  // namespace toolkit
