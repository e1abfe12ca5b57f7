#pragma once

// 承兑查询: finds acceptance bills of every state under a set of filters, corrects six descriptive
// fields of one bill, and exports the list to a workbook.

#include "documents/acceptance/AcceptanceQuery.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class FrmChenDuiQuery : public QDialog {
    Q_OBJECT
public:
    FrmChenDuiQuery();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void InitBillGrid();
    void SetBrowseMode(bool browse);
    void RunBillQuery();

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QGroupBox* FraCD;
    QLineEdit* tbRuKuDW;
    QLineEdit* tbChuKuDW;
    QDateEdit* dtpCPRQ;
    QDateEdit* dtpDQRQ;
    QLineEdit* tbPiaoHao;
    QLineEdit* tbChuPiaoR;
    QLineEdit* tbFuKuanYH;
    QLineEdit* tbJinE;
    QLineEdit* tbBeiZhu;
    QLineEdit* txtSDDW;
    core::UCCommand* ucmSDDW;
    QLineEdit* tCKDW;
    core::UCCommand* ucCKDW;
    QCheckBox* ckChuPiaoRQ;
    QCheckBox* ckDQRQ;
    QCheckBox* ckRuKuRQ;
    QCheckBox* ckChuKuRQ;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QDateEdit* dtpDQRQKS;
    QDateEdit* dtpDQRQJS;
    QDateEdit* dtpRKRQKS;
    QDateEdit* dtpRKRQJS;
    QDateEdit* DTPicker7;
    QDateEdit* DTPicker8;
    QCheckBox* HPKC;
    QCheckBox* CKZR;
    QCheckBox* CKTX;
    QCheckBox* CKJF;
    ui::FlexGrid* GridCD;

protected:
    // Esc does not close the window: only its 关闭 does.
    void reject() override {}

private:
    struct RangeBoxes {
        QCheckBox* check;
        QFrame* frame;
        QDateEdit* from;
        QDateEdit* to;
    };

    QWidget* buildEditTab();
    QWidget* buildBrowseTab();
    RangeBoxes addRange(QWidget* parent, const QString& caption, const char* checkName, const char* frameName, QDateEdit*& from,
                        const char* fromName, QDateEdit*& to, const char* toName);
    AcceptanceFilter filter() const;
    bool gridEmpty() const;
    void startCorrection();
    void saveCorrection();
    void exportGrid();

    QVector<RangeBoxes> m_ranges;
    BillCorrection m_read; // the bill being corrected, as its correction began
};

} // namespace qm::documents
