#include "books/balance/FrmYebMain.h"

#include "accounts/partners/PartnerPrintouts.h"
#include "common/export/GridExport.h"
#include "books/balance/BalanceRowFilter.h"
#include "books/balance/BalanceTableRows.h"
#include "books/conditions/FrmYebCX.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kBalanceButtons[] = {
    {"sezhi", u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
    {"daying", u"打印", nullptr, QStyle::SP_DialogSaveButton},
    {"yulan", u"预览", nullptr, QStyle::SP_FileDialogContentsView},
    {"caxun", u"查询", nullptr, QStyle::SP_FileDialogStart},
    {"suliang", u"数量", nullptr, QStyle::SP_FileDialogListView},
    {"daochu", u"导出", nullptr, QStyle::SP_DriveFDIcon},
    {"guanbi", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

} // namespace

FrmYebMain::FrmYebMain()
{
    setObjectName(QStringLiteral("FrmYebMain"));
    setWindowTitle(QStringLiteral("余额表查询"));
    auto* outer = new QVBoxLayout(this);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kBalanceButtons,
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    ToolBar->button(QStringLiteral("suliang"))->setCheckable(true);
    outer->addWidget(ToolBar);
    Label1 = new QLabel(QStringLiteral("余  额  表"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label1);
    lblQJ = new QLabel(this);
    lblQJ->setObjectName(QStringLiteral("lblQJ"));
    outer->addWidget(lblQJ);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    outer->addWidget(Grid, 1);
    BuildBalanceHeader({});
    resize(1000, 600);
}

void FrmYebMain::Form_Load()
{
    core::DisableCloseButton(this);
}

QString FrmYebMain::periodLabel(const QString& yearText, const QString& firstMonth, int lastMonth)
{
    QString text = yearText + u' ' + firstMonth + QStringLiteral("月 ");
    if (firstMonth.toInt() != lastMonth)
        text += QStringLiteral("- %1月 ").arg(lastMonth);
    return text;
}

bool FrmYebMain::quantities() const
{
    return ToolBar->button(QStringLiteral("suliang"))->isChecked();
}

void FrmYebMain::BuildBalanceHeader(const QStringList& names)
{
    const int n = static_cast<int>(names.size());
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(n + 13);
    Grid->setFixedRows(1);
    Grid->setFixedCols(n + 2);
    Grid->setRowHeight(0, ui::twips(500));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto head = [this](int c, const QString& text, int width, std::optional<Qt::Alignment> alignment) {
        Grid->setTextMatrix(0, c, text);
        Grid->setColWidth(c, ui::twips(width));
        if (alignment)
            Grid->setColAlignment(c, *alignment);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    };
    head(0, QStringLiteral("科目代码"), 1000, Qt::AlignLeft | Qt::AlignTop);
    head(1, QStringLiteral("科目名称"), 4000, Qt::AlignCenter);
    for (int i = 0; i < n; ++i)
        head(2 + i, names.at(i), 1000, Qt::AlignLeft | Qt::AlignVCenter);
    const bool shown = quantities();
    head(n + 2, QStringLiteral("方向"), 250, Qt::AlignCenter);
    head(n + 3, QStringLiteral("期初余额"), 1500, right);
    head(n + 4, QStringLiteral("期初余量"), shown ? 1500 : 0, right);
    head(n + 5, QStringLiteral("本期借方发生"), 1600, right);
    head(n + 6, QStringLiteral("本期借方数量"), shown ? 1600 : 0, right);
    head(n + 7, QStringLiteral("本期贷方发生"), 1600, right);
    head(n + 8, QStringLiteral("本期贷方数量"), shown ? 1600 : 0, right);
    head(n + 9, QStringLiteral("方向"), 250, Qt::AlignCenter);
    head(n + 10, QStringLiteral("期末余额"), 1500, right);
    head(n + 11, QStringLiteral("期末余量"), shown ? 1500 : 0, right);
    head(n + 12, QStringLiteral("级次"), 0, std::nullopt);
}

void FrmYebMain::RefCateList(const BalanceCondition& c)
{
    core::WaitCursor wait;
    m_names = c.dimensionNames;
    lblQJ->setText(periodLabel(gYearText, c.firstMonthText, c.ledger.lastMonth));
    BuildBalanceHeader(m_names);
    const int n = static_cast<int>(m_names.size());
    db::ProcParams params{{QStringLiteral("All"), c.ledger.includeUnposted ? 1 : 0},
                          {QStringLiteral("CateCode"), c.ledger.code},
                          {QStringLiteral("SMonth"), c.ledger.firstMonth},
                          {QStringLiteral("EMonth"), c.ledger.lastMonth},
                          {QStringLiteral("Jc"), c.ledger.firstLevel},
                          {QStringLiteral("Jc1"), c.ledger.lastLevel},
                          {QStringLiteral("CateClass"), c.accountClass},
                          {QStringLiteral("jeMax"), c.jeMax},
                          {QStringLiteral("jeMin"), c.jeMin},
                          {QStringLiteral("jeOper"), c.jeOper},
                          {QStringLiteral("ckYEZero"), c.omitZero ? 1 : 0},
                          {QStringLiteral("FzSqlCols"), c.dimensionFields.isEmpty() ? QString() : c.dimensionFields.join(u',') + u','}};
    db::RowSet rs = gConn->call(BalanceTableRows::kProcedure, params);
    // The filters take the rows before they enter the grid.
    const BalanceRowFilter filter(c, n);
    QVector<QStringList> kept;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int f = 0; f < rs.fieldCount(); ++f)
            row << db::RowSet::toText(rs.valueAt(rs.position(), f)).trimmed();
        if (filter.keeps(row))
            kept << row;
    }
    Grid->setRedraw(false);
    Grid->setRows(1 + std::max<int>(1, static_cast<int>(kept.size())));
    for (int r = 0; r < kept.size(); ++r) {
        const QStringList& row = kept.at(r);
        for (int col = 0; col <= n + 8; ++col)
            Grid->setTextMatrix(r + 1, col, row.value(col));
        Grid->setTextMatrix(r + 1, n + 9, row.value(n + 2));
        for (int col = n + 9; col <= n + 11; ++col)
            Grid->setTextMatrix(r + 1, col + 1, row.value(col));
    }
    Grid->setRedraw(true);
    Grid->setRow(1);
}

