#pragma once

// The six numbering boxes of a type editor (the leading sign and five segments), the pattern list
// that a click on a segment puts over it, and the sample number for today that follows every
// change; the boxes after the serial sign are emptied as the sample is rebuilt.

#include "common/entry/DocumentNumber.h"

#include <QObject>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace qm::common {

class NumberSignBoxes : public QObject {
    Q_OBJECT
public:
    static constexpr int kBoxes = 6;

    // The boxes into `form` of `owner`, labelled `labels`, then the sample labelled `sampleLabel`.
    NumberSignBoxes(QWidget* owner, QFormLayout& form, const std::array<QString, kBoxes>& labels, const QString& sampleLabel);

    // The signs a new detail type starts with: no leading sign, YYYYMM - DD - 0001.
    static const NumberSigns& newDetailSigns();
    static const QStringList& picks();

    NumberSigns signs() const;
    void setSigns(const NumberSigns& signs);
    void clear();
    void setEnabled(bool enabled);
    // Whether the sample is shown at all (a type that numbers nothing shows none).
    void setSampleShown(bool shown);

    void BHfd_Click(int Index);
    void Combo1_Click();
    void showPreview();

    QLineEdit* BHfd[kBoxes] = {};
    QLabel* BHys = nullptr;
    QComboBox* Combo1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_owner;
    bool m_sampleShown = true;
    int m_comboBox = -1; // the sign box the pick list stands on
};

} // namespace qm::common
