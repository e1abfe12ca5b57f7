#pragma once

// "汇票查询/统计": three reports over the draft register, each tab with a condition frame and a
// result frame. 收解明细表 lists drafts by conditions, 余额结存表 sums them over a period, 汇票查询
// lists the 未到期 drafts due by a day. The listed drafts are collected in print lists, can be
// moved to 解付在途 and are printed on the report workbook's sheets.

#include "documents/drafts/DraftRegisterStore.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class FrmHPTJ : public QDialog {
    Q_OBJECT
public:
    FrmHPTJ();

    void Form_Load();
    void InitBalanceGrid();
    void InitDetailGrid();
    // Each listed draft from 未到期 to 解付在途; a draft in another state, or gone, is reported
    // and left as it is.
    void MarkPaymentInTransit(const QStringList& listed);
    void PrintListedDrafts(const QVector<DraftReportRow>& rows, const QStringList& listed, bool preview);
    void PrintBalanceSheet(bool preview);

    void cmdMX_Click(int index);
    void cmdMXBPri_Click(int index);
    void Grid_DblClick();
    void cmdJFZT_Click();
    void cmdJCB_Click(int index);
    void CMDHPCX_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdTJ_Click(int index);

    static QStringList listEntries(const QListWidget& list);

    QTabWidget* ST;
    // 收解明细表
    QStackedWidget* detailFrames;
    QWidget* FraMxbTj;
    QWidget* FraMXJG;
    QLineEdit* txtCDDW;
    QLineEdit* txtBSR;
    QCheckBox* chkSDR;
    QDateEdit* dtpSDRS;
    QDateEdit* dtpSDRE;
    QCheckBox* chkDQ;
    QDateEdit* dtpDQS;
    QDateEdit* dtpDQE;
    QCheckBox* CKWDQ;
    QCheckBox* CKTX;
    QCheckBox* CKJF;
    QCheckBox* CKZR;
    ui::FlexGrid* Grid;
    QListWidget* MXBPriList;
    QPushButton* cmdJFZT;
    QLabel* LHJ;
    QLabel* LZR;
    // 余额结存表
    QStackedWidget* balanceFrames;
    QWidget* FraJCBTJ;
    QWidget* FraJCBJG;
    QDateEdit* dtpRQS;
    QDateEdit* dtpRQE;
    ui::FlexGrid* dgJCB;
    // 汇票查询
    QStackedWidget* dueFrames;
    QWidget* FrMCXTJ;
    QWidget* FrmCXJG;
    QDateEdit* DTPDQR;
    ui::FlexGrid* DataGrid1;
    QLabel* LBHJ;
    QListWidget* List1;

    QPushButton* cmdTJ[3];

public slots:
    void reject() override;

private:
    QWidget* buildDetailTab();
    QWidget* buildBalanceTab();
    QWidget* buildDueTab();
    void addListed(QListWidget& list, const QString& serial, const QString& duplicateMessage);

    QVector<DraftReportRow> m_detailRows;
    QVector<DraftReportRow> m_dueRows;
};

} // namespace qm::documents
