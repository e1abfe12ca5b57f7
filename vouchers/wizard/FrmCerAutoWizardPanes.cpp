// The parameter panes of the formula wizard: their resets, the function rows' effect on them, and
// the dimension and value lists that follow the code boxes.

#include "vouchers/wizard/FrmCerAutoWizard.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qm::vouchers {

namespace {

// One list serves all three panes, so gridClick tests it without asking which pane was clicked. A
// function named here needs both a first and a last month.
const QStringList& lastMonthFunctions()
{
    static const QStringList names = {QStringLiteral("QJ"), QStringLiteral("iQJ"), QStringLiteral("tzQJ")};
    return names;
}

// The functions whose pane stays usable while the last month is hidden.
const QStringList& singleMonthFunctions(WizardPane pane)
{
    static const QStringList account = {QStringLiteral("QC"), QStringLiteral("QM"), QStringLiteral("LJ"),
                                        QStringLiteral("CateName")};
    static const QStringList document = {QStringLiteral("iLJ"),  QStringLiteral("PJLXMc"), QStringLiteral("PZMc"),
                                         QStringLiteral("PZGg"), QStringLiteral("PZXh"),   QStringLiteral("Unit")};
    static const QStringList statistical = {QStringLiteral("tzLJ"),   QStringLiteral("tzBBMc"), QStringLiteral("tzZBMc"),
                                            QStringLiteral("tzZBBm"), QStringLiteral("tzUnit"), QStringLiteral("tzBZZ")};
    return pane == WizardPane::Account ? account : pane == WizardPane::Document ? document : statistical;
}

// gConn must be set before a code box changes or a dimension is clicked, as the handlers below
// build their store on it.
db::Connection& wizardConnection()
{
    return *gConn;
}

} // namespace

void FrmCerAutoWizard::selectOption(QRadioButton* button, bool selected)
{
    if (selected) {
        button->setChecked(true);
        return;
    }
    // An exclusive button cannot be cleared directly.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Restored at once, so that checking a sibling later clears this button again.
    button->setAutoExclusive(true);
}

// Puts a pane back to the single no-dimension entry, disabled. The names list is refilled with its
// signals blocked, so the passing states of the list reach no handler.
void FrmCerAutoWizard::resetLists(Pane& p)
{
    {
        const QSignalBlocker blocker(p.names);
        p.names->clear();
        p.names->addItem(WizardPaneStore::noDimension().name);
    }
    p.names->setEnabled(false);
    p.fields->clear();
    // A placeholder that keeps fields as long as names; dimensionClick pairs the two lists by row
    // number.
    p.fields->addItem(QString());
    p.values->clear();
}

// Empties a pane's boxes and lists. With tabChosen the statistical pane also loses both table kind
// buttons, and the account pane goes back to its first function with the last month hidden.
// Without it, the statistical kind buttons stay as they are.
void FrmCerAutoWizard::resetPane(Pane& p, bool tabChosen)
{
    resetLists(p);
    if (tabChosen && p.number == WizardPane::Statistical) {
        selectOption(ZSOptDir[4], false);
        selectOption(ZSOptDir[5], false);
    }
    // An emptied code box does not start a lookup: the three Change handlers return on empty text,
    // so the lists reset above stay as they are.
    p.code->clear();
    p.firstMonth->clear();
    p.lastMonth->clear();
    if (p.item)
        p.item->clear();
    if (p.number != WizardPane::Statistical)
        selectOption(ZSOptDir[std::size_t(p.firstDirection)], true);
    selectOption(ZSOptLX[std::size_t(p.firstKind)], true);
    if (tabChosen && p.number == WizardPane::Account) {
        ZSLine->hide();
        TxtZSCS[2]->hide();
        ZSGrid->setRow(1);
    }
}

