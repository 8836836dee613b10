#pragma once
// What a report window shows, prints and saves.
#include "platform/cp1251_text.h"
#include "report/page_layout.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

struct ReportContent {
    QString Title;                   // the window's title
    std::vector<std::string> Lines;  // the text, UTF-8 lines
    std::vector<size_t> PageStarts;  // lines that begin a printed page
    PageHeading Heading;             // the top of every printed page
    Cp1251Text OriginalBytes;        // the text as the program's files hold it
    bool HasTable = false;           // one report with its table: CSV is offered
    QString FileBaseName;            // the name a save suggests, without extension
    // The hand-over to the desktop; shows its own failure box.
    std::function<void()> OpenExternally;
};
