/*
 * Provides the common window for lists of shares: a table on the host's model, the total and four
 * buttons. Command1_Click turns the buttons into calls of editRows and removeRow, which derived
 * classes implement, and then refreshes the total through their total().
 */
#include "assets/register/ShareListDialog.h"

#include "platform/ui/CloseCommand.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qm::assets {

ShareListDialog::ShareListDialog(QAbstractItemModel& model, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    List = ui::named(new QTableView(this), QStringLiteral("List"));
    // The view does not take ownership of the model, which therefore has to outlive this dialog.
    List->setModel(&model);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->verticalHeader()->hide();
    List->horizontalHeader()->setStretchLastSection(true);
    // Starts at 0 because the derived class's total() cannot be reached from this constructor;
    // showTotal has to run later to show the real sum.
    Lblsum = ui::named(new QLabel(QStringLiteral("0"), this), QStringLiteral("Lblsum"));
    const char16_t* captions[] = {u"关闭", u"增加", u"修改", u"删除"};
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("合计："), this));
    buttons->addWidget(Lblsum);
    buttons->addWidget(new QLabel(QStringLiteral("%"), this));
    buttons->addStretch();
    // Puts 关闭 last on screen while it keeps index 0, the number Command1_Click goes by.
    for (int i : {1, 2, 3, 0}) {
        Command1[i] = ui::named(new QPushButton(QString::fromUtf16(captions[i]), this), QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    layout->addLayout(buttons);
    resize(460, 300);
    ui::removeCloseCommand(*this);
}

// A table can have a current cell without a selected row, so both are tested; -1 means no
// selection.
int ShareListDialog::selectedRow() const
{
    const QModelIndex current = List->currentIndex();
    return current.isValid() && List->selectionModel()->isRowSelected(current.row()) ? current.row() : -1;
}

void ShareListDialog::selectRow(int row)
{
    List->selectRow(row);
}

void ShareListDialog::showTotal()
{
    Lblsum->setText(total().plainText());
}

void ShareListDialog::Command1_Click(int index)
{
    switch (index) {
    case 0: hide(); break;
    // A row of -1 asks for a new entry instead of a change.
    case 1: editRows(-1); break;
    case 2:
        if (selectedRow() >= 0)
            editRows(selectedRow());
        break;
    case 3:
        if (selectedRow() >= 0)
            removeRow(selectedRow());
        break;
    default: break;
    }
    // Runs after the action, so that the total includes the rows just added, changed or removed.
    showTotal();
}

} // namespace qm::assets
