#pragma once

// "条件选择": the finder of the asset list. Three groups, each switched on by its box: one coded
// property, a date range on one of the card's dates, the voucher state against the first open
// date. OK hands back the condition (none with no group ticked); Cancel hands back none. Both only
// hide the window, so the choices stay for the next use.

#include "assets/common/AssetCondition.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qm::assets {

class FrmGDZCfind : public QDialog {
    Q_OBJECT
public:
    FrmGDZCfind();

    void Form_Load();
    void Combo1_Click();
    void Check1_Click(int index);
    void Command1_Click(int index);
    // The condition as OK composed it; none for Cancel or no group ticked.
    AssetCondition compose() const;
    bool closedByBox() const { return m_closedByBox; }

    QGroupBox* Frame1;
    std::array<QCheckBox*, 3> Check1{};
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QDateEdit* DTPbegin;
    QDateEdit* DTPend;
    std::array<QRadioButton*, 3> Option1{};
    std::array<QPushButton*, 2> Command1{};

    std::optional<AssetCondition> tiaojian;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QDate m_firstOpen;
    bool m_closedByBox = false;
};

} // namespace qm::assets
