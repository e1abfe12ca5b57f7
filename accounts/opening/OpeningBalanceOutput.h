#pragma once

#include "accounts/opening/OpeningBalancePrintSource.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

// The print and export commands of the opening-balance windows. Where no printer is installed
// the pages go into PDF files of the user's choice. Office failures are shown to the user.
class OpeningBalanceOutput {
public:
    // The account list: B2 the year, the month and the page line on every page.
    static void printAccounts(const ui::FlexGrid& grid, int month, const QString& monthText, QWidget* parent);
    // The account list whole in a workbook under a name the user chooses, then opened in the
    // desktop's viewer; where there is none the user is told where the file is.
    static void exportAccounts(const ui::FlexGrid& grid, int month, const QString& monthText, QWidget* parent);
    // A detail table: B2 the year and month once, A29 the page line on every page.
    static void printDetails(const QString& sheetName, const QVector<PrintedRow>& rows, int month, QWidget* parent);
    // A detail grid to a new workbook under a name the user chooses; "导出成功!" or "导出失败!".
    static void exportDetails(const ui::FlexGrid& grid, const QString& code, const QString& name, QWidget* parent);

    // The drop-down of a print button: "打印机" (key "Printer") and "Excel 文件" (key "Excel").
    static void addPrintMenu(QAction& print, QWidget* parent, const std::function<void(const QString& key)>& click);
};

} // namespace qm::accounts
