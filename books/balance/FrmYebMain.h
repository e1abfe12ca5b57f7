#pragma once

// "余额表查询": the balance table of a span of months: a row per account, and per item combination
// of the chosen dimensions, with opening, movements and closing, quantities on demand; the rows
// come from the procedure Rep_YuETJB and pass the window's zero and range filters. Pages on
// "科目余额表", export of the grid.

#include "books/conditions/BookCondition.h"
#include "books/pages/BookResultWindow.h"

class QLabel;

namespace qm::books {

class FrmYebMain : public BookResultWindow {
    Q_OBJECT
public:
    FrmYebMain();

    void Form_Load();
    void RefCateList(const BalanceCondition& condition);

    // "2024年 01月 - 3月 ": the start month with two digits, the end month without.
    static QString periodLabel(const QString& yearText, const QString& firstMonth, int lastMonth);

    QLabel* Label1;
    QLabel* lblQJ;

protected:
    void query() override;
    bool hasPages() const override { return true; }
    core::ListSheet pageSheet(const QVector<QVariantList>& rows) const override;
    void ownKey(const QString& key) override;
    void unloadConditions() override;

private:
    void BuildBalanceHeader(const QStringList& names);
    bool quantities() const;

    QStringList m_names; // the chosen dimensions of the last query
};

} // namespace qm::books
