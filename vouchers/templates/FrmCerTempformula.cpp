/*
 * Builds a formula in one text box from keypad buttons and from a grid of template lines that can
 * be named as references. Choosing quantity or amount refills the grid from TemplateStore for
 * TempID, so TempID has to be set before an option is clicked; the same choice then decides the
 * prefix of a reference. Digits, operators and references reach the text through insert, which
 * replaces a selection and places the caret.
 */
#include "vouchers/templates/FrmCerTempformula.h"

#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/templates/TemplateStore.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

// The keypad: caption, text inserted and the caret's advance (-1: the key inserts nothing).
struct PadKey {
    const char16_t* caption;
    const char16_t* text;
    // The caret moves this far from where the insertion began, whatever the text's length: Sqrt()
    // has six characters and an advance of 5, so a caret at 3 ends at 8, between the parentheses,
    // ready for the argument.
    int advance;
};

// clang-format off
constexpr std::array<PadKey, 27> kPadKeys = {{
    {u"行", u"", 0},     {u"删除", u"", -1},  {u"清除", u"", -1}, {u"1", u"1", 1},   {u"2", u"2", 1},
    {u"3", u"3", 1},     {u"4", u"4", 1},     {u"5", u"5", 1},    {u"6", u"6", 1},   {u"7", u"7", 1},
    {u"8", u"8", 1},     {u"9", u"9", 1},     {u"0", u"0", 1},    {u"00", u"00", 2}, {u".", u".", 1},
    {u"/", u"/", 1},     {u"*", u"*", 1},     {u"-", u"-", 1},    {u"+", u"+", 1},   {u"(", u"(", 1},
    {u"%", u"%", 1},     {u"1/x", u"1/", 2},  {u"=", u"", -1},    {u")", u")", 1},   {u"sqrt", u"Sqrt()", 5},
    {u"x^2", u"^2", 2},  {u"x^3", u"^3", 2},
}};
// clang-format on

using TemplateLineTable = common::RecordTable<TemplateLine>;

// The first column holds the line number as text; insertReference reads it back from the grid to
// form a reference, so moving that column would change what is inserted.
const TemplateLineTable& templateLineTable()
{
    using L = TemplateLine;
    static const TemplateLineTable kTable({
        TemplateLineTable::laid(
            QStringLiteral("行号"), 300, [](const L& l) { return core::GridCell(QString::number(l.RowID)); }, Qt::AlignCenter),
        TemplateLineTable::laid(
            QStringLiteral("摘    要"), 1500, [](const L& l) { return core::GridCell(l.Summary); },
            Qt::AlignLeft | Qt::AlignVCenter),
        TemplateLineTable::laid(
            QStringLiteral("科目代码"), 1500, [](const L& l) { return core::GridCell(l.ClassCode); },
            Qt::AlignLeft | Qt::AlignVCenter),
    });
    return kTable;
}

} // namespace

FrmCerTempformula::FrmCerTempformula(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerTempformula"));
    setWindowTitle(QStringLiteral("凭证模板公式定义"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));

    auto* pad = new QGridLayout;
    for (int i = 0; i < int(kPadKeys.size()); ++i) {
        auto* b = new QPushButton(QString::fromUtf16(kPadKeys[i].caption), this);
        b->setObjectName(QStringLiteral("cmdFormula(%1)").arg(i));
        b->setAutoDefault(false);
        // Without focus of their own the keys leave it in Text1, which would otherwise drop its
        // selection on losing focus, and insert replaces that selection.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, ui::guarded(this, [this, i] { cmdFormula_Click(i); }));
        cmdFormula[i] = b;
        pad->addWidget(b, i / 6, i % 6);
    }

    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> kinds = {QStringLiteral("数量"), QStringLiteral("金额")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(kinds[i], this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        group->addButton(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, ui::guarded(this, [this, i] { Option1_Click(i); }));
    }
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setMinimumWidth(ui::twips(3600));

    cmdTemp = buttonArray<QPushButton, 2>(this, "cmdTemp", {QStringLiteral("确定"), QStringLiteral("取消")},
                                          [this](int i) { cmdTemp_Click(i); });
    for (QPushButton* b : cmdTemp)
        b->setAutoDefault(false);

    auto* options = new QHBoxLayout;
    options->addWidget(Option1[1]);
    options->addWidget(Option1[0]);
    auto* right = new QVBoxLayout;
    right->addLayout(options);
    right->addWidget(Grid, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(pad);
    middle->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTemp[0]);
    buttons->addWidget(cmdTemp[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
}

void FrmCerTempformula::Form_Load()
{
    core::DisableCloseButton(this);
    SelFlag = false;
    emptyList();
}

void FrmCerTempformula::emptyList()
{
    templateLineTable().lay(*Grid, {500, Qt::AlignCenter});
    // The heading and one blank line; insertReference tells this blank line from a real one by its
    // empty number cell.
    Grid->setRows(2);
    for (int c = 0; c < Grid->cols(); ++c)
        Grid->fitColWidth(c); // "行号" in 300 twips showed "…"
    Grid->setRow(0);
}

void FrmCerTempformula::Option1_Click(int Index)
{
    // Emptied first, so that a kind without lines does not leave the other kind's lines on show to
    // be referenced.
    emptyList();
    const auto kind = Index == 1 ? TemplateStore::Formula::Amount : TemplateStore::Formula::Quantity;
    const QVector<TemplateLine> lines = TemplateStore(*gConn).linesWithoutFormula(TempID, kind);
    if (lines.isEmpty())
        return;
    templateLineTable().place(*Grid, 1, lines);
    Grid->setRow(1);
}

void FrmCerTempformula::insert(const QString& text, int advance)
{
    int position = Text1->cursorPosition();
    QString formula = Text1->text();
    if (Text1->hasSelectedText()) {
        // The caret may stand at either end of a selection, so the start is taken instead. With +3
        // selected in 12+34, the removal leaves 124, and the key * at position 2 gives 12*4 with
        // the caret at 3.
        position = Text1->selectionStart();
        formula.remove(position, Text1->selectedText().size());
    }
    formula.insert(position, text);
    Text1->setText(formula);
    // setText puts the caret at the end, so it is placed afterwards.
    Text1->setCursorPosition(position + advance);
    Text1->setFocus();
}

void FrmCerTempformula::insertReference()
{
    if (Grid->row() < 1 || (Grid->row() == 1 && Grid->textMatrix(1, 0).isEmpty())) {
        ui::message(QStringLiteral("请选择行号!"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    // The number comes from the grid cell, not from the row's position: for a line numbered 3 the
    // amount kind gives JRow3, and the caret moves on by its 5 characters.
    const QString reference =
        (Option1[0]->isChecked() ? QStringLiteral("SRow") : QStringLiteral("JRow")) + Grid->textMatrix(Grid->row(), 0);
    insert(reference, int(reference.size()));
}

void FrmCerTempformula::cmdFormula_Click(int Index)
{
    // Tested before the advance, since this key has advance 0 and would otherwise fall through to
    // insert with an empty text.
    if (Index == 0) {
        insertReference();
    } else if (Index == 1 || Index == 2) {
        Text1->clear();
        Text1->setFocus();
    } else if (kPadKeys[Index].advance < 0) {
        Text1->setFocus(); // "=" inserts nothing
    } else {
        insert(QString::fromUtf16(kPadKeys[Index].text), kPadKeys[Index].advance);
    }
}

void FrmCerTempformula::cmdTemp_Click(int Index)
{
    SelFlag = Index == 0;
    // Hiding ends the modal wait but keeps the window's fields alive for the caller.
    hide();
}

} // namespace qm::vouchers
