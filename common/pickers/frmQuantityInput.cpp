/*
 * Runs the small dialog in which the user enters the quantity for an amount and a unit price.
 * Loading puts the initial text into the three boxes and the focus into the quantity; the caller's
 * own values therefore have to be written after Form_Load. The event filter then governs focus and
 * typing, and the button merely hides the window, leaving the texts for the caller to read.
 */
#include "common/pickers/frmQuantityInput.h"

#include "common/pickers/QuantityInput.h"
#include "platform/ui/HandlerGuard.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::common {

namespace {

QLineEdit* numberBox(QWidget* parent, const QString& name, bool editable)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(QuantityInput::kMaxLength);
    // A read-only box takes the picker's background colour, so that it looks different from the
    // one to type in.
    if (!editable) {
        box->setReadOnly(true);
        QPalette look = box->palette();
        look.setColor(QPalette::Base, common::pickerBackground());
        box->setPalette(look);
    }
    return box;
}

} // namespace

frmQuantityInput::frmQuantityInput()
{
    setObjectName(QStringLiteral("frmQuantityInput"));
    setWindowTitle(QStringLiteral("数量核算"));
    txtJE = numberBox(this, QStringLiteral("txtJE"), false);
    txtDJ = numberBox(this, QStringLiteral("txtDJ"), false);
    txtSL = numberBox(this, QStringLiteral("txtSL"), true);
    // Amount and price are reached by mouse only, so Tab moves just between the quantity and the
    // button.
    txtJE->setFocusPolicy(Qt::ClickFocus);
    txtDJ->setFocusPolicy(Qt::ClickFocus);
    // The amount box is left out, so it keeps Qt's usual behaviour on focus.
    for (QLineEdit* box : {txtSL, txtDJ})
        box->installEventFilter(this);
    CmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, ui::guarded(this, &frmQuantityInput::CmdOK_Click));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("金额:"), txtJE);
    form->addRow(QStringLiteral("单价:"), txtDJ);
    form->addRow(QStringLiteral("数量:"), txtSL);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CmdOK, 0, Qt::AlignHCenter);
    setDesignSize(3600, 2100);
    setTabOrder(txtSL, CmdOK);
}

void frmQuantityInput::Form_Load()
{
    for (QLineEdit* box : {txtJE, txtSL, txtDJ})
        box->setText(QuantityInput::kInitial);
    // Focus is set after the texts, so the filter judges the value already in the box.
    txtSL->setFocus();
}

void frmQuantityInput::CmdOK_Click()
{
    hide();
}

bool frmQuantityInput::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return common::PickerDialog::eventFilter(watched, event);
    // Selecting waits for the next turn of the event loop, because the mouse press that brought
    // the focus still places the cursor afterwards and would drop the selection.
    if (event->type() == QEvent::FocusIn) {
        // A zero shows as an empty box ready for typing; another value is selected whole.
        if (QuantityInput::showsEmptyOnFocus(box->text()))
            box->clear();
        else
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress && box == txtSL) {
        // Returning true swallows the key: a typed 5 goes through and a typed x does not. Control
        // characters such as Enter or Ctrl+C are not printable and pass, as do arrow keys, whose
        // text is empty.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        for (QChar c : typed)
            if (!QuantityInput::acceptsQuantityChar(c) && c.isPrint())
                return true;
    }
    return common::PickerDialog::eventFilter(watched, event);
}

} // namespace qm::common
