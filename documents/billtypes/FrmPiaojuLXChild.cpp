/*
 * Builds the editor for one bill type, fills it from the store's preparation and hands its state
 * back as a draft to save. Form_Load must run before SetCateCode and save, since it creates the
 * store and the dimension rows both depend on. Detail governs the rest: ticking it opens the
 * numbering signs and the accounting frame, and each change of a sign refreshes the sample number.
 * Whether a frame is enabled is part of the data, because draft() reports it to the store beside
 * the values.
 */
#include "documents/billtypes/FrmPiaojuLXChild.h"

#include "accounts/dimensions/DimensionWindows.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "core/DisableCloseButton.h"
#include "documents/billtypes/BillTypeStore.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::documents {

using common::DocumentNumber;
using common::NumberSigns;

namespace {

// Frame Fpro and its dimension rows, in twips.
constexpr common::CodedEditor::FrameSize kDimFrame{.width = 4800, .height = 2760, .rowTop = 240};
constexpr int kDimRowHeight = 495;
// Row 3 opens the projects window from its button; row 0 and the rows above 3 open the item table
// editor, and rows 1 and 2 open nothing.
constexpr int kProjectRow = 3;
constexpr int kSignColumns = 3;

const QStringList& signPicks()
{
    static const QStringList picks = {QStringLiteral("-"),    QStringLiteral("YYYY"), QStringLiteral("YYYYMM"),
                                      QStringLiteral("YYMM"), QStringLiteral("MM"),   QStringLiteral("MMDD"),
                                      QStringLiteral("DD"),   QStringLiteral("0001"), QStringLiteral("00001")};
    return picks;
}
// The signs a newly ticked leaf starts with, in box order: no prefix, then five segments that
// together read YYYYMM-DD-0001.
const NumberSigns kNewLeafSigns = {QString(),           QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("DD"),
                                   QStringLiteral("-"), QStringLiteral("0001")};

} // namespace

FrmPiaojuLXChild::FrmPiaojuLXChild() : CodedEditor(QStringLiteral("FrmPiaojuLXChild"), BillTypeEditorStore::kDefaultCaption)
{
    // A separate statement, so that the left column is built first; as two arguments of one call,
    // the builders would run in unspecified order.
    QWidget* left = buildLeftColumn();
    layOut(left, buildRightColumn(), 10800, 6600);
}

FrmPiaojuLXChild::~FrmPiaojuLXChild() = default;

QWidget* FrmPiaojuLXChild::buildLeftColumn()
{
    auto* column = new QWidget(this);
    auto* gen = new QGroupBox(QStringLiteral("属性"), column);
    gen->setObjectName(QStringLiteral("FGen"));
    auto* form = new QFormLayout(gen);
    addCodeBoxes(*form, gen, QStringLiteral("票据分类:"));

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gen);
    layout->addWidget(buildNumbering(column));
    layout->addStretch(1);
    return column;
}

