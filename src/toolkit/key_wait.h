// Waiting for the user after a message.
#pragma once

namespace toolkit {

// Waits for any key and swallows it.
void STOPKEY();

}  // namespace toolkit
