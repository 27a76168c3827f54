// The data-folder menu and the form that creates a data folder in the start folder.
#pragma once

#include <string>

namespace shell {

// Shows the data-folder menu once; choice is 1 add, 2 delete, 3 return.
void DRIVEMENU(int& choice);

// Asks for a folder name and creates that folder in the start folder. new_folder is its
// path + PATH_SEP, or "" when the user discarded the form.
void ADDFO(std::string& new_folder);

}  // namespace shell
