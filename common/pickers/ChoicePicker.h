#pragma once

#include "common/widgets/PickerDialog.h"

class QLineEdit;

namespace qm::common {

// A list picker with a find box that hands back one row: 选择, Enter and a double click in the
// list take the current row (telling the user when there is none), 取消 and Esc take nothing;
// Enter in the find box moves to the list, Esc there cancels. The caller reads SelOK.
class ChoicePicker : public common::PickerDialog {
    Q_OBJECT
public:
    bool SelOK = false;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    explicit ChoicePicker(QWidget* parent = nullptr) : common::PickerDialog(parent) {}

    // Whether the list has a current row to hand back.
    virtual bool hasChoice() const = 0;
    // The find box whose Enter moves to `list`.
    void watchFindBox(QLineEdit& box, QWidget& list);

    void listEnter() override { cmdOK_Click(); }
    void listEscape() override { cmdCancel_Click(); }
    void listDoubleClick() override { cmdOK_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_findBox = nullptr;
    QWidget* m_findList = nullptr;
};

} // namespace qm::common
