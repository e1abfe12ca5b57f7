#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
struct ToolButton;
} // namespace qm::ui

namespace qm::accounts {

// What the two partner balance windows share: the picked entry in tDW (its key held apart from
// the text), the picker button ucDW, the two month lists of the business year, the keyed toolbar
// and the result grid. Each window supplies its picker, its refresh and its toolbar keys.
class PartnerBalanceWindow : public QWidget {
    Q_OBJECT
public:
    QLineEdit* tDW = nullptr;
    core::UCCommand* ucDW = nullptr;
    QComboBox* startDate = nullptr;
    QComboBox* endDate = nullptr;
    ui::KeyedToolBar* ToolBar = nullptr;
    ui::FlexGrid* Grid = nullptr;

    // The hidden key of tDW: the picked account code or partner code.
    QString key() const;
    void setKey(const QString& key);

    void startDate_Click();
    void EndDate_Click();
    void Form_Load();

    // The month number of an item "yyyy-mm": the text from its sixth character on.
    static int monthOf(const QString& itemText);

protected:
    PartnerBalanceWindow(const QString& objectName, const QString& caption);

    void build(const QString& entryLabel, std::initializer_list<ui::ToolButton> buttons);
    QGridLayout* headerLayout() const { return m_header; }

    // Selects the month of the business date in both lists, raising their click handlers.
    void selectWorkingMonth();
    int startMonth() const;
    int endMonth() const;
    // "查询区间错误" when the start item sorts after the end item (or the end is empty).
    bool rangeOk(bool quietWhenEndEmpty);

    virtual void refresh() = 0;
    virtual void ucDW_Click() = 0;
    virtual void toolClick(const QString& key) = 0;
    virtual void layOutGrid() = 0;

private:
    QGridLayout* m_header = nullptr;
};

} // namespace qm::accounts
