#include "common/entry/JumpDialog.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace qm::common {

JumpDialog::JumpDialog(const Design& design)
{
    setObjectName(design.objectName);
    setWindowTitle(design.caption);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(design.numberLabel, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    ui::acceptDigitsOnly(*Text1);
    Text1->installEventFilter(this);
    PJ_XZ = new QComboBox(this);
    PJ_XZ->setObjectName(QStringLiteral("PJ_XZ"));
    PJ_XZ->setEditable(true);
    PJ_XZ->setEditText(design.prompt);
    connect(PJ_XZ, &QComboBox::activated, this, ui::guarded(this, &JumpDialog::PJ_XZ_Click));
    const char16_t* captions[] = {u"确定", u"取消"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { Command1_Click(i); }));
    }
    Command1[0]->setDefault(true);
    Command1[1]->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 3);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(PJ_XZ, 1, 1, 1, 2);
    layout->addWidget(Text1, 2, 1, 1, 2);
    layout->addWidget(Command1[0], 3, 1);
    layout->addWidget(Command1[1], 3, 2);
    setTabOrder(Text1, PJ_XZ);
    setDesignSize(design.widthTwips, design.heightTwips);
}

void JumpDialog::Form_Load()
{
    core::DisableCloseButton(this);
}

// Every showing lists the entries afresh.
void JumpDialog::Form_Activate()
{
    m_rows = readEntries();
    PJ_XZ->clear();
    for (const JumpEntry& e : m_rows)
        PJ_XZ->addItem(e.number);
    PJ_XZ->setCurrentIndex(-1);
    Text1->clear();
    m_picked = -1;
    m_chosen.reset();
    SelFlag = false;
    Text1->setFocus();
}

void JumpDialog::PJ_XZ_Click(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_picked = index;
    Text1->setText(QString::number(m_rows[index].autoNum));
    Mbbh = m_rows[index].billType;
}

void JumpDialog::Command1_Click(int Index)
{
    if (Index == 1) {
        SelFlag = false;
        m_chosen.reset();
        hide();
        return;
    }
    const QString typed = Text1->text().trimmed();
    if (typed.isEmpty()) {
        SelFlag = false; // nothing picked and nothing typed: nothing to jump to
        m_chosen.reset();
        hide();
        return;
    }
    const int key = typed.toInt();
    int row = m_picked >= 0 && m_rows[m_picked].autoNum == key ? m_picked : -1;
    for (int i = 0; row < 0 && i < m_rows.size(); ++i)
        if (m_rows[i].autoNum == key)
            row = i;
    if (row < 0) {
        ui::message(QStringLiteral("无此权限！"), ui::Icon::Exclamation);
        return;
    }
    Mbbh = m_rows[row].billType;
    PJ_XZ->setCurrentIndex(row);
    m_chosen = m_rows[row];
    SelFlag = true;
    hide();
}

bool JumpDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text1, [this] { Text1->selectAll(); });
    return PickerDialog::eventFilter(watched, event);
}

} // namespace qm::common
