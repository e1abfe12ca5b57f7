#pragma once

// "资金日报": one row per cash account and then per bank account, each from one call of QueryZJRB
// for the day and the switch of the condition dialog (FrmZJRBCx, read at every rebuild), with the
// previous-day columns behind the 昨日 button and the report's pages.

#include <QDialog>

class QLabel;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::books {

class FrmZJRBMain : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColumns = 11;

    FrmZJRBMain();

    void Form_Load();
    // Rebuilds the report. A failing procedure call stops it: the rows already shown stay and the
    // failure goes to the caller.
    void RefList();
    void ToolBar_ButtonClick(const QString& key);

    QLabel* LblBB;
    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void setTitle();
    void BuildDailyReportHeader();
    void showPreviousDay(bool shown);
    bool hasAccountRows() const;
    void PreviewDailyReportPages(bool preview);
};

} // namespace qm::books
