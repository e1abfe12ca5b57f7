/*
 * Opens the chart, picker and quantity windows and hands their results back as plain values. Each
 * modal helper fills its form, shows it, reads the widgets after it closes and only then unloads
 * it. In the pickers, the enabled state of a button after closing tells whether a choice was made.
 */
#include "accounts/chart/AccountWindows.h"

#include "accounts/chart/FrmCateSelect.h"
#include "accounts/chart/FrmCategory.h"
#include "common/pickers/FrmSupport.h"
#include "common/widgets/KeyedTree.h"
#include "common/pickers/QuantityInput.h"
#include "common/pickers/frmQuantityInput.h"
#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea> // WindowRegistry.h hands out a QPointer<QMdiArea>
#include <QPushButton>

namespace qm::accounts {

namespace {

// Shared by the current-year and previous-year pickers, which must both offer NodeIndex, CateTree
// and Command1.
template <class Picker>
std::optional<AccountChoice> chooseIn(const QString& preselect)
{
    Picker& picker = ui::form<Picker>();
    picker.NodeIndex(preselect);
    ui::showModal(picker);
    std::optional<AccountChoice> choice;
    const QTreeWidgetItem* node = picker.CateTree->selectedNode();
    // A choice needs both the enabled button and a selected node; otherwise the result stays
    // empty.
    if (picker.Command1[0]->isEnabled() && node) {
        // Key "K1001" gives code "1001". With node text "1001 Cash", skipping the four code
        // characters and the blank leaves "Cash".
        const QString code = common::KeyedTree::key(node).mid(1);
        choice = AccountChoice{code, node->text(0).mid(code.size() + 1), node->text(0), common::KeyedTree::key(node->parent())};
    }
    // The choice holds copies of the texts by now, so it no longer depends on the form's widgets.
    ui::unload(picker);
    return choice;
}

} // namespace

void showFrmCategory()
{
    FrmCategory& chart = ui::form<FrmCategory>();
    ui::show(chart);
    chart.raise();
}

std::optional<AccountChoice> chooseAccount(const QString& preselect)
{
    return chooseIn<FrmCateSelect>(preselect);
}

std::optional<AccountChoice> choosePreviousYearAccount(const QString& preselect)
{
    return chooseIn<FrmCateSelect_WN>(preselect);
}

std::optional<common::ItemChoice> chooseItem(const QString& index, const QString& cateCode, const QString& indexName,
                                             common::ProjectList projects)
{
    common::FrmSupport& picker = ui::form<common::FrmSupport>();
    // Enabled before showing, because the state of this button is read as the answer once the
    // window has closed.
    picker.button(QStringLiteral("xz"))->setEnabled(true);
    picker.button(QStringLiteral("clo"))->setEnabled(true);
    std::optional<common::ItemChoice> choice;
    try {
        picker.GridInitialze(index, cateCode, indexName, projects);
        ui::showModal(picker);
        if (picker.button(QStringLiteral("xz"))->isEnabled()) {
            const int row = picker.Grid->row();
            // The third column is optional: a grid with two columns gives an empty third value.
            choice = common::ItemChoice{picker.Grid->textMatrix(row, 0), picker.Grid->textMatrix(row, 1),
                                        picker.Grid->cols() > 2 ? picker.Grid->textMatrix(row, 2) : QString()};
        }
    } catch (...) {
        // Filling the grid or showing the window may throw; the form is unloaded on that path too
        // before the error travels on.
        ui::unload(picker);
        throw;
    }
    ui::unload(picker);
    return choice;
}

common::QuantityEntry enterQuantity(const QString& amount, const QString& quantity, const QString& unitPrice)
{
    common::frmQuantityInput& dialog = ui::form<common::frmQuantityInput>();
    dialog.txtJE->setText(amount);
    dialog.txtSL->setText(quantity);
    dialog.txtDJ->setText(unitPrice);
    ui::showModal(dialog);
    // Quantity and unit price are returned as the boxes hold them on closing, whichever way the
    // dialog was left; the amount is input only.
    common::QuantityEntry entry{dialog.txtSL->text(), dialog.txtDJ->text()};
    ui::unload(dialog);
    return entry;
}

} // namespace qm::accounts
