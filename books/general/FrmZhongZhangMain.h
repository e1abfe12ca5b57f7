#pragma once

// "总账查询": the general ledger of one first-level account at a time from the accounts of the
// conditions: its opening, then month by month the postings the account summary carried into
// ZhongZhang, each month closed by its totals; the account finder, the pages on "总账页", and the
// query button, which unloads its condition dialog after each use.

#include "books/conditions/BookCondition.h"
#include "books/pages/BookResultWindow.h"

class QLabel;

namespace qm::books {

class FrmZhongZhangMain : public BookResultWindow {
    Q_OBJECT
public:
    FrmZhongZhangMain();

    void Form_Load();
    void RefCateList(const GeneralLedgerCondition& condition);
    void CateCombo_Click() override;
    void FindCMD_Click() override;

    QLabel* LblZZ;

    int OpenMonth = -1;
    int StartMonth = 1;
    int EndMonth = 12;

protected:
    void query() override;
    bool hasPages() const override { return !selectedCode().isEmpty(); }
    core::ListSheet pageSheet(const QVector<QVariantList>& rows) const override;
    void ownKey(const QString& key) override;

private:
    void BuildLedgerHeader();

    QString m_pattern; // the code of the conditions, for the finder
};

} // namespace qm::books
