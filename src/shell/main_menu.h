// The main menu: existing data, new data, data folder, options, end.
#pragma once

#include <string>

namespace shell {

// Shows the main menu once; choice is 1..5.
void INPUT_TAVRO_MENU2(int& choice);

// Runs the main menu on the data folder (DATA_FOLDER itself) until item 5, or until
// item 1 gives no file. A failure of an action is shown, open files are abandoned, and
// the menu comes back.
void MENUMAIN_TAVRO2(std::string& folder);

// Lets the user pick a data folder; when the start folder holds none, offers to create
// one. False when the user discarded the creation: folder is then unchanged.
bool pick_data_folder(std::string& folder);

// DATA_FOLDER and the printer's folder for kept PDF files take the folder.
void set_data_folder(const std::string& folder);

}  // namespace shell
