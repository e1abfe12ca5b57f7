/*
 * Builds a condition dialog from a kind record and collects its answers. The constructor creates
 * only the parts the kind asks for and leaves the other pointers null, which is why Form_Load and
 * levelsTaken test them. A derived dialog appends its rows after that, and Form_Load then fills
 * the month lists and resets SCancel. 确定 has to pass levelsTaken and mayConfirm before the dialog
 * is hidden, and a derived dialog's condition then reads the controls through monthOf and levelOf.
 */
#include "books/conditions/BookConditionDialog.h"

#include "accounts/chart/AccountWindows.h"
#include "core/CodeHelpers.h"
#include "core/DateText.h"
#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WholeNumberBox.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <tuple>

namespace qm::books {

namespace {

// The spinners and levelOf share these limits, so a typed level ends in the same range as a
// stepped one.
constexpr int kLowestLevel = 1;
constexpr int kDeepestLevel = 10;

} // namespace

BookConditionDialog::BookConditionDialog(const BookConditionKind& kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QString::fromLatin1(kind.name));
    setWindowTitle(QString::fromUtf16(kind.caption));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    m_form = new QFormLayout;
    outer->addLayout(m_form);

    if (kind.account) {
        TxtZBCate[0] = ui::named(new QLineEdit(this), QStringLiteral("TxtZBCate(0)"));
        CateSelect[0] = ui::named(new core::UCCommand(this), QStringLiteral("CateSelect(0)"));
        connect(CateSelect[0], &core::UCCommand::Click, this, ui::guarded(this, [this] { CateSelect_Click(0); }));
        auto* codeRow = new QHBoxLayout;
        codeRow->addWidget(TxtZBCate[0]);
        codeRow->addWidget(CateSelect[0]);
        m_form->addRow(QString::fromUtf16(kind.codeLabel), codeRow);
    }

    // The period is tested before the month names: those default to non-null, so a kind with date
    // pickers that leaves them alone would otherwise get month lists.
    if (kind.period == BookConditionKind::Period::PreviousYearDates) {
        buildDates();
    } else if (kind.firstMonth && kind.lastMonth) {
        startDate = ui::named(new QComboBox(this), QString::fromLatin1(kind.firstMonth));
        EndDate = ui::named(new QComboBox(this), QString::fromLatin1(kind.lastMonth));
        auto* months = new QHBoxLayout;
        months->addWidget(startDate);
        months->addWidget(new QLabel(QStringLiteral("—"), this));
        months->addWidget(EndDate);
        m_form->addRow(QStringLiteral("月份"), months);
    }

    if (kind.levels)
        buildLevels();
    if (kind.unposted) {
        chkJZ = ui::named(new QCheckBox(QStringLiteral("含未记账凭证"), this), QStringLiteral("chkJZ"));
        m_form->addRow(chkJZ);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral("确定(&E)"), QStringLiteral("取消(&C)")};
    for (int i = 0; i < 2; ++i) {
        ZWCMD[i] =
            ui::named(new QPushButton(captions[i], this), QStringLiteral("%1(%2)").arg(QString::fromLatin1(kind.buttons)).arg(i));
        // Without this, Qt would let a focused button take Enter, even for a kind whose
        // enterConfirms is false.
        ZWCMD[i]->setAutoDefault(false);
        connect(ZWCMD[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { ZWCMD_Click(i); }));
        buttons->addWidget(ZWCMD[i]);
    }
    ZWCMD[0]->setDefault(kind.enterConfirms);
    outer->addLayout(buttons);
}

void BookConditionDialog::buildDates()
{
    ChkDate = ui::named(new QCheckBox(this), QStringLiteral("ChkDate"));
    StartDate = ui::dateBox(this, QStringLiteral("StartDate"));
    // The member EndDate is the month list, so this picker is held in DateEnd although its object
    // name is EndDate.
    DateEnd = ui::dateBox(this, QStringLiteral("EndDate"));
    for (QDateEdit* picker : {StartDate, DateEnd})
        picker->setEnabled(false);
    connect(ChkDate, &QCheckBox::toggled, this, ui::guarded(this, [this] { ChkDate_Click(); }));
    auto* period = new QHBoxLayout;
    period->addWidget(ChkDate);
    period->addWidget(StartDate);
    period->addWidget(new QLabel(QStringLiteral("—"), this));
    period->addWidget(DateEnd);
    m_form->addRow(QStringLiteral("日期"), period);
}

void BookConditionDialog::ChkDate_Click()
{
    StartDate->setEnabled(ChkDate->isChecked());
    DateEnd->setEnabled(ChkDate->isChecked());
}

