#pragma once

#include <QString>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
}

namespace qm::accounts {

// The template of one sheet of the report workbook: data/Report/<sheet>.fods in the program
// folder.
QString reportSheetTemplate(const QString& sheet);

// Opens that template read-only, hands its sheet to `fill` and closes the copy unsaved, whether
// the fill finishes or fails.
void fillReportSheet(office::Application& application, const QString& sheet,
                     const std::function<void(office::Worksheet&)>& fill);

// The page line of the report sheets' lists: "本表   共 <pages> 页  第 <page> 页".
QString reportPageLine(int pages, int page);

} // namespace qm::accounts
