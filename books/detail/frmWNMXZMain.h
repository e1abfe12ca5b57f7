#pragma once

// "往年明细账查询": the detail ledger of a previous-year set (gConnWN), a member of the detail
// ledger family: its period is dates, given by the main window or by its conditions; its accounts
// are the conditions' scope; the first showing asks for the conditions.

#include "books/detail/FrmMingXiMain.h"

#include <QDate>

namespace qm::books {

class frmWNMXZMain : public FrmMingXiMain {
    Q_OBJECT
public:
    frmWNMXZMain();

    // The period of the set as the previous-year set dialog gives it: the start as that dialog
    // shows it (the set's opening date, or a text such as "本帐套未建账"), and the end date.
    QString NstartDate;
    QDate NEndDate;
    bool QueryDone = false;

    void RefCateList(const accounts::FinderCondition& scope);

    QLabel* zhangtao;

protected:
    void showEvent(QShowEvent* event) override;
    std::optional<LedgerPeriod> ledgerPeriod() const override;
    void query() override;
    void unloadConditions() override;

private:
    void takePeriod();
    QDate m_from;
    QDate m_to;
};

} // namespace qm::books