void FrmYebMain::printPages(bool preview)
{
    if (!preview && !ui::choosePrinter({}, this))
        return;   // a cancelled printer dialog prints nothing
    const int n = Grid->cols() - 13;
    common::GridRows lines;
    for (int r = 1; r < Grid->rows(); ++r) {
        QString name = Grid->textMatrix(r, 1);
        for (int i = 0; i < n; ++i) {
            const QString item = Grid->textMatrix(r, 2 + i);
            name += (name.isEmpty() ? QString() : QStringLiteral("/")) + item;
        }
        lines << QStringList{Grid->textMatrix(r, 0),      name, Grid->textMatrix(r, n + 2), Grid->textMatrix(r, n + 3),
                             Grid->textMatrix(r, n + 5),  Grid->textMatrix(r, n + 7), Grid->textMatrix(r, n + 9),
                             Grid->textMatrix(r, n + 10), Grid->textMatrix(r, n + 12)};
    }
    const core::ListSheet list = accounts::BalanceTablePrinter::listSheet(lblQJ->text(), lines);
    if (preview)
        LedgerPageWriter::preview(list);
    else
        core::ListSheetPrinter::print(list, this);
}

void FrmYebMain::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"sezhi") {
        ui::choosePrinter({}, this);
    } else if (key == u"daying" || key == u"yulan") {
        printPages(key == u"yulan");
    } else if (key == u"caxun") {
        FrmYebCX& dialog = ui::form<FrmYebCX>();
        ui::showModal(dialog);
        if (ui::isLoaded<FrmYebCX>() && !dialog.SCancel)
            RefCateList(dialog.condition());
    } else if (key == u"suliang") {
        FrmYebCX* dialog = ui::WindowRegistry::instance().loaded<FrmYebCX>();
        if (dialog && !dialog->SCancel)
            RefCateList(dialog->condition());
    } else if (key == u"daochu") {
        const bool exported = common::ExportGridToWorkbook(*Grid, QStringLiteral("余额表.xls"), Grid->cols() - 1);
        ui::message(exported ? QStringLiteral("导出成功!") : QStringLiteral("导出失败!"));
    } else if (key == u"guanbi") {
        ui::unload(*this);
    }
}

void FrmYebMain::closeEvent(QCloseEvent* event)
{
    ui::unload<FrmYebCX>();
    QWidget::closeEvent(event);
}

} // namespace qm::books
