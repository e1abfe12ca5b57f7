#pragma once

// The entry of acceptance bills, one line each, before they are stored as a batch: the bill grid
// GridCD, the entry panel FraCD over it, 增加/修改/删除 beside the grid and 确定/取消 in the panel.
// The intake window and the receipt entry embed it. The lines live here until the host stores
// them; 编号 shows each line's position, the number its bill gets when stored.

#include "documents/acceptance/AcceptanceBill.h"

#include <QWidget>

#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class AcceptanceBillEditor : public QWidget {
    Q_OBJECT
public:
    static const QString kNothingToEdit;   // "没有要修改的行！"
    static const QString kNothingToDelete; // "没有要删除的行！"

    explicit AcceptanceBillEditor(QWidget* parent = nullptr);

    // The empty grid: the header and one blank line.
    void ResetBillGrid();
    // The dates the panel offers until the user changes them.
    void setDates(const QDate& date);
    bool hasLines() const { return !m_bills.isEmpty(); }
    const AcceptanceBills& bills() const { return m_bills; }
    core::Money total() const { return totalOf(m_bills); }
    bool panelShown() const;
    // Shows stored bills; read-only, 增加/修改/删除 stay disabled.
    void showBills(const AcceptanceBills& bills, bool readOnly);

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDel_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // "大写：" followed by the amount in capitals.
    void showCapitals();

    ui::FlexGrid* GridCD;
    QGroupBox* FraCD;
    QDateEdit* dtpCPRQ;
    QDateEdit* dtpDQRQ;
    QLineEdit* tbPiaoHao;
    QLineEdit* tbChuPiaoR;
    QLineEdit* tbFuKuanYH;
    QLineEdit* tbJinE;
    QLabel* RMBdx;
    QPlainTextEdit* tbBeiZhu;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDel;

signals:
    // The lines changed (added, corrected, deleted, reset): the host's total follows.
    void linesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Mode { Add, Edit };

    void buildPanel();
    void placePanel();
    void showPanel(Mode mode);
    void hidePanel();
    void showLines();
    // The panel's bill, or the first check's message.
    std::optional<AcceptanceBill> panelBill();
    int currentLine() const;

    AcceptanceBills m_bills;
    Mode m_mode = Mode::Add;
};

} // namespace qm::documents
