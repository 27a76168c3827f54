#include "platform/failure.h"

#include "platform/cp932.h"

namespace platform {

void fail(const std::string& message) { throw Failure(message); }

std::string message_field(std::string_view field) {
    if (field.size() <= MESSAGE_FIELD_BYTES) return std::string(field);
    const std::string mark = "…";
    return left_whole(field, MESSAGE_FIELD_BYTES - mark.size()) + mark;
}

}  // namespace platform
