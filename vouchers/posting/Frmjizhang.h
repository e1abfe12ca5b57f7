#pragma once

#include "vouchers/posting/PostingStore.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {
class FirstPaint;
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

// "记帐": posts a run of the working month's checked and audited vouchers, from the first
// unposted one to the one the user clicks, and un-posts from a double-clicked posted voucher to
// the end of its posted run. The listing is rebuilt whenever the window becomes active.
class Frmjizhang : public QWidget {
    Q_OBJECT
public:
    explicit Frmjizhang(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void Check1_Click();
    void JZCMD_Click(int Index);
    void JZGrid_Click();
    void JZGrid_DblClick();

    // The rows the grid lists, in its order (grid row = index + 1).
    const QVector<PostingRow>& listed() const { return m_listed; }

    ui::FlexGrid* JZGrid;
    QLabel* Label1;
    QLineEdit* TxtCerStart;
    QLineEdit* TxtCerEnd;
    QCheckBox* Check1;
    std::array<QPushButton*, 2> JZCMD{};
    QLabel* Lblmsg;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void resetGrid();
    void shareColumns();
    void fill(const QVector<PostingRow>& rows);
    void addMessage(const QString& line);
    void rebuildFiltered();
    void post();
    void unpostRun(int row);

    QVector<PostingRow> m_listed;
    ui::FirstPaint* m_firstPaint = nullptr;
};

} // namespace qm::vouchers
