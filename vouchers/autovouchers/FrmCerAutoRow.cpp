#include "vouchers/autovouchers/FrmCerAutoRow.h"

#include "accounts/chart/FrmCateSelect.h"
#include "common/pickers/FrmSupport.h"
#include "common/widgets/KeyedTree.h"
#include "core/ColumnLimit.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/autovouchers/AutoLineWriter.h"
#include "vouchers/common/ControlArray.h"
#include "common/pickers/FrmSummary.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace qm::vouchers {

FrmCerAutoRow::FrmCerAutoRow()
{
    setObjectName(QStringLiteral("FrmCerAutoRow"));
    setWindowTitle(QStringLiteral("行编辑"));
    const QStringList labels = {QStringLiteral("序号"),     QStringLiteral("摘要"),     QStringLiteral("科目编码"),
                                QStringLiteral("金额公式"), QStringLiteral("数量公式"), QStringLiteral("数量单价")};
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    }
    Text1[0]->setReadOnly(true);
    Text1[2]->setReadOnly(true);
    // Any change of the account leaves the dimension rows of another account behind.
    connect(Text1[2], &QLineEdit::textChanged, this, ui::guarded(this, [this] { ResetDimensionGrid(); }));
    for (int i = 0; i < 2; ++i) {
        OptDir[std::size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("借") : QStringLiteral("贷"), this);
        OptDir[std::size_t(i)]->setObjectName(QStringLiteral("OptDir(%1)").arg(i));
    }
    chToMXList = new QCheckBox(QStringLiteral("自动分解明细科目及辅助核算(公式)"), this);
    chToMXList->setObjectName(QStringLiteral("chToMXList"));
    connect(chToMXList, &QCheckBox::clicked, this, ui::guarded(this, [this] { chToMXList_Click(); }));
    chFZList = new QCheckBox(QStringLiteral("自动组合辅助核算值"), this);
    chFZList->setObjectName(QStringLiteral("chFZList"));
    connect(chFZList, &QCheckBox::clicked, this, ui::guarded(this, [this] { chFZList_Click(); }));
    FZGrid = new ui::FlexGrid(this);
    FZGrid->setObjectName(QStringLiteral("FZGrid"));
    connect(FZGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { FZGrid_DblClick(); }));
    for (std::size_t i = 0; i < UCCommand1.size(); ++i) {
        UCCommand1[i] = new core::UCCommand(this);
        UCCommand1[i]->setObjectName(QStringLiteral("UCCommand1(%1)").arg(i));
        const int index = int(i);
        connect(UCCommand1[i], &core::UCCommand::Click, this, ui::guarded(this, [this, index] { UCCommand1_Click(index); }));
    }
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("保存(&S)"), QStringLiteral("取消(&C)")},
                                           [this](int i) { Command1_Click(i); });
    Label2 =
        new QLabel(QStringLiteral("注:如选择<自动组合辅助核算值>,则辅助核算将采用自动组合的方式进行分解,且公式中如要使用自动组合,"
                                  "也必须在辅助核算值中使用\"<*>\""),
                   this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: red"));

    auto* form = new QGridLayout;
    const int pickerOf[] = {-1, 4, 3, 0, 1, 2};
    const int rowOf[] = {0, 1, 2, 5, 6, 7};
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        auto* caption = new QLabel(labels[int(i)], this);
        caption->setBuddy(Text1[i]); // a refused paste names the field by its caption
        form->addWidget(caption, rowOf[i], 0);
        form->addWidget(Text1[i], rowOf[i], 1);
        if (pickerOf[i] >= 0)
            form->addWidget(UCCommand1[std::size_t(pickerOf[i])], rowOf[i], 2);
    }
    form->addWidget(chToMXList, 2, 3);
    auto* sides = new QHBoxLayout;
    sides->addWidget(OptDir[0]);
    sides->addWidget(OptDir[1]);
    form->addWidget(new QLabel(QStringLiteral("方向"), this), 3, 0);
    form->addLayout(sides, 3, 1);
    form->addWidget(chFZList, 3, 3);
    form->addWidget(new QLabel(QStringLiteral("辅助核算"), this), 4, 0);
    form->addWidget(FZGrid, 4, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
}

void FrmCerAutoRow::Form_Load()
{
    core::DisableCloseButton(this);
    core::limitToColumns(*gConn, QStringLiteral("AutoCerChild"),
                         {{Text1[1], "Summary"}, {Text1[3], "Money"}, {Text1[4], "Quantity"}, {Text1[5], "DJ"}});
    SaveFalg = false;
    ResetDimensionGrid();
    for (QLineEdit* t : Text1)
        t->clear();
    OptDir[0]->setChecked(true);
}

void FrmCerAutoRow::setAddFalg(bool adding)
{
    m_adding = adding;
    chToMXList->setEnabled(adding);
}