QWidget* FrmPiaojuLXChild::buildNumbering(QWidget* parent)
{
    BMstrin = new QGroupBox(parent);
    BMstrin->setObjectName(QStringLiteral("BMstrin"));
    Detail = new QCheckBox(QStringLiteral("明细类别"), BMstrin);
    Detail->setObjectName(QStringLiteral("Detail"));
    connect(Detail, &QCheckBox::toggled, this, ui::guarded(this, &FrmPiaojuLXChild::Detail_Click));
    // The six signs stand in the order of the number they make, three to a row, each under its
    // label, and the sample number under them across the frame.
    auto* grid = new QGridLayout(BMstrin);
    grid->addWidget(Detail, 0, 0, 1, kSignColumns);
    const char16_t* labels[] = {u"编号前导符", u"编号第一段", u"编号弟二段", u"编号弟三段", u"编号弟四段", u"编号弟五段"};
    for (int i = 0; i < kSignBoxes; ++i) {
        BHfd[i] = new QLineEdit(BMstrin);
        BHfd[i]->setObjectName(QStringLiteral("BHfd(%1)").arg(i));
        BHfd[i]->installEventFilter(this);
        // No box may be given text before this method has finished: showPreview reads all the sign
        // boxes and writes BHys, which is created further down.
        connect(BHfd[i], &QLineEdit::textChanged, this, ui::guarded(this, &FrmPiaojuLXChild::showPreview));
        // Labels and boxes alternate in pairs of rows below Detail: box 4 gets its label in row 3,
        // column 1, and itself stands in row 4. Six boxes put the sample number in row 5.
        const int row = 1 + 2 * (i / kSignColumns);
        grid->addWidget(new QLabel(QString::fromUtf16(labels[i]), BMstrin), row, i % kSignColumns);
        grid->addWidget(BHfd[i], row + 1, i % kSignColumns);
    }
    const int previewRow = 1 + 2 * (kSignBoxes / kSignColumns);
    grid->addWidget(new QLabel(QStringLiteral("票据编号样式:"), BMstrin), previewRow, 0);
    BHys = new QLabel(BMstrin);
    BHys->setObjectName(QStringLiteral("BHys"));
    grid->addWidget(BHys, previewRow, 1, 1, kSignColumns - 1);
    // The pick list stands over a segment box once that box is clicked; it takes no typing.
    Combo1 = new QComboBox(BMstrin);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(signPicks());
    Combo1->hide();
    // activated comes only from a choice by the user, and also when the same entry is chosen
    // again, so placing the list over a box never writes to that box.
    connect(Combo1, &QComboBox::activated, this, ui::guarded(this, &FrmPiaojuLXChild::Combo1_Click));
    return BMstrin;
}

