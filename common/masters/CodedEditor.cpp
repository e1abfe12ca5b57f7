/*
 * Builds the boxes, frames and buttons that the editors of coded tables share, and carries one
 * edit from opening to saving. A derived editor first adds its widgets, then calls openBoxes for
 * limits and classes, and beginSetCateCode at the start of each use. The save button calls the
 * derived save(); SaveSucc and the code box then tell the caller what was stored. Rows of the
 * accounting frame are known by their index, which Cpro and KZCMD share.
 */
#include "common/masters/CodedEditor.h"

#include "common/text/Mnemonic.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qm::common {

CodedEditor::CodedEditor(const QString& objectName, const QString& caption)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

// Box 0 is the code, 1 the name and 2 the mnemonic; the rest of the class and the tree window rely
// on these positions. All three pass their keys through eventFilter, but only the code box reports
// its changes.
void CodedEditor::addCodeBoxes(QFormLayout& form, QWidget* owner, const QString& classCaption)
{
    const char16_t* labels[] = {u"代码:", u"名称:", u"助记符:"};
    for (int i = 0; i < 3; ++i) {
        txtCate[i] = new QLineEdit(owner);
        txtCate[i]->setObjectName(QStringLiteral("txtCate(%1)").arg(i));
        txtCate[i]->installEventFilter(this);
        form.addRow(QString::fromUtf16(labels[i]), txtCate[i]);
    }
    connect(txtCate[0], &QLineEdit::textChanged, this, ui::guarded(this, [this] { txtCate_Change(0); }));
    FLCombo = new QComboBox(owner);
    FLCombo->setObjectName(QStringLiteral("FLCombo"));
    form.addRow(classCaption, FLCombo);
}