// Fits the pane to the function in column 1 of the current row. On the account pane, "QJ" shows
// the line and the last month, while "QC" hides both. A name in neither list disables the whole
// frame and leaves the visibility of those two controls as it was.
void FrmCerAutoWizard::gridClick(Pane& p)
{
    p.frame->setEnabled(true);
    const QString name = p.grid->textMatrix(p.grid->row(), 1);
    if (lastMonthFunctions().contains(name)) {
        p.line->show();
        p.lastMonth->show();
    } else if (singleMonthFunctions(p.number).contains(name)) {
        p.line->hide();
        p.lastMonth->hide();
    } else {
        p.frame->setEnabled(false);
    }
}

// Boxes 0 and 2 both trigger the lookup, but the account code is taken from box 0 in either case.
// The rebuilt list starts with no values shown.
void FrmCerAutoWizard::TxtZSCS_Change(int Index)
{
    if ((Index != 0 && Index != 2) || TxtZSCS[std::size_t(Index)]->text().isEmpty())
        return;
    WizardPaneStore store(wizardConnection());
    showDimensions(pane(WizardPane::Account), store.accountDimensions(FormulaBuilder::codePart(TxtZSCS[0]->text())));
}

void FrmCerAutoWizard::TxtPJCS_Change(int Index)
{
    if (Index != 0 || TxtPJCS[0]->text().isEmpty())
        return;
    WizardPaneStore store(wizardConnection());
    std::optional<int> billClass;
    const WizardDimensions dims = store.billTypeDimensions(FormulaBuilder::codePart(TxtPJCS[0]->text()), billClass);
    // Without a matching leaf bill type the class stays empty, and the two side buttons keep their
    // previous state.
    if (billClass) {
        // The class fixes the side: purchases for payables, payments and others, sales otherwise.
        const bool purchase = *billClass == 2 || *billClass == 4 || *billClass == 5;
        // Class 4 checks and enables button 2 and clears and disables button 3; class 1 does the
        // reverse. A class outside 1 to 5 clears and disables both.
        const bool sale = *billClass == 1 || *billClass == 3;
        selectOption(ZSOptDir[2], purchase);
        selectOption(ZSOptDir[3], sale);
        ZSOptDir[2]->setEnabled(purchase);
        ZSOptDir[3]->setEnabled(sale);
    }
    showDimensions(pane(WizardPane::Document), dims);
}

void FrmCerAutoWizard::TxtTZCS_Change(int Index)
{
    if (Index != 0 || TxtTZCS[0]->text().isEmpty())
        return;
    rebuildTableTypePane(std::nullopt);
}

// Reads the table type again and sets the kind buttons from its layout. With no clickedKind,
// layouts 1 and 3 check button 4 and clear 5, and layout 2 does the opposite. After a click only
// the clicked button is touched, so the user's choice is not replaced by the layout's default.
void FrmCerAutoWizard::rebuildTableTypePane(std::optional<int> clickedKind)
{
    WizardPaneStore store(wizardConnection());
    std::optional<int> layout;
    const WizardDimensions dims = store.tableTypeDimensions(FormulaBuilder::codePart(TxtTZCS[0]->text()), layout);
    if (layout) {
        const bool fixed = *layout == 1 || *layout == 3;
        const bool free = *layout == 2;
        // selectOption can raise ZSOptDir_Click, which would call this method again; the flag
        // makes that handler stop before its own rebuild.
        m_rebuildingTableType = true;
        if (!clickedKind || *clickedKind == 4)
            selectOption(ZSOptDir[4], fixed);
        if (!clickedKind || *clickedKind == 5)
            selectOption(ZSOptDir[5], clickedKind ? true : free);
        m_rebuildingTableType = false;
        // These two steps only enable buttons; setTableKinds is where a button that the layout
        // excludes gets disabled.
        if (*layout == 1 || *layout == 3)
            ZSOptDir[4]->setEnabled(true);
        if (*layout == 2 || *layout == 3)
            ZSOptDir[5]->setEnabled(true);
    }
    showDimensions(pane(WizardPane::Statistical), dims);
}

