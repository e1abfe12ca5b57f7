#pragma once

// The result window of a book (总账, 明细账, 余额表, 日记账, 资金日报): the keyed toolbar whose 设置,
// 打印, 预览, 查询 and 关闭 keys every book shares around the book's own keys, the title, the
// 科目名称 row of the books shown one account at a time, the grid of the book, its pages printed
// or previewed from the values the grid keeps, the export of the grid, and the window closing
// only through 关闭 and taking its conditions with it. A BookResultKind names what differs; each
// book adds its own controls, its own keys, its condition round trip and its pages.

#include "books/ledger/LedgerQuery.h"
#include "core/ListSheetPrinter.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QSignalBlocker>
#include <QSize>
#include <QVariantList>

#include <span>
#include <utility>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui
namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::books {

// The keys of the shared buttons on a book's toolbar; `exportKey` when the book exports its grid.
struct BookResultKeys {
    const char* settings;
    const char* print;
    const char* preview;
    const char* query;
    const char* close;
    const char* exportKey = nullptr;
};

struct BookResultKind {
    const char* name; // the window's object name
    const char16_t* caption;
    BookResultKeys keys;
    // The book's own buttons, between 查询 and 关闭.
    std::span<const ui::ToolButton> own;
    bool separated; // a separator after 预览, 查询 and each own button
    QSize size;
    const char16_t* exportFile = nullptr; // the workbook the export offers
};

class BookResultWindow : public QDialog {
    Q_OBJECT
public:
    void ToolBar_ButtonClick(const QString& key);
    // The 科目名称 row's choice (and its finder): the book of the account chosen.
    virtual void CateCombo_Click() {}
    virtual void FindCMD_Click() {}

    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;
    // The 科目名称 row, of the books shown one account at a time.
    QLabel* LblCateZZ = nullptr;
    QComboBox* CateCombo = nullptr;
    core::UCCommand* FindCMD = nullptr;

public slots:
    void reject() override;

protected:
    explicit BookResultWindow(const BookResultKind& kind);

    QVBoxLayout* m_layout; // the toolbar first; a book adds its controls, then placeGrid()
    // A centred title label added below what is there.
    QLabel* addTitle(const QString& name, const QString& text);
    // Adds the 科目名称 row: label, accounts and, with `finder`, the finder button. The row is
    // returned for what a book puts beside them.
    QHBoxLayout* addAccountRow(bool finder);
    // Puts the grid below what the book added and gives the window its size.
    void placeGrid();

    // Fills the accounts (anything with `code` and `text()`) without choosing one.
    template <class Accounts>
    void setAccounts(const Accounts& accounts)
    {
        const QSignalBlocker quiet(CateCombo);
        CateCombo->clear();
        for (const auto& a : accounts)
            CateCombo->addItem(a.text(), a.code);
        CateCombo->setCurrentIndex(-1);
    }
    // Chooses the first account, which shows its book.
    void chooseFirstAccount();
    // The chosen account's code; empty when none is chosen.
    QString selectedCode() const;
    // The ledger of `code` over `period` on the business date; none, with the message, while the
    // books are not opened (no opening month).
    static std::optional<LedgerQuery> accountLedgerQuery(const QString& code, const LedgerPeriod& period, int openingMonth);
    // The chosen account's code and name as its text shows them ("1002 银行存款").
    std::pair<QString, QString> chosenAccountHeading() const;

    // 查询: the conditions again, then the book.
    virtual void query() = 0;
    // Whether there is a book to put on pages.
    virtual bool hasPages() const = 0;
    // The book's pages from the grid's data rows (each cell's kept value or its text).
    virtual core::ListSheet pageSheet(const QVector<QVariantList>& rows) const = 0;
    // A key of the book's own.
    virtual void ownKey(const QString&) {}
    // The conditions that live as long as the window go with it.
    virtual void unloadConditions() {}
    void closeEvent(QCloseEvent* event) override;

    // The condition round trip: `Dialog` shown modally; the dialog when the user confirmed it.
    template <class Dialog>
    static Dialog* confirmedConditions()
    {
        Dialog& dialog = ui::form<Dialog>();
        ui::showModal(dialog);
        return ui::isLoaded<Dialog>() && !dialog.SCancel ? &dialog : nullptr;
    }

private:
    void printPages(bool preview);
    void exportGrid();

    const BookResultKind m_result;
};

} // namespace qm::books
