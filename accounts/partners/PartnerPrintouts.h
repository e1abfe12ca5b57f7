#pragma once

// The printouts of the partner balance windows; their grids export through the common grid export.
// Each printout fills its template sheet of the report workbook opened read-only, hands each
// filled page on (to the preview, the printer, or a test) and never saves it.

#include "common/export/BalanceTablePrinter.h"
#include "common/export/GridExport.h"
#include "core/ListSheetPrinter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
} // namespace qm::office
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

using common::ExportGridToWorkbook;
using common::GridRows;
using common::gridRows;
using common::valueRows;
using common::writeRowsToWorkbook;

using common::BalanceTablePrinter;

// The partner balances of a control account on the sheet "往来单位明细表": the date in A2, the
// company in A3, the account set in A4, the headings of the printed columns in row 6 and one line
// a row from row 7, each cell lined. Lines hold the printed cells, the headings first.
class PartnerDetailPrinter {
public:
    static const QString kSheet;
    static constexpr int kFirstRow = 7;

    explicit PartnerDetailPrinter(office::Application& application) : m_application(application) {}

    void fill(const QDate& date, const QString& company, const QString& accountSet, const GridRows& lines,
              const std::function<void(office::Worksheet&)>& done);

private:
    office::Application& m_application;
};

} // namespace qm::accounts
