#include "books/cash/FrmZJRBMain.h"

#include "books/cash/CashBookStore.h"
#include "books/cash/DailyReportPages.h"
#include "books/cash/FrmZJRBCx.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DateText.h"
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

const ui::ToolButton kDailyReportButtons[] = {
    {"shezhi", u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
    {"dayin", u"打印", nullptr, QStyle::SP_DialogSaveButton},
    {"yulan", u"预览", nullptr, QStyle::SP_FileDialogContentsView},
    ui::separator,
    {"chaxun", u"查询", nullptr, QStyle::SP_FileDialogStart},
    ui::separator,
    {"zuori", u"昨日", nullptr, QStyle::SP_ArrowBack},
    ui::separator,
    {"ribao", u"日报", nullptr, QStyle::SP_FileIcon},
    ui::separator,
    {"guanbi", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

constexpr int kPreviousDirection = 3;
constexpr int kPreviousBalance = 4;

// An output as the report shows it: Null blank, empty 0, else "#,##0.00".
QString dailyFigureText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return Figure::fromDouble(value.toDouble()).to<2>().text();
    return Figure::fromText(value.toString().trimmed()).to<2>().text();
}

QStringList dailyRow(const CashAccount& account, const DailyReportCondition& c)
{
    db::ProcParams params{{QStringLiteral("StartDate"), core::dateText(c.day)},
                          {QStringLiteral("ClassCate"), account.code},
                          {QStringLiteral("TJbool"), c.includeUnposted ? 1 : 0},
                          {QStringLiteral("CateFX"), {}, true},
                          {QStringLiteral("ZRSurplus"), {}, true},
                          {QStringLiteral("JRJF"), {}, true},
                          {QStringLiteral("JRDF"), {}, true},
                          {QStringLiteral("JRSurplus"), {}, true},
                          {QStringLiteral("JRJFBS"), {}, true},
                          {QStringLiteral("JRDFBS"), {}, true}};
    gConn->call(QStringLiteral("QueryZJRB"), params);
    auto out = [&params](const char* name) { return db::paramValue(params, QString::fromLatin1(name)); };
    const QString direction = out("CateFX").toString();
    return {account.code,
            account.name,
            QStringLiteral("RMB"),
            direction,
            dailyFigureText(out("ZRSurplus")),
            dailyFigureText(out("JRJF")),
            dailyFigureText(out("JRDF")),
            direction,
            dailyFigureText(out("JRSurplus")),
            dailyFigureText(out("JRJFBS")),
            dailyFigureText(out("JRDFBS"))};
}

} // namespace

FrmZJRBMain::FrmZJRBMain()
{
    setObjectName(QStringLiteral("FrmZJRBMain"));
    setWindowTitle(QStringLiteral("资金日报"));
    build();
}

void FrmZJRBMain::build()
{
    auto* outer = new QVBoxLayout(this);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kDailyReportButtons,
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    ToolBar->button(QStringLiteral("zuori"))->setCheckable(true);
    outer->addWidget(ToolBar);
    LblBB = new QLabel(this);
    LblBB->setObjectName(QStringLiteral("LblBB"));
    LblBB->setAlignment(Qt::AlignCenter);
    QFont title = LblBB->font();
    title.setPointSize(15);
    title.setUnderline(true);
    LblBB->setFont(title);
    LblBB->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    outer->addWidget(LblBB);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    outer->addWidget(Grid, 1);
    BuildDailyReportHeader();
    resize(1000, 520);
}

void FrmZJRBMain::Form_Load()
{
    core::DisableCloseButton(this);
    setTitle();
}

void FrmZJRBMain::setTitle()
{
    LblBB->setText(QStringLiteral("资 金 日 报 表(%1)").arg(core::dateText(ui::form<FrmZJRBCx>().condition().day)));
}

void FrmZJRBMain::BuildDailyReportHeader()
{
    Grid->clear();
    Grid->setRows(2);
    Grid->setCols(kColumns);
    Grid->setFixedRows(1);
    Grid->setFixedCols(3);
    Grid->setRowHeight(0, ui::twips(500));
    struct Head {
        const char16_t* text;
        int width;
        Qt::Alignment alignment;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Head heads[kColumns] = {{u"科目编码", 800, left},   {u"科目名称", 2000, left}, {u"计量单位", 500, Qt::AlignCenter},
                                  {u"方向", 300, right},      {u"昨日余额", 2200, right}, {u"今日共借", 1200, right},
                                  {u"今日共贷", 1200, right}, {u"方向", 300, right},      {u"今日余额", 2200, right},
                                  {u"借方笔数", 1000, right}, {u"贷方笔数", 1000, right}};
    for (int c = 0; c < kColumns; ++c) {
        Grid->setTextMatrix(0, c, QString::fromUtf16(heads[c].text));
        Grid->setColWidth(c, ui::twips(heads[c].width));
        Grid->setColAlignment(c, heads[c].alignment);
        Grid->setFixedAlignment(c, Qt::AlignCenter);
    }
    ToolBar->button(QStringLiteral("zuori"))->setChecked(false);
    showPreviousDay(false);
}

void FrmZJRBMain::showPreviousDay(bool shown)
{
    Grid->setColWidth(kPreviousDirection, shown ? ui::twips(300) : 0);
    Grid->setColWidth(kPreviousBalance, shown ? ui::twips(2200) : 0);
}

void FrmZJRBMain::RefList()
{
    core::WaitCursor wait;
    BuildDailyReportHeader();
    const DailyReportCondition c = ui::form<FrmZJRBCx>().condition();
    CashBookStore store(*gConn);
    int filled = 0;
    auto append = [&](const QVector<CashAccount>& accounts) {
        for (const CashAccount& account : accounts) {
            const QStringList cells = dailyRow(account, c);
            if (filled > 0)
                Grid->setRows(Grid->rows() + 1);
            ++filled;
            for (int col = 0; col < kColumns; ++col)
                Grid->setTextMatrix(filled, col, cells.at(col));
        }
    };
    append(store.cashJournalAccounts());
    append(store.bankJournalAccounts());
    if (filled > 0)
        Grid->setRow(1);
}

bool FrmZJRBMain::hasAccountRows() const
{
    return Grid->rows() > 2 || !Grid->textMatrix(1, 0).isEmpty();
}

void FrmZJRBMain::PreviewDailyReportPages(bool preview)
{
    if (!hasAccountRows())
        return;
    // A cancelled printer dialog prints nothing.
    if (!preview && !ui::choosePrinter({}, this))
        return;
    QVector<QStringList> rows;
    for (int r = 1; r < Grid->rows(); ++r) {
        QStringList cells;
        for (int col = 0; col < kColumns; ++col)
            cells << Grid->textMatrix(r, col);
        rows << cells;
    }
    const core::ListSheet list = DailyReportPages::listSheet(ui::form<FrmZJRBCx>().condition().day, rows);
    LedgerPageWriter::output(list, preview, this);
}

void FrmZJRBMain::ToolBar_ButtonClick(const QString& key)
{
    if (key == u"shezhi") {
        ui::choosePrinter({}, this);
    } else if (key == u"dayin" || key == u"yulan") {
        PreviewDailyReportPages(key == u"yulan");
    } else if (key == u"chaxun") {
        FrmZJRBCx& dialog = ui::form<FrmZJRBCx>();
        ui::showModal(dialog);
        if (ui::isLoaded<FrmZJRBCx>() && !dialog.SCancel) {
            setTitle();
            RefList();
        }
    } else if (key == u"zuori") {
        showPreviousDay(ToolBar->button(key)->isChecked());
    } else if (key == u"guanbi") {
        ui::unload(*this);
    }
    // 日报 does nothing in this window.
}

void FrmZJRBMain::reject()
{
    // The window closes through 关闭 only.
}

void FrmZJRBMain::closeEvent(QCloseEvent* event)
{
    // The conditions live as long as the report; the next opening starts from their defaults.
    ui::unload<FrmZJRBCx>();
    QDialog::closeEvent(event);
}

} // namespace qm::books
