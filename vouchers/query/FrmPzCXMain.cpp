#include "vouchers/query/FrmPzCXMain.h"

#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/GridPrint.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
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
#include <QVBoxLayout>

#include <optional>

namespace qm::vouchers {

namespace {

const QString kUnauditedSheet = QStringLiteral("未审核凭证");

// The stepping buttons in the cursor's order.
constexpr const char* kNavigation[] = {"first", "previous", "next", "last"};

// The printed list of unaudited vouchers by maker, headed in the middle and read from the left.
const common::RecordTable<UnauditedMaker>& unauditedTable()
{
    using Table = common::RecordTable<UnauditedMaker>;
    constexpr Qt::Alignment kLeft = Qt::AlignLeft;
    static const Table table({
        Table::laid(
            QStringLiteral("操作员"), 1000, [](const UnauditedMaker& m) { return core::GridCell(m.maker); }, kLeft),
        Table::laid(
            QStringLiteral("支数"), 1000,
            [](const UnauditedMaker& m) { return core::GridCell(QString::number(m.count), m.count); }, kLeft),
        Table::laid(
            QStringLiteral("凭证号"), 2000, [](const UnauditedMaker& m) { return core::GridCell(m.numbers); }, kLeft),
    });
    return table;
}

std::optional<VoucherCursor::Button> navigationOf(const QString& key)
{
    for (int b = VoucherCursor::First; b <= VoucherCursor::Last; ++b)
        if (key == QLatin1String(kNavigation[b]))
            return static_cast<VoucherCursor::Button>(b);
    return std::nullopt;
}

} // namespace

FrmPzCXMain::FrmPzCXMain(QWidget* parent) : FrmPzCXMain(VoucherSheetKind::current(), parent)
{
}

FrmPzCXMain::FrmPzCXMain(const VoucherSheetKind& kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("FrmPzCXMain"));
    setWindowTitle(QStringLiteral("凭证查询"));
    setFont(QFont(QStringLiteral("新宋体"), 9));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    buildControls();
    resetGrid();
}

FrmPzCXMain_WN::FrmPzCXMain_WN(QWidget* parent) : FrmPzCXMain(VoucherSheetKind::previousYear(), parent)
{
    setObjectName(QStringLiteral("FrmPzCXMain_WN"));
}

bool FrmPzCXMain::previousYear() const
{
    return &m_kind == &VoucherSheetKind::previousYear();
}

void FrmPzCXMain::buildControls()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"setup", u"设置"},
                                    {"print", u"打印"},
                                    ui::separator,
                                    {"query", u"查询"},
                                    ui::separator,
                                    {"unaudited", u"明细"},
                                    ui::separator,
                                    {"first", u"首张"},
                                    {"previous", u"上张"},
                                    {"next", u"下张"},
                                    {"last", u"末张"},
                                    ui::separator,
                                    {"close", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    BrowseCer = previousYear() ? new PingZheng_WN(this) : new PingZheng(this);
    BrowseCer->setObjectName(QStringLiteral("BrowseCer"));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(BrowseCer, 0, Qt::AlignHCenter);
}

QAction* FrmPzCXMain::button(const QString& key) const
{
    return ToolBar->button(key);
}

void FrmPzCXMain::Form_Load()
{
    core::DisableCloseButton(this);
}

void FrmPzCXMain::resetGrid()
{
    unauditedTable().lay(*Grid, {.alignment = Qt::AlignCenter});
    // An empty list prints its heading over one blank row.
    Grid->setRows(2);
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
        ToolBar_ButtonClick(QStringLiteral("first"));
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
            button(QStringLiteral("query"))->setEnabled(false);
            button(QStringLiteral("unaudited"))->setEnabled(false);
        }
    } else {
        ToolBar_ButtonClick(QStringLiteral("first"));
    }
    if (!previousYear())
        ui::form<Frmpzcx>();
}

void FrmPzCXMain::ToolBar_ButtonClick(const QString& key)
{
    if (previousYear()) {
        // The previous year's vouchers are only looked at here.
        for (const char* k : {"print", "query", "unaudited"})
            button(QLatin1String(k))->setEnabled(false);
    }
    if (key == u"setup") {
        ui::choosePrinter({}, this);
    } else if (key == u"print") {
        printCurrent();
    } else if (key == u"query") {
        newQuery();
    } else if (key == u"unaudited") {
        fillUnaudited();
    } else if (key == u"close") {
        closeWindow();
    } else if (const std::optional<VoucherCursor::Button> step = navigationOf(key)) {
        if (m_list.move(*step))
            showCurrent();
        syncNavigation();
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
    for (int b = VoucherCursor::First; b <= VoucherCursor::Last; ++b)
        button(QLatin1String(kNavigation[b]))->setEnabled(m_list.enabled(static_cast<VoucherCursor::Button>(b)));
}

void FrmPzCXMain::disableNavigation()
{
    for (const char* key : kNavigation)
        button(QLatin1String(key))->setEnabled(false);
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
    if (!makers.isEmpty()) {
        Grid->setRows(1);
        unauditedTable().append(*Grid, makers, false);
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
