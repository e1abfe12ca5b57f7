#pragma once

// "汇票登记": registers bank drafts received, edits and deletes those still 未到期, and records
// the bank's answer to an inquiry on each. Every draft it saves is 未到期; an edit holds only while
// the draft still is.

#include "documents/common/EditBrowseWindow.h"
#include "platform/db/ReadStamp.h"

class QLabel;
class QPushButton;

namespace qm::documents {

class DraftFields;

class FrmHPDJ : public EditBrowseWindow {
    Q_OBJECT
public:
    FrmHPDJ();

    void Form_Load();
    void ucBSR_Click();
    void cmdToCer_Click();
    void tPJHM_LostFocus();
    void tCDDW_Change();

    QLabel* lblXH;
    DraftFields* fields;
    QPushButton* cmdToCer;
    ui::FlexGrid* Grid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stateChanging(bool editing) override;
    void setUpGrid();
    void addNew() override;
    void editCurrent() override;
    void save() override;
    void removeCurrent() override;
    void query() override;
    bool checked();
    // Columns 1 to 14 of grid row `row` from the fields.
    void writeRow(int row, int serial);
    bool enterKey(QObject* watched);
    void takeAcceptor(const QString& text);

    bool m_rowChosen = false;
    db::ReadStamp m_read; // the draft being edited, as its edit began
};

} // namespace qm::documents
