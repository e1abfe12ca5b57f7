/*
 * Edits one account: it builds the form, fills it from the store and gathers it into a draft for
 * saving. Form_Load must come before SetCateCode, since it makes m_store and adds the dimension
 * rows. SetCateCode shows the prepared row and then switches off the locked parts; draft later
 * reads those enabled states to tell the store which parts were open to change. The rows of the
 * accounting frame are known by position, with partner, cash flow, project and warehouse first and
 * the dimensions after them, and several methods rely on that order.
 */
#include "accounts/chart/FrmCategoryChild.h"

#include "accounts/chart/ChartStore.h"
#include "core/ColumnLimit.h"
#include "core/DataConnection.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

// The accounting frame and its rows, in twips.
constexpr common::CodedEditor::FrameSize kFrame{.width = 3300, .height = 2400, .rowTop = 285};
constexpr int kRowStep = 315;
constexpr int kRowLeft = 120;
constexpr int kButtonLeft = 2520;
constexpr int kCodeLength = 4;
// Rows 0 to 3 are added by the constructor; a row from 4 on belongs to a dimension and is known by
// its tag.
constexpr int kFixedAccountingRows = 4;

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Qt makes radio buttons with the same parent exclusive, so each box is one choice. captions needs
// at least N entries.
template <int N>
void radios(QGroupBox* box, QRadioButton* (&buttons)[N], const char* name, const QList<const char16_t*>& captions)
{
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf16(captions.at(i)), box);
        buttons[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
        layout->addWidget(buttons[i]);
    }
}

// Gives -1 when no button is checked, which draft turns into Occurrence::Both or Journal::None.
int checkedIndex(QRadioButton* const* buttons, int count)
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

} // namespace

// A single set shared by the whole program. KZCMD_Click tests an entry before calling it, so a
// button with no callback set does nothing.
AccountingItemWindows& accountingItemWindows()
{
    static AccountingItemWindows windows;
    return windows;
}

FrmCategoryChild::FrmCategoryChild() : CodedEditor(QStringLiteral("FrmCategoryChild"), QStringLiteral("科目编辑"))
{
    // Built in its own statement so that the left column surely comes first; the evaluation order
    // of arguments isn't fixed, and Qt's default Tab order follows creation.
    QWidget* left = buildLeftColumn();
    layOut(left, buildRightColumn(), 9300, 6300);
}

FrmCategoryChild::~FrmCategoryChild() = default;

QWidget* FrmCategoryChild::buildLeftColumn()
{
    auto* column = new QWidget(this);
    auto* form = new QFormLayout;
    addCodeBoxes(*form, column, QStringLiteral("科目分类:"));
    Detail = new QCheckBox(QStringLiteral("明细科目"), column);
    Detail->setObjectName(QStringLiteral("Detail"));
    connect(Detail, &QCheckBox::toggled, this, ui::guarded(this, &FrmCategoryChild::Detail_Click));

    addQuantityBox(column, QStringLiteral("数量核算"), QStringLiteral("数量单位:"));

    FSurDir = frame(column, "FSurDir", QStringLiteral("性质(余额方向)"));
    // The button order is fixed by showSettings and draft, which use 0 for debit and 1 for credit.
    radios(FSurDir, OptSurDir, "OptSurDir", {u"借方", u"贷方"});
    fraFangXiangKZ = frame(column, "fraFangXiangKZ", QStringLiteral("发生方向控制"));
    radios(fraFangXiangKZ, optFaShenFX, "optFaShenFX", {u"只允借方发生", u"只允贷方发生", u"无"});
    fraReJiZ = frame(column, "fraReJiZ", QStringLiteral("日记账"));
    radios(fraReJiZ, optRiJiZ, "optRiJiZ", {u"现金账", u"银行账", u"无"});

    auto* options = new QHBoxLayout;
    options->addWidget(FSurDir);
    options->addWidget(fraFangXiangKZ);
    options->addWidget(fraReJiZ);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(Detail);
    layout->addWidget(FNumber);
    layout->addLayout(options);
    return column;
}

QWidget* FrmCategoryChild::buildRightColumn()
{
    auto* column = new QWidget(this);
    fraFuZhuKZ = frame(column, "fraFuZhuKZ", QStringLiteral("辅助控制"));
    cbHuiPiao = new QCheckBox(QStringLiteral("汇票管理"), fraFuZhuKZ);
    cbHuiPiao->setObjectName(QStringLiteral("cbHuiPiao"));
    (new QVBoxLayout(fraFuZhuKZ))->addWidget(cbHuiPiao);

    addAccountingFrame(column, QStringLiteral("辅助核算属性"), kFrame);
    addFrameRow(QStringLiteral("往来单位核算"), {});
    addFrameRow(QStringLiteral("现金流量控制"), {});
    addFrameRow(QStringLiteral("项目核算"), {});
    addFrameRow(QStringLiteral("仓库核算"), QStringLiteral("DBck_Id"));

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraFuZhuKZ);
    layout->addWidget(Fpro);
    layout->addStretch();
    return column;
}

