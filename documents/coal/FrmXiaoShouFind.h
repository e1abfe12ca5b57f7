#pragma once

// 销售查找: the conditions of a search for completion reports.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::documents {

class FrmXiaoShouFind : public QDialog {
    Q_OBJECT
public:
    FrmXiaoShouFind();

    bool SelOK = false;
    QLineEdit* tWCDH;
    QLineEdit* tJSDW; // the partner: its key in the property "tag"
    QLineEdit* CKFS;  // the outbound method: its key in the property "tag"
    QLineEdit* tJSPH;
    QCheckBox* CKRK;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    core::UCCommand* ucJSDW;
    core::UCCommand* ucCKFS;

    void Form_Load();
};

// The two pickers of the window and its find dialog: the partner into `box`, the outbound method
// into `box`, each its key in the property "tag" and its name as the text.
void pickPartnerInto(QLineEdit* box);
void pickOutboundMethodInto(QLineEdit* box);

} // namespace qm::documents