void CodedEditor::layOut(QWidget* left, QWidget* right, int widthTwips, int heightTwips)
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(left);
    columns->addWidget(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char16_t* captions[] = {u"保存(&S)", u"返回(&C)"};
    for (int i = 0; i < 2; ++i) {
        CateChild[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        CateChild[i]->setObjectName(QStringLiteral("CateChild(%1)").arg(i));
        // In a Qt dialog a push button would otherwise react to Enter typed in a box, and Enter
        // belongs to the name box here.
        CateChild[i]->setAutoDefault(false);
        connect(CateChild[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CateChild_Click(i); }));
        buttons->addWidget(CateChild[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setDesignSize(widthTwips, heightTwips);
}

namespace {

const char* const kTag = "Tag";

} // namespace

// openBoxes and beginSetCateCode use TxtUnit, so this has to run before either of them.
QGroupBox* CodedEditor::addQuantityBox(QWidget* owner, const QString& check, const QString& unit)
{
    FNumber = new QGroupBox(owner);
    FNumber->setObjectName(QStringLiteral("FNumber"));
    CNumber = new QCheckBox(check, FNumber);
    CNumber->setObjectName(QStringLiteral("CNumber"));
    connect(CNumber, &QCheckBox::toggled, this, ui::guarded(this, &CodedEditor::CNumber_Click));
    TxtUnit = new QLineEdit(FNumber);
    TxtUnit->setObjectName(QStringLiteral("TxtUnit"));
    auto* number = new QFormLayout(FNumber);
    number->addRow(CNumber);
    number->addRow(unit, TxtUnit);
    return FNumber;
}

QGroupBox* CodedEditor::addAccountingFrame(QWidget* owner, const QString& title, const FrameSize& size)
{
    Fpro = new QGroupBox(title, owner);
    Fpro->setObjectName(QStringLiteral("Fpro"));
    Fpro->setFixedSize(ui::twips(size.width), ui::twips(size.height));
    FZVS = new QScrollBar(Qt::Vertical, Fpro);
    FZVS->setObjectName(QStringLiteral("FZVS"));
    // The bar stands at the right edge, from the first row down to 60 twips above the bottom. In a
    // frame 5000 wide and 4000 high with rowTop 400 it starts at 4700 and is 3540 high.
    FZVS->setGeometry(ui::twips(size.width - 300), ui::twips(size.rowTop), ui::twips(255),
                      ui::twips(size.height - size.rowTop - 60));
    // Nothing scrolls until scrollHeaderOrLinesRows knows the number of rows.
    FZVS->setRange(0, 0);
    connect(FZVS, &QScrollBar::valueChanged, this, ui::guarded(this, &CodedEditor::FZVS_Change));
    return Fpro;
}

int CodedEditor::addAccountingRow(QWidget* parent, const QString& caption, const QString& tag)
{
    // The index is the list size before the append, and the two handlers capture it. Rows may
    // therefore only be appended; removing or reordering them would send clicks to the wrong row.
    const int i = static_cast<int>(Cpro.size());
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("Cpro(%1)").arg(i));
    box->setProperty(kTag, tag);
    auto* items = new QPushButton(QStringLiteral(">>"), parent);
    items->setObjectName(QStringLiteral("KZCMD(%1)").arg(i));
    items->setAutoDefault(false);
    connect(box, &QCheckBox::toggled, this, ui::guarded(this, [this, i] { Cpro_Click(i); }));
    connect(items, &QPushButton::clicked, this, ui::guarded(this, [this, i] { KZCMD_Click(i); }));
    Cpro << box;
    KZCMD << items;
    return i;
}

void CodedEditor::addHeaderOrLinesRow(int rowWidth, int rowHeight, const QString& caption, const QString& tag)
{
    // addAccountingRow takes the same index, as Cpro has not grown yet. GroupBox, Opt_fah and
    // Opt_chi line up with Cpro only if all the rows of an editor are added through this method.
    const int i = static_cast<int>(Cpro.size());
    auto* row = new QGroupBox(Fpro);
    row->setObjectName(QStringLiteral("GroupBox(%1)").arg(i));
    row->resize(ui::twips(rowWidth), ui::twips(rowHeight));
    addAccountingRow(row, caption, tag);
    auto* header = new QRadioButton(QStringLiteral("主记录"), row);
    header->setObjectName(QStringLiteral("Opt_fah(%1)").arg(i));
    auto* lines = new QRadioButton(QStringLiteral("子记录"), row);
    lines->setObjectName(QStringLiteral("Opt_chi(%1)").arg(i));
    auto* group = new QButtonGroup(row);
    group->addButton(header);
    group->addButton(lines);
    KZCMD[i]->setFixedWidth(ui::twips(450));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Cpro[i], 1);
    layout->addWidget(header);
    layout->addWidget(lines);
    layout->addWidget(KZCMD[i]);
    GroupBox << row;
    Opt_fah << header;
    Opt_chi << lines;
    // Qt keeps a child hidden when it is added to a parent that is already visible, so the row is
    // shown explicitly.
    row->show();
    // Called once by hand to give the row its starting state, after its radio buttons are in their
    // lists so that an override can reach them.
    Cpro_Click(i);
}

// Call it once, after the last row is added: the range depends on the number of rows, and each
// call connects the slider again. rowHeight must not be zero.
void CodedEditor::scrollHeaderOrLinesRows(const FrameSize& frame, int rowHeight)
{
    // Frame and height are stored before setRange, which can change the bar's value and so reach
    // placeHeaderOrLinesRows through FZVS_Change.
    m_rowsFrame = frame;
    m_rowHeight = rowHeight;
    const int rows = static_cast<int>(GroupBox.size());
    const int fit = (frame.height - frame.rowTop) / rowHeight;
    // The bar counts whole rows. With height 4000, rowTop 400 and rows of 500, seven fit; ten rows
    // give a range of 0 to 3, and at 3 the last row ends at 3900.
    FZVS->setRange(0, frame.rowTop + rowHeight * rows <= frame.height ? 0 : rows - fit);
    connect(FZVS, &QScrollBar::sliderMoved, this, ui::guarded(this, &CodedEditor::placeHeaderOrLinesRows));
    placeHeaderOrLinesRows();
}

void CodedEditor::placeHeaderOrLinesRows()
{
    const int value = FZVS->sliderPosition();
    for (int i = 0; i < GroupBox.size(); ++i) {
        // Rows scrolled past are parked just above the frame. At position 2, with rowTop 400 and
        // rows of 500, rows 0 and 1 go to -500, row 2 to 400 and row 3 to 900.
        const int top = i < value ? -m_rowHeight : (i - value) * m_rowHeight + m_rowsFrame.rowTop;
        GroupBox[i]->move(ui::twips(120), ui::twips(top));
    }
}

QString CodedEditor::rowTag(int index) const
{
    return Cpro[index]->property(kTag).toString();
}

void CodedEditor::openBoxes(const CodeTreeTable& table)
{
    core::limitToColumns(core::SharedConnection(), table.table, {{txtCate[1], "Name"}, {txtCate[2], "ZJM"}, {TxtUnit, "Unit"}});
    for (const CodeTreeClass& c : CodeTreeStore(core::SharedConnection(), table).classes())
        FLCombo->addItem(c.name, c.id);
    // Qt selects the first item added to an empty combo box, so the choice is taken back. With no
    // choice, currentData().toInt() gives class id 0.
    FLCombo->setCurrentIndex(-1);
}

void CodedEditor::beginSetCateCode(const QString& CateCode, const QString& OperFlag, const QString& table)
{
    sCateCode = CateCode;
    // Anything other than "Edit" counts as Add. Code and mode are set before the boxes are
    // cleared, because clearing the code box can fire txtCate_Change.
    m_mode = OperFlag == u"Edit" ? EditMode::Edit : EditMode::Add;
    m_read = m_mode == EditMode::Edit ? CodedEditorStore::asRead(core::SharedConnection(), table, CateCode) : db::ReadStamp();
    for (QLineEdit* box : {txtCate[0], txtCate[1], txtCate[2], TxtUnit})
        box->clear();
    FLCombo->setCurrentIndex(-1);
    // The check box signals only when its state changes, so the unit box is brought into line by
    // hand.
    CNumber_Click();
}

void CodedEditor::openCodeBox(bool editable, int maxLength)
{
    constexpr int kAnyLength = 32767;
    txtCate[0]->setEnabled(editable);
    // Zero or less means no limit. Qt cuts text that is already longer than the new maximum.
    txtCate[0]->setMaxLength(maxLength > 0 ? maxLength : kAnyLength);
}

void CodedEditor::CNumber_Click()
{
    TxtUnit->setEnabled(CNumber->isChecked());
}

void CodedEditor::Cpro_Click(int)
{
}

void CodedEditor::KZCMD_Click(int)
{
}

void CodedEditor::FZVS_Change()
{
    // A row height above zero shows that scrollHeaderOrLinesRows has supplied the measures for
    // placing rows.
    if (m_rowHeight > 0)
        placeHeaderOrLinesRows();
}

QString CodedEditor::mnemonic(const QString& name)
{
    return Mnemonic::fromDatabase(core::SharedConnection(), name);
}

void CodedEditor::CateChild_Click(int Index)
{
    // Cleared on every press, so leaving after a failed save is not taken for a success.
    SaveSucc = false;
    if (Index == 1) {
        hide();
        return;
    }
    const CodedSaveResult saved = save();
    if (!saved) {
        // The window stays open with everything typed still in it, ready for another try.
        ui::message(saved.result.message, saved.result.icon);
        return;
    }
    // The code it was saved under goes back into the box, where the tree window reads it after the
    // modal show. hide() only ends that show; the caller unloads the editor.
    txtCate[0]->setText(saved.value);
    SaveSucc = true;
    hide();
}

void CodedEditor::nameEntered()
{
    txtCate[1]->setText(txtCate[1]->text().trimmed());
    // Only an empty mnemonic is filled in, so one typed by the user survives Enter in the name
    // box.
    if (txtCate[2]->text().isEmpty() && !txtCate[1]->text().isEmpty())
        txtCate[2]->setText(mnemonic(txtCate[1]->text()));
    txtCate[2]->setFocus();
}

// The arrow keys do nothing in the code box; Enter in the name box takes the mnemonic.
bool CodedEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = virtualKey(*static_cast<QKeyEvent*>(event));
        if (watched == txtCate[0] && key >= 37 && key <= 40)
            return true;
        if (watched == txtCate[1] && key == kEnter) {
            // Qt calls this filter directly and not through a guarded connection, so the guard is
            // put around the call here. Returning true keeps Enter from travelling on to the
            // dialog.
            ui::runGuarded(this, [this] { nameEntered(); });
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}

} // namespace qm::common
