#pragma once

// The ledger pages of the book windows (总账, 明细账, 往年明细账, 日记账): the grid's data rows poured 25 a
// page into rows 8 to 32 of a sheet of the report workbook, the heading written once and the page
// line on every page. One writer for every member; a LedgerPageSheet describes what differs.
// The pages go through the list-sheet printer, so they are counted by the sheet paginator.

#include "books/ledger/LedgerQuery.h"
#include "core/ListSheetPrinter.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

class QWidget;

namespace qm::books {

struct LedgerPageSheet {
    enum class Layout { General, Amount, QuantityAmount, Journal };
    QString sheet;
    Layout layout = Layout::Amount;
    QString filterCell; // empty: the member writes no filter text
    QString pageCell;
    QString pagePrefix = QStringLiteral("本科目"); // before the page line's "   共 "
};

struct LedgerPageHeading {
    QString code;
    QString name;
    std::optional<QString> company;  // D5 of the detail pages
    QString yearText;                // A6
    QString filter;                  // written only when not empty
    std::optional<QString> title{};  // A1 of the journal pages
    std::optional<QString> period{}; // D5 of the journal pages, after "时间区间:" in B5
};

// One complete dimension condition as the window shows it, for the filter text.
struct ConditionText {
    QString dimension;
    QString value;
    ConditionJoin join = ConditionJoin::And;
};

class LedgerPageWriter {
public:
    static constexpr int kFirstRow = 8;
    static constexpr int kRowsPerPage = 25;

    static LedgerPageSheet generalLedger();                                                 // "总账页"
    static LedgerPageSheet amountLedger(const QString& pageCell = QStringLiteral("D33"));   // "金额式明细账页"
    static LedgerPageSheet quantityLedger(const QString& pageCell = QStringLiteral("D33")); // "数量金额式明细账页"
    // The journal's eight columns on "金额式明细账页", its page line without "本科目".
    static LedgerPageSheet journal();

    // "本科目   共 3 页  第 2 页"
    static QString pageLine(int pages, int page, const QString& prefix = QStringLiteral("本科目"));
    // "甲 = 一 或 乙 = 二 并且 丙 = 三"; empty without a condition.
    static QString filterText(const QVector<ConditionText>& conditions);

    // The grid's data rows (the header left out), each cell's kept value or its text
    // (ui::FlexGrid::rowContents), as the sheet's lines.
    static core::ListSheet listSheet(const LedgerPageSheet& sheet, const LedgerPageHeading& heading,
                                     const QVector<QVariantList>& rows);

    // Each page in the preview; between pages the question whether to go on.
    static void preview(const core::ListSheet& list);
    // Every page to the printer or a PDF file the user names; nothing when the user cancels.
    static bool print(const core::ListSheet& list, QWidget* parent);
    // The book windows' 预览 (preview) and 打印 (print) buttons.
    static void output(const core::ListSheet& list, bool preview, QWidget* parent);
};

} // namespace qm::books
