#pragma once

// 收据作废: the cashier looks a receipt up by its number, sees it laid out like the paper and voids
// it. Voiding sets ZF and nothing else, on the receipt as shown: one confirmed, corrected or
// replaced meanwhile by another user is refused and shown as stored.

#include "platform/db/ReadStamp.h"
#include "platform/db/RowSet.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qm::documents {

class FrmSJZF : public QDialog {
    Q_OBJECT
public:
    FrmSJZF();

    void Form_Load();
    void cmdFind_Click();
    void cmdZF_Click();

    QLineEdit* txtPJHM;
    QDateEdit* dtpSJRQ;
    QPushButton* cmdFind;
    QPushButton* cmdZF;
    QLineEdit* txtSDDW;
    QLineEdit* txtSKKM;
    QLineEdit* txtRMB;
    QLineEdit* txtRMBDX;
    QLineEdit* txtZFDW;
    QLineEdit* txtFKKM;
    QLineEdit* txtXF;
    QLineEdit* txtBZ;
    QLineEdit* TxtCN;
    QCheckBox* chChenDui;
    QLineEdit* txtChenduiBH;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUp(const QString& number);
    void showFound();
    void refuse(const QString& text);

    db::RowSet m_found;
    db::ReadStamp m_shown; // of m_found, from the same read
    QString m_number;      // the number the shown row was found with
};

} // namespace qm::documents
