#include "common/entry/NumberSignBoxes.h"

#include "platform/ui/HandlerGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace qm::common {

NumberSignBoxes::NumberSignBoxes(QWidget* owner, QFormLayout& form, const std::array<QString, kBoxes>& labels,
                                 const QString& sampleLabel)
    : QObject(owner), m_owner(owner)
{
    for (int i = 0; i < kBoxes; ++i) {
        BHfd[i] = new QLineEdit(owner);
        BHfd[i]->setObjectName(QStringLiteral("BHfd(%1)").arg(i));
        BHfd[i]->installEventFilter(this);
        connect(BHfd[i], &QLineEdit::textChanged, this, ui::guarded(owner, [this] { showPreview(); }));
        form.addRow(labels[i], BHfd[i]);
    }
    BHys = new QLabel(owner);
    BHys->setObjectName(QStringLiteral("BHys"));
    form.addRow(sampleLabel, BHys);
    // The pick list stands over a segment box once that box is clicked; it takes no typing.
    Combo1 = new QComboBox(owner);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(picks());
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, ui::guarded(owner, [this] { Combo1_Click(); }));
}

const NumberSigns& NumberSignBoxes::newDetailSigns()
{
    static const NumberSigns signs = {QString(),           QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("DD"),
                                      QStringLiteral("-"), QStringLiteral("0001")};
    return signs;
}

const QStringList& NumberSignBoxes::picks()
{
    static const QStringList list = {QStringLiteral("-"),    QStringLiteral("YYYY"), QStringLiteral("YYYYMM"),
                                     QStringLiteral("YYMM"), QStringLiteral("MM"),   QStringLiteral("MMDD"),
                                     QStringLiteral("DD"),   QStringLiteral("0001"), QStringLiteral("00001")};
    return list;
}

NumberSigns NumberSignBoxes::signs() const
{
    NumberSigns out;
    for (int i = 0; i < kBoxes; ++i)
        out[i] = BHfd[i]->text();
    return out;
}

void NumberSignBoxes::setSigns(const NumberSigns& signs)
{
    for (int i = 0; i < kBoxes; ++i)
        BHfd[i]->setText(signs[i]);
}

void NumberSignBoxes::clear()
{
    for (QLineEdit* box : BHfd)
        box->clear();
    BHys->clear();
}

void NumberSignBoxes::setEnabled(bool enabled)
{
    for (QLineEdit* box : BHfd)
        box->setEnabled(enabled);
}

void NumberSignBoxes::setSampleShown(bool shown)
{
    m_sampleShown = shown;
    showPreview();
}

void NumberSignBoxes::BHfd_Click(int Index)
{
    if (Index < 1 || Index >= kBoxes || !BHfd[Index]->isEnabled())
        return;
    m_comboBox = Index;
    Combo1->setGeometry(BHfd[Index]->geometry());
    const QSignalBlocker quiet(Combo1);
    Combo1->setCurrentIndex(static_cast<int>(picks().indexOf(BHfd[Index]->text())));
    Combo1->show();
    Combo1->raise();
}

void NumberSignBoxes::Combo1_Click()
{
    if (m_comboBox >= 1 && m_comboBox < kBoxes)
        BHfd[m_comboBox]->setText(Combo1->currentText());
}

void NumberSignBoxes::showPreview()
{
    NumberSigns kept = signs();
    const QString sample = DocumentNumber::preview(kept);
    for (int i = 0; i < kBoxes; ++i) {
        if (kept[i] != BHfd[i]->text()) {
            const QSignalBlocker quiet(BHfd[i]);
            BHfd[i]->setText(kept[i]);
        }
    }
    BHys->setText(m_sampleShown ? sample : QString());
}

// A click on a segment box puts the pick list over it.
bool NumberSignBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i < kBoxes; ++i)
            if (watched == BHfd[i])
                ui::runGuarded(m_owner, [this, i] { BHfd_Click(i); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm::common