QWidget* FrmPiaojuLXChild::buildRightColumn()
{
    // The quantity frame and the ticket-inspection box stand under the accounting frame, which
    // leaves the left column room for the numbering frame.
    auto* column = new QWidget(this);
    addAccountingFrame(column, QStringLiteral("辅助核算"), kDimFrame);
    addQuantityBox(column, QStringLiteral("数量合计"), QStringLiteral("计量单位:"));
    YPjs = new QCheckBox(QStringLiteral("按验票方式出(入)库、结算"), column);
    YPjs->setObjectName(QStringLiteral("YPjs"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Fpro);
    layout->addWidget(FNumber);
    layout->addWidget(YPjs);
    layout->addStretch(1);
    return column;
}

void FrmPiaojuLXChild::addDimensionRow(const BillTypeDimension& slot)
{
    addHeaderOrLinesRow(kDimFrame.width - 420, kDimRowHeight, slot.caption, slot.tag);
}

void FrmPiaojuLXChild::Form_Load()
{
    m_store = std::make_unique<BillTypeEditorStore>(core::SharedConnection());
    openBoxes(BillTypeStore::table());
    // The order of the slots gives each row its index, and showRecord and draft match dimensions
    // to rows by that index alone.
    for (const BillTypeDimension& slot : m_store->dimensionSlots())
        addDimensionRow(slot);
    scrollHeaderOrLinesRows(kDimFrame, kDimRowHeight);
    // Called by hand to bring the dependent controls in line at the start: toggled fires only on a
    // change, so an unticked Detail would not have locked anything yet.
    CNumber_Click();
    Detail_Click();
}

void FrmPiaojuLXChild::Form_Activate()
{
    core::DisableCloseButton(this);
}

// Besides enabling controls, this overwrites all signs, with the new-leaf pattern or with nothing.
// Code that loads stored signs must therefore call it first.
void FrmPiaojuLXChild::Detail_Click()
{
    const bool leaf = Detail->isChecked();
    CNumber->setEnabled(leaf);
    Fpro->setEnabled(leaf);
    for (int i = 0; i < Cpro.size(); ++i) {
        Cpro[i]->setEnabled(leaf);
        Opt_fah[i]->setEnabled(false);
        Opt_chi[i]->setEnabled(false);
    }
    // The frame is enabled here but not disabled for a non-leaf, because Detail stands inside it
    // and could then no longer be ticked.
    if (leaf)
        BMstrin->setEnabled(true);
    // Each changed text runs showPreview, which may empty the boxes after a serial sign. Going
    // upwards, an old serial sign can only empty boxes that are still to be written; going
    // downwards, it could wipe new ones.
    for (int i = 0; i < kSignBoxes; ++i) {
        BHfd[i]->setEnabled(leaf);
        BHfd[i]->setText(leaf ? kNewLeafSigns[i] : QString());
    }
    // Boxes that were already empty emit no change, so the label cannot rely on showPreview to
    // clear it.
    if (!leaf)
        BHys->clear();
}

void FrmPiaojuLXChild::Cpro_Click(int Index)
{
    const bool on = Cpro[Index]->isChecked();
    KZCMD[Index]->setEnabled(on);
    Opt_fah[Index]->setEnabled(on);
    Opt_chi[Index]->setEnabled(on);
}

void FrmPiaojuLXChild::KZCMD_Click(int Index)
{
    if (Index == kProjectRow)
        accounts::openProjects();
    else if (Index == 0 || Index > kProjectRow)
        accounts::openItemTableEditor(QStringLiteral("辅助核算"), rowTag(Index), Cpro[Index]->text());
}

void FrmPiaojuLXChild::BHfd_Click(int Index)
{
    // Box 0, the prefix, is typed freely and gets no pick list; a locked box gets none either.
    if (Index < 1 || Index >= kSignBoxes || !BHfd[Index]->isEnabled())
        return;
    m_comboBox = Index;
    // Both widgets are children of BMstrin, so the box's geometry can be used for the list
    // unchanged.
    Combo1->setGeometry(BHfd[Index]->geometry());
    const QSignalBlocker quiet(Combo1);
    // "YYYYMM" selects entry 2; a text that is not among the picks gives -1, which leaves the list
    // without a selection and the box as it was.
    Combo1->setCurrentIndex(static_cast<int>(signPicks().indexOf(BHfd[Index]->text())));
    Combo1->show();
    Combo1->raise();
}

void FrmPiaojuLXChild::Combo1_Click()
{
    if (m_comboBox >= 1 && m_comboBox < kSignBoxes)
        BHfd[m_comboBox]->setText(Combo1->currentText());
}

// The sample number: the pattern for today; the boxes after the serial sign are emptied.
void FrmPiaojuLXChild::showPreview()
{
    NumberSigns signs;
    for (int i = 0; i < kSignBoxes; ++i)
        signs[i] = BHfd[i]->text();
    // preview can change the signs it is given, so they are compared with the boxes afterwards and
    // the differences written back.
    const QString sample = DocumentNumber::preview(signs);
    for (int i = 0; i < kSignBoxes; ++i) {
        if (signs[i] != BHfd[i]->text()) {
            // Without the block, writing a box back would start showPreview again from within
            // itself.
            const QSignalBlocker quiet(BHfd[i]);
            BHfd[i]->setText(signs[i]);
        }
    }
    BHys->setText(Detail->isChecked() ? sample : QString());
}

// The first character of the code picks the class, for good: the class list stays locked.
void FrmPiaojuLXChild::txtCate_Change(int Index)
{
    if (Index != 0)
        return;
    const QString code = txtCate[0]->text();
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    // "3001" selects position 2. An empty code yields a null character, which lies outside the
    // range and goes on to the reset below.
    if (first >= u'1' && first <= u'5') {
        const int position = first.digitValue() - 1;
        FLCombo->setCurrentIndex(position < FLCombo->count() ? position : -1);
        if (first == u'5') {
            YPjs->setChecked(false);
            YPjs->hide();
        }
        FLCombo->setEnabled(false);
        return;
    }
    if (FLCombo->currentIndex() < 0)
        return;
    FLCombo->setEnabled(false);
    // The class is dropped before the code is cleared, so if the clearing leads back into this
    // method, it returns at the test above.
    FLCombo->setCurrentIndex(-1);
    txtCate[0]->clear();
}

void FrmPiaojuLXChild::showRecord(const BillTypeRecord& r)
{
    txtCate[0]->setText(r.code);
    txtCate[1]->setText(r.name);
    txtCate[2]->setText(r.zjm);
    CNumber->setChecked(r.quantity);
    CNumber_Click();
    if (r.quantity)
        TxtUnit->setText(r.unit);
    YPjs->setChecked(r.ypjs);
    // Detail_Click has to run before the signs and dimensions are filled: it replaces the signs
    // with the new-leaf pattern and disables both radio buttons of each row. Cpro_Click then
    // enables them again for the rows that are on.
    Detail->setChecked(r.detail);
    Detail_Click();
    for (int i = 0; i < kSignBoxes; ++i)
        BHfd[i]->setText(r.signs[i]);
    // Stops at the shorter of the two lists, so a record with fewer dimensions leaves the
    // remaining rows untouched.
    for (int i = 0; i < Cpro.size() && i < r.dimensions.size(); ++i) {
        const BillTypeDimension& d = r.dimensions[i];
        Cpro[i]->setChecked(d.on);
        if (d.on)
            (d.header ? Opt_fah[i] : Opt_chi[i])->setChecked(true);
        Cpro_Click(i);
    }
}

void FrmPiaojuLXChild::SetCateCode(const QString& CateCode, const QString& OperFlag)
{
    beginSetCateCode(CateCode, OperFlag, BillTypeStore::table().table);
    Detail_Click();

    const BillTypePreparation prep = m_store->prepare(CateCode, m_mode);
    openCodeBox(prep.codeEditable, prep.codeMaxLength);
    if (CateCode.isEmpty() || !prep.row)
        return;
    setWindowTitle(prep.caption);
    const BillTypeRecord& r = *prep.row;
    // A new type takes only the quantity setting, the unit and the proposed code from the
    // preparation; name, signs and dimensions are not copied.
    if (m_mode == EditMode::Add) {
        CNumber->setChecked(r.quantity);
        CNumber_Click();
        if (r.quantity)
            TxtUnit->setText(r.unit);
        txtCate[0]->setText(prep.proposedCode);
        return;
    }
    showRecord(r);
    if (!r.detail) {
        FNumber->setEnabled(false);
        Fpro->setEnabled(false);
        for (QLineEdit* box : BHfd) {
            box->clear();
            box->setEnabled(false);
        }
        BHys->clear();
    }
    // Locked after filling, so the stored values stay visible. The three disabled frames reach the
    // store through draft() as numberEnabled, detailEnabled and dimensionsEnabled, all false.
    if (prep.inUse) {
        FNumber->setEnabled(false);
        BMstrin->setEnabled(false);
        Fpro->setEnabled(false);
        ui::message(prep.inUseMessage, ui::Icon::Exclamation);
    }
}

BillTypeDraft FrmPiaojuLXChild::draft() const
{
    BillTypeDraft d;
    d.mode = m_mode;
    d.cateCode = sCateCode;
    d.read = m_read;
    // Only the code is trimmed; the other texts go to the store as they stand in their boxes.
    d.code = txtCate[0]->text().trimmed();
    d.name = txtCate[1]->text();
    d.zjm = txtCate[2]->text();
    if (FLCombo->currentIndex() >= 0)
        d.type = FLCombo->currentData().toInt();
    d.detail = Detail->isChecked();
    d.detailEnabled = Detail->isEnabled() && BMstrin->isEnabled();
    d.quantity = CNumber->isChecked();
    d.unit = TxtUnit->text();
    d.numberEnabled = FNumber->isEnabled();
    for (int i = 0; i < kSignBoxes; ++i)
        d.signs[i] = BHfd[i]->text();
    d.ypjs = YPjs->isChecked();
    d.dimensionsEnabled = Fpro->isEnabled();
    for (int i = 0; i < Cpro.size(); ++i) {
        DimensionChoice c;
        c.on = Cpro[i]->isChecked();
        // With neither radio button chosen, header keeps the default of DimensionChoice instead of
        // being set to false.
        if (Opt_fah[i]->isChecked() || Opt_chi[i]->isChecked())
            c.header = Opt_fah[i]->isChecked();
        d.dimensions << c;
    }
    return d;
}

common::CodedSaveResult FrmPiaojuLXChild::save()
{
    return m_store->save(draft());
}

// A click on a segment box puts the pick list over it.
bool FrmPiaojuLXChild::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i < kSignBoxes; ++i)
            if (watched == BHfd[i])
                ui::runGuarded(this, [this, i] { BHfd_Click(i); });
    }
    // The press is passed on even after the pick list has opened, so the base class still handles
    // it.
    return CodedEditor::eventFilter(watched, event);
}

} // namespace qm::documents
