/*
 * Builds the controls that partner balance windows share and decides when the result is queried
 * again. A derived constructor calls build(), and Form_Load() later fills the month lists, lays
 * out the grid and selects the working month. Month clicks pass through rangeOk() and reach the
 * derived refresh() only when the range is accepted. The account or partner to query is held as a
 * property on tDW, apart from the text shown.
 */
#include "accounts/partners/PartnerBalanceWindow.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {
const char* const kKeyProperty = "qmKey";
} // namespace

PartnerBalanceWindow::PartnerBalanceWindow(const QString& objectName, const QString& caption)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

// Creates the child widgets; the public pointers are null until it has run. Row 0 of the header
// grid is filled here, and a derived window can add rows below it through headerLayout().
void PartnerBalanceWindow::build(const QString& entryLabel, std::initializer_list<ui::ToolButton> buttons)
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), buttons, [this](const QString& key) { toolClick(key); });

    auto* label = new QLabel(entryLabel, this);
    label->setObjectName(QStringLiteral("Label2"));
    tDW = new QLineEdit(this);
    tDW->setObjectName(QStringLiteral("tDW"));
    ucDW = new core::UCCommand(this);
    ucDW->setObjectName(QStringLiteral("ucDW"));
    connect(ucDW, &core::UCCommand::Click, this, ui::guarded(this, [this] { ucDW_Click(); }));

    auto* months = new QLabel(this);
    months->setObjectName(QStringLiteral("lblQJ"));
    startDate = new QComboBox(this);
    startDate->setObjectName(QStringLiteral("startDate"));
    endDate = new QComboBox(this);
    endDate->setObjectName(QStringLiteral("EndDate"));
    connect(startDate, &QComboBox::activated, this, ui::guarded(this, [this] { startDate_Click(); }));
    connect(endDate, &QComboBox::activated, this, ui::guarded(this, [this] { EndDate_Click(); }));

    m_header = new QGridLayout;
    m_header->addWidget(label, 0, 0);
    m_header->addWidget(tDW, 0, 1);
    m_header->addWidget(ucDW, 0, 2);
    m_header->addWidget(months, 0, 3);
    m_header->addWidget(startDate, 0, 4);
    m_header->addWidget(endDate, 0, 5);

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addLayout(m_header);
    layout->addWidget(Grid, 1);
    resize(900, 520);
}

QString PartnerBalanceWindow::key() const
{
    return tDW->property(kKeyProperty).toString();
}

void PartnerBalanceWindow::setKey(const QString& key)
{
    tDW->setProperty(kKeyProperty, key);
}

// An item "2024-03" gives "03" and so 3; the empty text of an unselected list gives 0.
int PartnerBalanceWindow::monthOf(const QString& itemText)
{
    return itemText.mid(5).toInt();
}

int PartnerBalanceWindow::startMonth() const
{
    return monthOf(startDate->currentText());
}

int PartnerBalanceWindow::endMonth() const
{
    return monthOf(endDate->currentText());
}

bool PartnerBalanceWindow::rangeOk(bool quietWhenEndEmpty)
{
    if (endDate->currentText().isEmpty() && quietWhenEndEmpty)
        return false;
    // Texts are compared, not dates: both lists hold the same year with two-digit months, so
    // "2024-09" sorts before "2024-10". An empty start sorts before any end and passes.
    if (endDate->currentText().isEmpty() || startDate->currentText() > endDate->currentText()) {
        ui::message(QStringLiteral("查询区间错误"));
        return false;
    }
    return true;
}

void PartnerBalanceWindow::startDate_Click()
{
    if (rangeOk(true))
        refresh();
}

void PartnerBalanceWindow::EndDate_Click()
{
    if (rangeOk(false))
        refresh();
}

void PartnerBalanceWindow::Form_Load()
{
    core::DisableCloseButton(this);
    const int year = gWorkDate.isValid() ? gWorkDate.year() : QDate::currentDate().year();
    for (QComboBox* list : {startDate, endDate}) {
        list->clear();
        for (int m = 1; m <= 12; ++m)
            list->addItem(QStringLiteral("%1-%2").arg(year).arg(m, 2, 10, QChar(u'0')), m);
        // An empty QComboBox makes its first added item current; resetting to -1 leaves no month
        // chosen until selectWorkingMonth().
        list->setCurrentIndex(-1);
    }
    layOutGrid();
    selectWorkingMonth();
}

void PartnerBalanceWindow::selectWorkingMonth()
{
    const int month = gWorkDate.isValid() ? gWorkDate.month() : 1;
    // Selecting from code raises the lists' click handlers, as choosing an item does.
    startDate->setCurrentIndex(month - 1);
    // setCurrentIndex() does not emit activated, so the handlers are called directly. At load the
    // end list has no selection yet, so this first call ends quietly in rangeOk(true) and the data
    // is queried once, after the end month is set.
    ui::runGuarded(this, [this] { startDate_Click(); });
    endDate->setCurrentIndex(month - 1);
    ui::runGuarded(this, [this] { EndDate_Click(); });
}

} // namespace qm::accounts
