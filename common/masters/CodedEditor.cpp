#include "common/masters/CodedEditor.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::common {

CodedEditor::CodedEditor(const QString& objectName, const QString& caption)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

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
        CateChild[i]->setAutoDefault(false);
        connect(CateChild[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CateChild_Click(i); }));
        buttons->addWidget(CateChild[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setDesignSize(widthTwips, heightTwips);
}

void CodedEditor::CateChild_Click(int Index)
{
    SaveSucc = false;
    if (Index == 1) {
        hide();
        return;
    }
    const CodedSaveResult result = save();
    if (!result.ok) {
        ui::message(result.message, result.icon);
        return;
    }
    txtCate[0]->setText(result.code);
    SaveSucc = true;
    hide();
}

void CodedEditor::nameEntered()
{
    txtCate[1]->setText(txtCate[1]->text().trimmed());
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
            ui::runGuarded(this, [this] { nameEntered(); });
            return true;
        }
    }
    return PickerDialog::eventFilter(watched, event);
}

} // namespace qm::common
