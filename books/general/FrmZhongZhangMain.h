#pragma once

// "总账查询": the general ledger of one first-level account at a time from the accounts of the
// conditions: its opening, then month by month the postings the account summary carried into
// ZhongZhang, each month closed by its totals; the account finder, the pages on "总账页", and the
// query button, which unloads its condition dialog after each use.

#include "books/conditions/BookCondition.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace qm::core {
class UCCommand;
}
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::books {

class FrmZhongZhangMain : public QDialog {
    Q_OBJECT
public:
    FrmZhongZhangMain();

    void Form_Load();
    void RefCateList(const GeneralLedgerCondition& condition);
    void CateCombo_Click();
    void FindCMD_Click();
    void ToolBar_ButtonClick(const QString& key);

    QComboBox* CateCombo;
    QLabel* LblCateZZ;
    QLabel* LblZZ;
    core::UCCommand* FindCMD;
    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;

    int OpenMonth = -1;
    int StartMonth = 1;
    int EndMonth = 12;

public slots:
    void reject() override;

private:
    void BuildLedgerHeader();
    void printPages(bool preview);
    QString selectedCode() const;

    QString m_pattern;   // the code of the conditions, for the finder
};

} // namespace qm::books