void BookConditionDialog::buildLevels()
{
    tJC = ui::named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("tJC"));
    tJC1 = ui::named(new QLineEdit(QStringLiteral("10"), this), QStringLiteral("tJC1"));
    UpDown1 = ui::named(new QSpinBox(this), QStringLiteral("UpDown1"));
    UpDown2 = ui::named(new QSpinBox(this), QStringLiteral("UpDown2"));
    auto* row = new QHBoxLayout;
    for (auto [box, spin, start] : {std::tuple{tJC, UpDown1, kLowestLevel}, std::tuple{tJC1, UpDown2, kDeepestLevel}}) {
        spin->setRange(kLowestLevel, kDeepestLevel);
        spin->setValue(start);
        spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        spin->setMaximumWidth(18);
        // The spinner writes its value into its box.
        QLineEdit* target = box; // a structured binding is not captured by every compiler
        // The readers take the level from the box alone; the spinner is just a way to write there.
        // With the box as context, the connection ends when the box is destroyed.
        connect(spin, &QSpinBox::valueChanged, target, [target](int v) { target->setText(QString::number(v)); });
        row->addWidget(box);
        row->addWidget(spin);
    }
    chMXKM = ui::named(new QCheckBox(QStringLiteral("明细科目"), this), QStringLiteral("chMXKM"));
    connect(chMXKM, &QCheckBox::toggled, this, ui::guarded(this, [this] { chMXKM_Click(); }));
    row->addWidget(chMXKM);
    m_form->addRow(QStringLiteral("级次"), row);
}

void BookConditionDialog::Form_Load()
{
    core::DisableCloseButton(this);
    SCancel = true;
    if (TxtZBCate[0])
        TxtZBCate[0]->clear();
    for (QComboBox* list : {startDate, EndDate}) {
        if (!list)
            continue;
        list->clear();
        for (int m = 1; m <= 12; ++m)
            list->addItem(core::monthText(QDate(gWorkDate.year(), m, 1)), m);
        // The lists start at January, so month 3 selects index 2. gWorkDate must be valid by now:
        // an invalid date has month 0, which would leave nothing selected.
        list->setCurrentIndex(gWorkDate.month() - 1);
    }
}

void BookConditionDialog::CateSelect_Click(int)
{
    const bool previousYear = m_kind.period == BookConditionKind::Period::PreviousYearDates;
    const std::optional<accounts::AccountChoice> choice =
        previousYear ? accounts::choosePreviousYearAccount() : accounts::chooseAccount();
    if (!choice)
        return;
    // For a pick of "1002-01", FirstLevel and Parent both write "1002" and Whole writes "1002-01".
    // A first-level code has an empty parent, so Parent keeps the code itself rather than blanking
    // the box, which would mean every account.
    switch (m_kind.picked) {
    case BookConditionKind::PickedCode::FirstLevel: TxtZBCate[0]->setText(choice->code.left(4)); break;
    case BookConditionKind::PickedCode::Whole: TxtZBCate[0]->setText(choice->code); break;
    case BookConditionKind::PickedCode::Parent: {
        const QString parent = core::ParentCode(choice->code);
        TxtZBCate[0]->setText(parent.isEmpty() ? choice->code : parent);
        break;
    }
    }
    codePicked();
}

void BookConditionDialog::chMXKM_Click()
{
    // Only the spinners are switched; both boxes can still be typed in, and the last level still
    // counts while 明细科目 is ticked.
    const bool spinners = !chMXKM->isChecked();
    UpDown1->setEnabled(spinners);
    UpDown2->setEnabled(spinners);
}

void BookConditionDialog::reject()
{
    // No key cancels: only 确定 and 取消 close the dialog.
}

void BookConditionDialog::ZWCMD_Click(int Index)
{
    // 取消 skips both checks, so a bad level cannot keep the user in the dialog. mayConfirm runs
    // only once the levels have passed, so one click does not bring two refusals.
    if (Index == 0 && !(levelsTaken() && mayConfirm()))
        return;
    SCancel = Index == 1;
    ui::WindowRegistry::instance().hide(*this);
}

int BookConditionDialog::monthOf(const QComboBox& list)
{
    return core::leadingWholeNumber(list.currentText().right(2));
}

bool BookConditionDialog::levelsTaken()
{
    // A level is compared with the accounts' Layering, a SMALLINT.
    const auto taken = [](QLineEdit* box) {
        // A missing or empty box passes, because levelOf has a fallback for empty text. The limits
        // here are wider than the levels in use: "50" passes and levelOf later holds it to 10,
        // while "40000" is refused.
        return !box || box->text().trimmed().isEmpty()
               || core::numberOfBox(*box, core::BoxReading::LeadingNumber, QStringLiteral("级次"),
                                    std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    };
    // With 明细科目 ticked the first level is read as 0 whatever tJC holds, so its text is not
    // checked.
    return (chMXKM && chMXKM->isChecked() ? true : taken(tJC)) && taken(tJC1);
}

int BookConditionDialog::levelOf(const QLineEdit& box, int fallback)
{
    const QString text = box.text().trimmed();
    if (text.isEmpty())
        return fallback;
    return std::clamp(core::leadingWholeNumber(text), kLowestLevel, kDeepestLevel);
}

} // namespace qm::books