void FrmCategoryChild::addFrameRow(const QString& caption, const QString& tag)
{
    const int i = addAccountingRow(Fpro, caption, tag);
    KZCMD[i]->setEnabled(false);
    KZCMD[i]->setFixedSize(ui::twips(450), ui::twips(285));
    Cpro[i]->resize(ui::twips(kButtonLeft - kRowLeft - 60), ui::twips(285));
    FZVS_Change();
}

void FrmCategoryChild::Form_Load()
{
    m_store = std::make_unique<AccountEditorStore>(core::SharedConnection());
    openBoxes(ChartStore::table());
    for (const schema::Dimension& d : m_store->dimensions()) {
        addFrameRow(d.name, d.field);
        // A child added to a window that is already visible stays hidden until it is shown.
        Cpro.last()->show();
        KZCMD.last()->show();
    }
    const int rows = static_cast<int>(Cpro.size());
    // Six rows need 285 + 6 * 315 + 60 = 2235 twips and fit in 2400; seven need 2550, so the
    // scroll bar appears from the third dimension on.
    const bool overflow = kFrame.rowTop + kRowStep * rows + 60 > kFrame.height;
    FZVS->setRange(0, overflow ? rows - 1 : 0);
    FZVS->setVisible(overflow);
    CNumber_Click();
    Detail_Click();
}

void FrmCategoryChild::FZVS_Change()
{
    const int p = FZVS->value();
    for (int i = 0; i < Cpro.size(); ++i) {
        // With p = 2, row 2 sits at 285 and row 3 at 600, while rows 0 and 1 go to -285, just
        // above the frame, as a row is 285 high.
        const int top = i >= p ? kFrame.rowTop + kRowStep * (i - p) : -kFrame.rowTop;
        Cpro[i]->move(ui::twips(kRowLeft), ui::twips(top));
        KZCMD[i]->move(ui::twips(kButtonLeft), ui::twips(top));
    }
}

void FrmCategoryChild::Detail_Click()
{
    fraFuZhuKZ->setEnabled(false);
    // Partner accounting belongs to a summary account and the other rows to a detail account, so
    // ticking Detail clears and closes row 0 and opens the rest. Those other rows keep their ticks
    // when they are closed.
    if (Detail->isChecked()) {
        Cpro[0]->setEnabled(false);
        Cpro[0]->setChecked(false);
    } else {
        Cpro[0]->setEnabled(true);
    }
    for (int i = 1; i < Cpro.size(); ++i)
        Cpro[i]->setEnabled(Detail->isChecked());
}

// "汇票管理" can be changed only right after "往来单位核算" was ticked.
void FrmCategoryChild::Cpro_Click(int Index)
{
    const bool on = Cpro[Index]->isChecked();
    KZCMD[Index]->setEnabled(on);
    fraFuZhuKZ->setEnabled(on && Index == 0);
}

void FrmCategoryChild::KZCMD_Click(int Index)
{
    const AccountingItemWindows& windows = accountingItemWindows();
    // Row 0 has no window. Row 3 and the dimension rows share one callback, which tells them apart
    // by the row's tag.
    if (Index == 1 && windows.cashFlowItems)
        windows.cashFlowItems();
    else if (Index == 2 && windows.projects)
        windows.projects();
    else if (Index >= 3 && windows.dimensionItems)
        windows.dimensionItems(rowTag(Index), Cpro[Index]->text());
}

// The first digit of the code picks the class and the balance direction.
void FrmCategoryChild::txtCate_Change(int Index)
{
    if (Index != 0)
        return;
    const std::optional<ClassRule> rule = classRuleForCode(txtCate[0]->text());
    if (rule) {
        // A position past the end of the list selects nothing.
        FLCombo->setCurrentIndex(rule->classPosition < FLCombo->count() ? rule->classPosition : -1);
        FLCombo->setEnabled(false);
        OptSurDir[rule->direction == kDebit ? 0 : 1]->setChecked(true);
        return;
    }
    if (FLCombo->currentIndex() < 0)
        return;
    FLCombo->setEnabled(true);
    // The class is reset before the text is cleared: should clearing run this handler again, it
    // stops at the index test above.
    FLCombo->setCurrentIndex(-1);
    txtCate[0]->clear();
}

void FrmCategoryChild::showSettings(const AccountSettings& s, bool withDetail)
{
    CNumber->setChecked(s.quantity);
    CNumber_Click();
    if (s.quantity)
        TxtUnit->setText(s.unit.trimmed());
    if (withDetail) {
        Detail->setChecked(s.detail);
        // Called directly as well, because setChecked sends no signal when the state stays the
        // same.
        Detail_Click();
    }
    OptSurDir[s.surDir == kDebit ? 0 : 1]->setChecked(true);
    optFaShenFX[s.occurrence == Occurrence::DebitOnly ? 0 : s.occurrence == Occurrence::CreditOnly ? 1 : 2]->setChecked(true);
    optRiJiZ[s.journal == Journal::Cash ? 0 : s.journal == Journal::Bank ? 1 : 2]->setChecked(true);
}

