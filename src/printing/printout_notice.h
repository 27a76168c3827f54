// Where printouts and drawing files went, said in the window title after the program's
// name, which stays until the next message. While a RunOutputs is alive, the title sums up
// everything that run made so far ("PDF 4 件を保存しました：<folder>"); outside one, a
// printout names itself ("PDFファイルに保存しました：<file>").
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace printing {

class RunOutputs {
public:
    RunOutputs();  // collects the announcements until it ends
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    // A file of the kind ("PDF", "DXF", ...) kept in the folder.
    void kept(const std::string& kind, const std::string& folder);
    void printed(const std::string& printer);
    // "2 件を印刷しました：<printer>、PDF 2 件を保存しました：<folder>"; "" for nothing.
    std::string message() const;

private:
    struct Group {
        std::string kind;   // empty for printed
        std::string place;  // folder or printer
        int count = 0;
    };
    void add(const std::string& kind, const std::string& place);

    std::vector<Group> groups_;
    RunOutputs* outer_;
};

// Says in the window title, and in the given row of the screen, where a printout went.
void announce_printout(const platform::PrintResult& result, int row = 23);

// Adds a drawing file kept in the folder to the run's outputs and says so in the title;
// nothing outside a run.
void announce_kept_file(const std::string& kind, const std::string& folder);

}  // namespace printing
