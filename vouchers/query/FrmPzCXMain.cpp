#include "vouchers/query/FrmPzCXMain.h"

#include "core/DisableCloseButton.h"
#include "core/GridPrint.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/FrmCerInputPrint.h"
#include "vouchers/common/VoucherMessages.h"
#include "vouchers/common/VoucherSheetKind.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/query/VoucherQueryStore.h"
#include "vouchers/sheet/PingZheng_WN.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

const QString kUnauditedSheet = QStringLiteral("未审核凭证");

VoucherCursor::Button navigationOf(int position)
{
    return static_cast<VoucherCursor::Button>(position - FrmPzCXMain::First);
}

} // namespace

FrmPzCXMain::FrmPzCXMain(QWidget* parent)
    : FrmPzCXMain(VoucherSheetKind::current(), parent)
{
}

FrmPzCXMain::FrmPzCXMain(const VoucherSheetKind& kind, QWidget* parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("FrmPzCXMain"));
    setWindowTitle(QStringLiteral("凭证查询"));
    setFont(QFont(QStringLiteral("新宋体"), 9));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    buildControls();
    resetGrid();
}

FrmPzCXMain_WN::FrmPzCXMain_WN(QWidget* parent)
    : FrmPzCXMain(VoucherSheetKind::previousYear(), parent)
{
    setObjectName(QStringLiteral("FrmPzCXMain_WN"));
}

bool FrmPzCXMain::previousYear() const
{
    return &m_kind == &VoucherSheetKind::previousYear();
}

void FrmPzCXMain::buildControls()
{
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const char16_t* captions[] = {u"设置", u"打印", nullptr, u"查询", nullptr, u"明细", nullptr,
                                  u"首张", u"上张", u"下张", u"末张", nullptr, u"关闭"};
    int position = 0;
    for (const char16_t* caption : captions) {
        ++position;
        QAction* a = caption ? ToolBar->addAction(QString::fromUtf16(caption)) : ToolBar->addSeparator();
        connect(a, &QAction::triggered, this, [this, position] { ToolBar_ButtonClick(position); });
    }

    BrowseCer = previousYear() ? new PingZheng_WN(this) : new PingZheng(this);
    BrowseCer->setObjectName(QStringLiteral("BrowseCer"));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(BrowseCer, 0, Qt::AlignHCenter);
}

QAction* FrmPzCXMain::button(int position) const
{
    return ToolBar->actions().value(position - 1);
}

void FrmPzCXMain::Form_Load()
{
    core::DisableCloseButton(this);
}

void FrmPzCXMain::resetGrid()
{
    Grid->clear();
    Grid->setCols(3);
    Grid->setRows(2);
    Grid->setFixedCols(0);
    Grid->setFixedRows(1);
    const QString headings[] = {QStringLiteral("操作员"), QStringLiteral("支数"), QStringLiteral("凭证号")};
    const int widths[] = {1000, 1000, 2000};
    for (int c = 0; c < 3; ++c) {
        Grid->setTextMatrix(0, c, headings[c]);
        Grid->setColWidth(c, ui::twips(widths[c]));
        Grid->setFixedAlignment(c, Qt::AlignCenter);
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void FrmPzCXMain::RefRecord()
{
    resetGrid();
    try {
        m_list.setRows(VoucherQueryStore(m_kind.connection()).select(ui::form<Frmpzcx>().selection()));
    } catch (const std::exception& e) {
        m_list.setRows({});
        unexpected(e, this);
    }
    if (m_list.isEmpty())
        disableNavigation();
    else
        ToolBar_ButtonClick(First);
}

void FrmPzCXMain::DisplayRecord(const QDate& CerDate, int CerID)
{
    try {
        m_list.setRows(VoucherQueryStore(m_kind.connection()).voucherOfMonth(CerDate, CerID));
    } catch (const std::exception& e) {
        m_list.setRows({});
        unexpected(e, this);
    }
    if (m_list.isEmpty()) {
        disableNavigation();
        if (previousYear()) {
            button(Query)->setEnabled(false);
            button(Unaudited)->setEnabled(false);
        }
    } else {
        ToolBar_ButtonClick(First);
    }
    if (!previousYear())
        ui::form<Frmpzcx>();
}

void FrmPzCXMain::ToolBar_ButtonClick(int position)
{
    if (previousYear()) {
        // The previous year's vouchers are only looked at here.
        for (int p : {Print, Query, Unaudited})
            button(p)->setEnabled(false);
    }
    switch (position) {
    case Setup: ui::choosePrinter({}, this); break;
    case Print: printCurrent(); break;
    case Query: newQuery(); break;
    case Unaudited: fillUnaudited(); break;
    case First:
    case Previous:
    case Next:
    case Last:
        if (m_list.move(navigationOf(position)))
            showCurrent();
        syncNavigation();
        break;
    case Close: closeWindow(); break;
    default: break;
    }
}

void FrmPzCXMain::showCurrent()
{
    try {
        BrowseCer->SetDisplayCer(m_list.current().autoNum);
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

void FrmPzCXMain::syncNavigation()
{
    for (int p = First; p <= Last; ++p)
        button(p)->setEnabled(m_list.enabled(navigationOf(p)));
}

void FrmPzCXMain::disableNavigation()
{
    for (int p = First; p <= Last; ++p)
        button(p)->setEnabled(false);
}

void FrmPzCXMain::printCurrent()
{
    if (m_list.isEmpty() || !m_list.onRow())
        return;
    const ListedVoucher v = m_list.current();
    try {
        printVoucherPages(v.autoNum, v.cerID, v.cerDate, &m_kind.connection());
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
}

void FrmPzCXMain::newQuery()
{
    Frmpzcx& conditions = ui::form<Frmpzcx>();
    ui::showModal(conditions);
    if (ui::isLoaded<Frmpzcx>() && ui::form<Frmpzcx>().CXSelect)
        RefRecord();
}

void FrmPzCXMain::fillUnaudited()
{
    resetGrid();
    const QVector<UnauditedMaker> makers = VoucherQueryStore::unauditedMakers(m_list);
    for (const UnauditedMaker& m : makers)
        Grid->addItem(m.maker + u'\t' + QString::number(m.count) + u'\t' + m.numbers);
    if (!makers.isEmpty()) {
        Grid->removeItem(1);
        Grid->setRow(1);
    }
    core::PrintGridToExcel(kUnauditedSheet, *Grid);
}

void FrmPzCXMain::closeWindow()
{
    ui::unload(*this);
}

void FrmPzCXMain::closeEvent(QCloseEvent* event)
{
    // The conditions live as long as the browser; the next opening starts from their defaults.
    ui::unload<Frmpzcx>();
    QDialog::closeEvent(event);
}

void FrmPzCXMain::reject()
{
    // The window closes through "关闭" only.
}

} // namespace qm::vouchers