void FrmCerAutoRow::ResetDimensionGrid()
{
    FZGrid->clear();
    FZGrid->setFixedRows(0);
    FZGrid->setCols(4);
    FZGrid->setRows(0);
    const int widths[] = {1000, 0, 2800, 0};
    for (int c = 0; c < 4; ++c) {
        FZGrid->setColWidth(c, ui::twips(widths[c]));
        FZGrid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void FrmCerAutoRow::addDimensionRow(const QString& name, const QString& key, const QString& item, std::optional<int> id)
{
    FZGrid->setRows(FZGrid->rows() + 1);
    core::setRowCells(*FZGrid, FZGrid->rows() - 1, {name, key, item, core::idCell(id)});
}

void FrmCerAutoRow::setAccount(const QString& code)
{
    Text1[2]->setText(code);
    ResetDimensionGrid();
    const std::optional<AutoAccountRules> rules = AutoVoucherStore(*gConn, gAutoCerKind).accountRules(code);
    if (!rules)
        return;
    if (rules->debitOnly || rules->creditOnly) {
        OptDir[rules->debitOnly ? 0 : 1]->setChecked(true);
        OptDir[0]->setEnabled(false);
        OptDir[1]->setEnabled(false);
    } else {
        OptDir[0]->setEnabled(true);
        OptDir[1]->setEnabled(true);
    }
    const bool quantities = rules->quantity;
    for (QLineEdit* box : {Text1[4], Text1[5]}) {
        box->setEnabled(quantities);
        if (!quantities)
            box->clear();
    }
    for (const auto& [name, key] : rules->dimensions)
        addDimensionRow(name, key);
}

void FrmCerAutoRow::UCCommand1_Click(int Index)
{
    if (Index <= 2) {
        QLineEdit* target = Text1[3 + std::size_t(Index)];
        if (!target->isEnabled())
            return;
        if (const std::optional<QString> formula = FrmCerAutoWizard::editLineFormula(Text1[2]->text(), Index > 0, target->text()))
            target->setText(*formula);
        return;
    }
    if (Index == 3) {
        ui::showModal(ui::form<accounts::FrmCateSelect>());
        auto& picker = ui::form<accounts::FrmCateSelect>();
        const QTreeWidgetItem* node = picker.CateTree->selectedNode();
        const QString key = picker.Command1[0]->isEnabled() && node ? common::KeyedTree::key(node) : QString();
        ui::unload<accounts::FrmCateSelect>();
        if (!key.isEmpty())
            setAccount(key.mid(1));
        return;
    }
    pickSummary();
}

void FrmCerAutoRow::pickSummary()
{
    common::FrmSummary& list = ui::form<common::FrmSummary>();
    list.button(QStringLiteral("xz"))->setEnabled(true);
    list.button(QStringLiteral("clo"))->setEnabled(false);
    ui::showModal(list);
    if (ui::isLoaded<common::FrmSummary>() && list.Selected)
        Text1[1]->setText(list.Grid->textMatrix(list.Grid->row(), 2));
    ui::unload<common::FrmSummary>();
}

void FrmCerAutoRow::FZGrid_DblClick()
{
    if (FZGrid->rows() == 0)
        return;
    const int r = FZGrid->row();
    const QString key = FZGrid->textMatrix(r, 1);
    auto& picker = ui::form<common::FrmSupport>();
    picker.GridInitialze(key == QStringLiteral("XMHS_ID") ? QStringLiteral("xmhs_id") : key, Text1[2]->text(),
                         FZGrid->textMatrix(r, 0));
    ui::showModal(picker);
    auto& chosen = ui::form<common::FrmSupport>();
    const bool choice = chosen.button(QStringLiteral("xz"))->isEnabled();
    // The picker lists an item's ID in its first column.
    const QString id = choice ? chosen.Grid->textMatrix(chosen.Grid->row(), 0) : QString();
    core::setGridCell(*FZGrid, r, 3, core::idCell(id.isEmpty() ? std::nullopt : std::optional(id.toInt())));
    FZGrid->setTextMatrix(r, 2, choice ? chosen.Grid->textMatrix(chosen.Grid->row(), 1) : QString());
    ui::unload<common::FrmSupport>();
}

void FrmCerAutoRow::chToMXList_Click()
{
    if (chToMXList->isChecked()) {
        Text1[2]->setReadOnly(false);
        chFZList->setEnabled(false);
        chFZList->setChecked(true);
        chFZList_Click();
    } else {
        Text1[2]->setReadOnly(true);
        Text1[2]->clear();
        chFZList->setChecked(false);
        chFZList->setEnabled(true);
    }
}

void FrmCerAutoRow::chFZList_Click()
{
    if (!chFZList->isChecked() || FZGrid->rows() > 0)
        return;
    chFZList->setChecked(false);
    if (chFZList->isEnabled())
        ui::message(QStringLiteral("此科目无辅助核算,不能使用此功能!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    {}, this);
}

void FrmCerAutoRow::Command1_Click(int Index)
{
    if (Index == 1) {
        hide();
        return;
    }
    AutoLineEntry e;
    e.row = Text1[0]->text().toInt();
    e.summary = Text1[1]->text();
    e.code = Text1[2]->text();
    e.debit = OptDir[0]->isChecked();
    e.money = Text1[3]->text();
    e.quantityLine = Text1[4]->isEnabled();
    e.quantity = Text1[4]->text();
    e.price = Text1[5]->text();
    e.combine = chFZList->isChecked();
    for (int r = 0; r < FZGrid->rows(); ++r) {
        e.items.insert(FZGrid->textMatrix(r, 1), FZGrid->cellAs<int>(r, 3).value_or(0));
        e.itemNames.insert(FZGrid->textMatrix(r, 1), FZGrid->textMatrix(r, 2));
    }
    const AutoLineWriter::Result result =
        AutoLineWriter(*gConn, gAutoCerKind, definitionNumber)
            .save(e, m_adding ? std::nullopt : std::optional(lineRead), m_adding && chToMXList->isChecked());
    if (result) {
        SaveFalg = true;
        hide();
        return;
    }
    ui::message(result.result.message, result.result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    if (result.closes)
        hide();
}

void FrmCerAutoRow::reject()
{
    Command1_Click(1);
}

} // namespace qm::vouchers
