#include "platform/failure.h"

namespace platform {

void fail(const std::string& message) { throw Failure(message); }

}  // namespace platform
