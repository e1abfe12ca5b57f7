#pragma once

#include "common/entry/JumpEntry.h"
#include "common/widgets/PickerDialog.h"

#include <QVector>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::common {

// The body of the jump dialogs of documents and sheets: the entries the user may go to, listed
// afresh at every showing by number in PJ_XZ. A pick copies the key and the type of that listed
// row, never of a namesake of another type; "确定" accepts a typed key only when it is listed
// ("无此权限！" otherwise, the dialog stays open), and with nothing typed or picked returns nothing.
// The host sets the caption and Mbbh, shows it, and when SelFlag is true reads chosen().
class JumpDialog : public common::PickerDialog {
    Q_OBJECT
public:
    bool SelFlag = false;
    QString Mbbh; // the type the host passes in; a pick sets the chosen entry's type

    void Form_Load();
    void PJ_XZ_Click(int index);
    void Command1_Click(int Index);

    std::optional<JumpEntry> chosen() const { return m_chosen; }
    const QVector<JumpEntry>& listed() const { return m_rows; }

    QComboBox* PJ_XZ;
    QLineEdit* Text1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1[2];

protected:
    struct Design {
        QString objectName;
        QString caption;
        QString numberLabel; // in front of the list
        QString prompt;      // the list's text before a pick
        int widthTwips;
        int heightTwips;
    };
    explicit JumpDialog(const Design& design);

    // The entries offered, in their order.
    virtual QVector<JumpEntry> readEntries() = 0;

    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<JumpEntry> m_rows;
    int m_picked = -1; // the listed row the user picked
    std::optional<JumpEntry> m_chosen;
};

} // namespace qm::common
