#pragma once

#include <QString>

namespace qm::accounts {

// The template of one sheet of the report workbook: data/Report/<sheet>.fods in the program
// folder.
QString reportSheetTemplate(const QString& sheet);

} // namespace qm::accounts
