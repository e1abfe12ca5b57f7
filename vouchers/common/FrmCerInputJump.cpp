/*
 * Asks for a voucher number, typed or stepped with the arrows, and returns it from ask(), or
 * nothing when cancelled. The buttons record the choice in SelFlag and only hide the dialog, so
 * ask() can still read the number before unloading it.
 */
#include "vouchers/common/FrmCerInputJump.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/WholeNumberBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/DigitKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::vouchers {

namespace {

// The largest signed 16-bit value, shared by the arrows, the reading and the check on confirming.
constexpr int kLargestNumber = 32767;

} // namespace

FrmCerInputJump::FrmCerInputJump(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerInputJump"));
    setWindowTitle(QStringLiteral("凭证跳转"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ui::twips(3600), ui::twips(1650));

    Label2 = new QLabel(QStringLiteral("凭证号："), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->installEventFilter(this);
    acceptDigitsOnly(*Text1);

    UpDown1 = new QWidget(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    auto* spin = new QVBoxLayout(UpDown1);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    for (const auto& [arrow, by] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(UpDown1);
        b->setArrowType(arrow);
        // Holding an arrow down repeats its click, and so its step.
        b->setAutoRepeat(true);
        b->setFixedHeight(ui::twips(150));
        connect(b, &QToolButton::clicked, this, ui::guarded(this, [this, by = by] { step(by); }));
        spin->addWidget(b);
    }

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1 = buttonArray<QPushButton, 2>(this, "Command1", {QStringLiteral("确定"), QStringLiteral("取消")},
                                           [this](int i) { Command1_Click(i); });
    Command1[0]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(Label2);
    numberRow->addWidget(Text1, 1);
    numberRow->addWidget(UpDown1);
    layout->addLayout(numberRow);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    layout->addLayout(buttons);
}

std::optional<int> FrmCerInputJump::ask()
{
    auto& jump = ui::form<FrmCerInputJump>();
    ui::showModal(jump);
    // The number is copied out here because the dialog is unloaded on the next line.
    const std::optional<int> number = jump.SelFlag ? std::optional<int>(jump.number()) : std::nullopt;
    ui::unload(jump);
    return number;
}

void FrmCerInputJump::Form_Load()
{
    core::DisableCloseButton(this);
    SelFlag = false;
}

// Forces the text into 0 to 32767, so 40000 reads as 32767. On confirming, the range has already
// been checked, so the clamp matters mainly to the arrows.
int FrmCerInputJump::number() const
{
    return static_cast<int>(std::clamp(core::leadingNumber(Text1->text()), 0.0, double(kLargestNumber)));
}

void FrmCerInputJump::step(int by)
{
    // The sum is clamped again: down from 0 stays at 0 and up from 32767 stays there.
    Text1->setText(QString::number(std::clamp(number() + by, 0, kLargestNumber)));
}

void FrmCerInputJump::Command1_Click(int Index)
{
    // The callers take the number in 16 bits: a larger one is refused, not cut down to another.
    if (Index == 0 && !core::numberOfBox(*Text1, core::BoxReading::LeadingDigits, QStringLiteral("凭证号"), 0, kLargestNumber))
        return;
    // Cancelling skips the check above, so an unacceptable number cannot keep the dialog open.
    SelFlag = Index == 0;
    hide();
}

void FrmCerInputJump::reject()
{
    // Esc and the window system's Close leave the choice to the two buttons.
}

bool FrmCerInputJump::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting waits until the focus event has been handled, because a mouse press that brings
    // the focus would otherwise place the cursor and drop the selection. The event itself is still
    // passed on.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::vouchers
