#pragma once

// The query dialog of the draft windows (汇票查询 for registration, 查询 for management): four
// search texts, the endorser's picked from the partners. It builds no condition; the caller turns
// the trimmed texts into its own.

#include "documents/drafts/DraftRegisterStore.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::documents {

class FrmHPDJQuery : public QDialog {
    Q_OBJECT
public:
    FrmHPDJQuery() : FrmHPDJQuery(QStringLiteral("汇票查询")) {}

    void Form_Load();
    void ucBSR_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The four texts, trimmed.
    DraftQueryTexts texts() const;

    bool SelOK = false;
    QGroupBox* fraQuery;
    QLineEdit* txtBSR;
    core::UCCommand* ucBSR;
    QLineEdit* txtCDDW;
    QLineEdit* txtCPYH;
    QLineEdit* txtHPHM;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void reject() override;

protected:
    explicit FrmHPDJQuery(const QString& caption);
};

class frmHPGLQuery : public FrmHPDJQuery {
    Q_OBJECT
public:
    frmHPGLQuery() : FrmHPDJQuery(QStringLiteral("查询")) {}
};

} // namespace qm::documents
