#pragma once

// "资金日报": one row per cash account and then per bank account, each from one call of QueryZJRB
// for the day and the switch of the condition dialog (FrmZJRBCx, read at every rebuild), with the
// previous-day columns behind the 昨日 button and the report's pages.

#include "books/pages/BookResultWindow.h"

class QLabel;

namespace qm::books {

class FrmZJRBMain : public BookResultWindow {
    Q_OBJECT
public:
    static constexpr int kColumns = 11;

    FrmZJRBMain();

    void Form_Load();
    // Rebuilds the report. A failing procedure call stops it: the rows already shown stay and the
    // failure goes to the caller.
    void RefList();

    QLabel* LblBB;

protected:
    void query() override;
    bool hasPages() const override;
    core::ListSheet pageSheet(const QVector<QVariantList>& rows) const override;
    void ownKey(const QString& key) override;
    void unloadConditions() override;

private:
    void build();
    void setTitle();
    void BuildDailyReportHeader();
    void showPreviousDay(bool shown);
    // Widens the columns whose texts the grid would cut.
    void fitWidths();
};

} // namespace qm::books
