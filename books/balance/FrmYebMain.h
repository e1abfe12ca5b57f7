#pragma once

// "余额表查询": the balance table of a span of months: a row per account, and per item combination
// of the chosen dimensions, with opening, movements and closing, quantities on demand; the rows
// come from the procedure Rep_YuETJB and pass the window's zero and range filters. Pages on
// "科目余额表", export of the grid.

#include "books/conditions/BookCondition.h"

#include <QWidget>

class QLabel;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::books {

class FrmYebMain : public QWidget {
    Q_OBJECT
public:
    FrmYebMain();

    void Form_Load();
    void RefCateList(const BalanceCondition& condition);
    void ToolBar_ButtonClick(const QString& key);

    // "2024年 01月 - 3月 ": the start month with two digits, the end month without.
    static QString periodLabel(const QString& yearText, const QString& firstMonth, int lastMonth);

    QLabel* Label1;
    QLabel* lblQJ;
    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildBalanceHeader(const QStringList& names);
    void printPages(bool preview);
    bool quantities() const;

    QStringList m_names;   // the chosen dimensions of the last query
};

} // namespace qm::books