void FrmCategoryChild::SetCateCode(const QString& CateCode, const QString& OperFlag)
{
    beginSetCateCode(CateCode, OperFlag, ChartStore::table().table);
    Detail_Click();

    const EditorPreparation prep = m_store->prepare(CateCode, m_mode);
    if (!prep.draftAvailable)
        cbHuiPiao->setChecked(false);
    cbHuiPiao->setEnabled(prep.draftAvailable);
    openCodeBox(prep.codeEditable, prep.codeMaxLength);
    setWindowTitle(prep.caption);
    if (CateCode.isEmpty() || !prep.row)
        return;

    const AccountSettings& s = prep.row->settings;
    // A new account starts from the settings of the row read for CateCode, leaving out Detail, and
    // gets the proposed code; the locks are not applied to it.
    if (m_mode == EditMode::Add) {
        showSettings(s, false);
        txtCate[0]->setText(prep.proposedCode);
        return;
    }
    txtCate[0]->setText(s.code.trimmed());
    txtCate[1]->setText(s.name.trimmed());
    txtCate[2]->setText(s.zjm.trimmed());
    // Comes before the accounting flags, since Detail_Click unticks row 0 for a detail account and
    // would undo a stored wldw.
    showSettings(s, true);
    cbHuiPiao->setChecked(s.hpgl);
    const bool flags[kFixedAccountingRows] = {s.wldw, s.cashrun, s.xmhs, s.ckgl};
    for (int i = 0; i < Cpro.size(); ++i) {
        Cpro[i]->setChecked(i < kFixedAccountingRows ? flags[i] : s.dimensions.value(rowTag(i)));
        Cpro_Click(i);
    }
    // Cpro_Click(0) opens this frame when wldw is set. Closing it again means the draft setting
    // counts as changeable only once the user ticks partner accounting.
    fraFuZhuKZ->setEnabled(false);
    applyLocks(prep.locks);
}

// Locks switch parts off and don't switch any on, so this has to run last, after the steps that
// enable widgets.
void FrmCategoryChild::applyLocks(const EditorLocks& locks)
{
    // clang-format off
    const std::pair<bool, QWidget*> parts[] = {
        {locks.quantity, FNumber}, {locks.journal, fraReJiZ}, {locks.draft, fraFuZhuKZ}, {locks.accounting, Fpro},
        {locks.detail, Detail},    {locks.direction, FSurDir}, {locks.partner, Cpro[0]},
    };
    // clang-format on
    for (const auto& [locked, part] : parts)
        if (locked)
            part->setEnabled(false);
}

AccountDraft FrmCategoryChild::draft() const
{
    AccountDraft d;
    d.mode = m_mode;
    d.cateCode = sCateCode;
    d.read = m_read;
    AccountSettings& s = d.settings;
    s.code = txtCate[0]->text().trimmed();
    s.name = txtCate[1]->text();
    s.zjm = txtCate[2]->text();
    if (FLCombo->currentIndex() >= 0)
        s.type = FLCombo->currentData().toInt();
    s.quantity = CNumber->isChecked();
    s.unit = TxtUnit->text();
    s.detail = Detail->isChecked();
    s.surDir = OptSurDir[1]->isChecked() ? kCredit : kDebit;
    const int occurrence = checkedIndex(optFaShenFX, 3);
    s.occurrence = occurrence == 0 ? Occurrence::DebitOnly : occurrence == 1 ? Occurrence::CreditOnly : Occurrence::Both;
    const int journal = checkedIndex(optRiJiZ, 3);
    s.journal = journal == 0 ? Journal::Cash : journal == 1 ? Journal::Bank : Journal::None;
    s.hpgl = cbHuiPiao->isChecked();
    s.wldw = Cpro[0]->isChecked();
    s.cashrun = Cpro[1]->isChecked();
    s.xmhs = Cpro[2]->isChecked();
    s.ckgl = Cpro[3]->isChecked();
    for (int i = kFixedAccountingRows; i < Cpro.size(); ++i)
        s.dimensions.insert(rowTag(i), Cpro[i]->isChecked());
    // Only what was open to change is written; a locked part keeps what is stored.
    d.parts.quantity = FNumber->isEnabled();
    // isEnabled is also false when a parent widget is disabled, so switching off a whole column or
    // the window before this runs would mark the parts as locked.
    d.parts.detail = Detail->isEnabled();
    d.parts.direction = FSurDir->isEnabled();
    d.parts.journal = fraReJiZ->isEnabled();
    d.parts.draft = fraFuZhuKZ->isEnabled();
    d.parts.accounting = Fpro->isEnabled();
    return d;
}

common::CodedSaveResult FrmCategoryChild::save()
{
    return m_store->save(draft());
}

} // namespace qm::accounts
