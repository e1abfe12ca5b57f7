/*
 * Builds and drives a book's result window from its BookResultKind. The constructor makes the
 * toolbar and the grid; the derived book then adds its title and account row and ends with
 * placeGrid(), the order of these calls being the order on screen. Toolbar keys arrive in
 * ToolBar_ButtonClick(), which serves the shared ones and hands the rest to ownKey(). Choosing an
 * account runs CateCombo_Click(), where a book shows that account. Printing reads the grid back
 * instead of asking the ledger again.
 */
#include "books/pages/BookResultWindow.h"

#include "books/pages/LedgerPageWriter.h"
#include "common/export/GridExport.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace qm::books {

namespace {

std::vector<ui::ToolButton> bookButtons(const BookResultKind& kind)
{
    const BookResultKeys& keys = kind.keys;
    std::vector<ui::ToolButton> out{{keys.settings, u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
                                    {keys.print, u"打印", nullptr, QStyle::SP_DialogSaveButton},
                                    {keys.preview, u"预览", nullptr, QStyle::SP_FileDialogContentsView}};
    const auto add = [&](const ui::ToolButton& button) {
        out.push_back(button);
        if (kind.separated)
            out.push_back(ui::separator);
    };
    // With separators the bar reads 设置 打印 预览 | 查询 | own | 关闭; without them the same buttons stand
    // in one run.
    if (kind.separated)
        out.push_back(ui::separator);
    add({keys.query, u"查询", nullptr, QStyle::SP_FileDialogStart});
    for (const ui::ToolButton& button : kind.own)
        add(button);
    out.push_back({keys.close, u"关闭", nullptr, QStyle::SP_DialogCloseButton});
    return out;
}

} // namespace

// m_result copies the kind, but its character pointers and the span of own buttons still point at
// the caller's data, which must outlive the window.
BookResultWindow::BookResultWindow(const BookResultKind& kind) : m_result(kind)
{
    setObjectName(QString::fromLatin1(kind.name));
    setWindowTitle(QString::fromUtf16(kind.caption));
    m_layout = new QVBoxLayout(this);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), bookButtons(kind),
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_layout->addWidget(ToolBar);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
}

QLabel* BookResultWindow::addTitle(const QString& name, const QString& text)
{
    auto* title = new QLabel(text, this);
    title->setObjectName(name);
    title->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(title);
    return title;
}

QHBoxLayout* BookResultWindow::addAccountRow(bool finder)
{
    auto* row = new QHBoxLayout;
    LblCateZZ = new QLabel(QStringLiteral("科目名称："), this);
    LblCateZZ->setObjectName(QStringLiteral("LblCateZZ"));
    CateCombo = new QComboBox(this);
    CateCombo->setObjectName(QStringLiteral("CateCombo"));
    CateCombo->setEditable(false);
    CateCombo->setMinimumWidth(260);
    // Fires on any index change, to -1 as well, which is why setAccounts() blocks the signals
    // while it refills the list.
    connect(CateCombo, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { CateCombo_Click(); }));
    row->addWidget(LblCateZZ);
    row->addWidget(CateCombo);
    if (finder) {
        FindCMD = new core::UCCommand(this);
        FindCMD->setObjectName(QStringLiteral("FindCMD"));
        connect(FindCMD, &core::UCCommand::Click, this, ui::guarded(this, [this] { FindCMD_Click(); }));
        row->addWidget(FindCMD);
    }
    row->addStretch();
    m_layout->addLayout(row);
    return row;
}

void BookResultWindow::placeGrid()
{
    m_layout->addWidget(Grid, 1);
    resize(m_result.size);
}

void BookResultWindow::chooseFirstAccount()
{
    // setAccounts() leaves the index at -1, so moving to 0 is a change and runs CateCombo_Click().
    // With no accounts nothing is chosen and no book is shown. Needs addAccountRow() first, as
    // CateCombo is null until then.
    if (CateCombo->count() > 0)
        CateCombo->setCurrentIndex(0);
}

QString BookResultWindow::selectedCode() const
{
    return CateCombo->currentIndex() < 0 ? QString() : CateCombo->currentData().toString();
}

std::optional<LedgerQuery> BookResultWindow::accountLedgerQuery(const QString& code, const LedgerPeriod& period, int openingMonth)
{
    if (openingMonth == -1) {
        ui::message(QStringLiteral("本帐套未建账!"), ui::Icon::Exclamation);
        return std::nullopt;
    }
    // Scope, posted-only and options keep the LedgerQuery defaults; a book that needs others sets
    // them on the result.
    LedgerQuery q;
    q.accountCode = code;
    q.period = period;
    q.businessDate = gWorkDate;
    q.openingMonth = openingMonth;
    return q;
}

std::pair<QString, QString> BookResultWindow::chosenAccountHeading() const
{
    const QString text = CateCombo->currentText();
    // Only the first blank divides: "1002 银行存款" gives "1002" and "银行存款", and later blanks stay in
    // the name. A text without a blank serves as both code and name.
    const int blank = text.indexOf(u' ');
    if (blank < 0)
        return {text, text};
    return {text.left(blank), text.mid(blank + 1)};
}

void BookResultWindow::ToolBar_ButtonClick(const QString& key)
{
    const BookResultKeys& keys = m_result.keys;
    if (key == QLatin1String(keys.settings))
        ui::choosePrinter({}, this);
    else if (key == QLatin1String(keys.print) || key == QLatin1String(keys.preview))
        printPages(key == QLatin1String(keys.preview));
    else if (key == QLatin1String(keys.query))
        query();
    else if (keys.exportKey && key == QLatin1String(keys.exportKey))
        exportGrid();
    else if (key == QLatin1String(keys.close))
        ui::unload(*this);
    else
        ownKey(key);
}

void BookResultWindow::printPages(bool preview)
{
    if (!hasPages())
        return;
    // A cancelled printer dialog prints nothing.
    if (!preview && !ui::choosePrinter({}, this))
        return;
    QVector<QVariantList> rows;
    // Row 0 holds the captions, so grid row r becomes data row r - 1 on the pages.
    for (int r = 1; r < Grid->rows(); ++r)
        rows << Grid->rowContents(r);
    LedgerPageWriter::output(pageSheet(rows), preview, this);
}

void BookResultWindow::exportGrid()
{
    const bool exported = common::ExportGridToWorkbook(*Grid, QString::fromUtf16(m_result.exportFile), Grid->cols() - 1);
    ui::message(exported ? QStringLiteral("导出成功!") : QStringLiteral("导出失败!"));
}

// Qt sends the Escape key here, so the empty body keeps Escape from closing the window.
void BookResultWindow::reject()
{
    // The window closes through 关闭 only.
}

void BookResultWindow::closeEvent(QCloseEvent* event)
{
    unloadConditions();
    QDialog::closeEvent(event);
}

} // namespace qm::books