void FrmCerAutoWizard::ZSOptDir_Click(int Index)
{
    if (Index != 4 && Index != 5)
        return;
    // Runs before the rebuild check below, so box 3 is locked and emptied even when the rebuild
    // itself changes the kind.
    TxtTZCS[3]->setReadOnly(true);
    TxtTZCS[3]->clear();
    // A kind chosen while the pane is rebuilt is the rebuild's own choice.
    if (m_rebuildingTableType || TxtTZCS[0]->text().isEmpty())
        return;
    rebuildTableTypePane(Index);
}

// Differs from rebuildTableTypePane in that it accepts table types that are not leaves and leaves
// the kind buttons alone.
void FrmCerAutoWizard::LoadTypeGroupings()
{
    WizardPaneStore store(wizardConnection());
    showDimensions(pane(WizardPane::Statistical), store.tableTypeGroupings(FormulaBuilder::codePart(TxtTZCS[0]->text())));
}

// Layout 1 allows button 4 only, layout 2 button 5 only, and layout 3 both with 4 preselected. Any
// other value returns before box 3 and Frame3 are touched.
void FrmCerAutoWizard::setTableKinds(int layout)
{
    switch (layout) {
    case 1:
        selectOption(ZSOptDir[4], true);
        ZSOptDir[4]->setEnabled(true);
        ZSOptDir[5]->setEnabled(false);
        break;
    case 2:
        selectOption(ZSOptDir[5], true);
        ZSOptDir[4]->setEnabled(false);
        ZSOptDir[5]->setEnabled(true);
        break;
    case 3:
        ZSOptDir[4]->setEnabled(true);
        selectOption(ZSOptDir[4], true);
        ZSOptDir[5]->setEnabled(true);
        break;
    default: return;
    }
    TxtTZCS[3]->setReadOnly(true);
    Frame3->setEnabled(layout == 3);
}

// Fills names and fields in step, so that one row number addresses both. Values are emptied
// because they belonged to a dimension of the previous list.
void FrmCerAutoWizard::showDimensions(Pane& p, const WizardDimensions& dimensions)
{
    {
        const QSignalBlocker blocker(p.names);
        p.names->clear();
        p.fields->clear();
        p.values->clear();
        for (const WizardDimension& d : dimensions.rows) {
            p.names->addItem(d.name);
            p.fields->addItem(d.field);
        }
    }
    p.names->setEnabled(dimensions.enabled);
}

void FrmCerAutoWizard::FZNameList_Click()
{
    dimensionClick(pane(WizardPane::Account));
}

void FrmCerAutoWizard::FZNameListDJ_Click()
{
    dimensionClick(pane(WizardPane::Document));
}

void FrmCerAutoWizard::FZNameListTZ_Click()
{
    dimensionClick(pane(WizardPane::Statistical));
}

// Lists the values of the selected dimension. A row of -1 means that nothing is selected, and the
// values shown then stay.
void FrmCerAutoWizard::dimensionClick(Pane& p)
{
    const int row = p.names->currentRow();
    if (row < 0)
        return;
    p.fields->setCurrentRow(row);
    p.values->clear();
    const WizardDimension dimension{p.names->item(row)->text(), p.fields->item(row) ? p.fields->item(row)->text() : QString()};
    WizardPaneStore store(wizardConnection());
    // The account code is passed for every pane, but the store uses it only for the projects of
    // the account pane.
    const QVector<WizardValue> values = store.values(p.number, dimension, FormulaBuilder::codePart(TxtZSCS[0]->text()));
    for (const WizardValue& v : values) {
        auto* item = new QListWidgetItem(v.text, p.values);
        // The ID travels with the entry, since the text is indented by level and names need not be
        // unique.
        item->setData(Qt::UserRole, v.id);
    }
}

} // namespace qm::vouchers
