// The option menu: data folders (add, delete), the screen area, return.
#pragma once

#include <string>

namespace shell {

// Shows the option menu once; code is 1..3.
void OPT_SELMENU00(int& code);

// Shows the option menu once and carries out the chosen action.
void OPTION_PASSINP(const std::string& document);

// The actions by code: 1 the data-folder menu, 2 the screen-area form, 8 the document;
// other codes do nothing.
void option_action(int code, const std::string& document);
// The data-folder actions by code: 1 add a folder, 2 (and 6) delete one; others nothing.
void data_folder_action(int code);

// Lets the user pick a data folder and deletes it with its files, after asking when it
// holds any. Only a real sub-folder holding nothing but files with dotted names is
// deleted; anything else is refused with a message, and nothing is deleted.
void delete_folder_dialog();

}  // namespace shell
