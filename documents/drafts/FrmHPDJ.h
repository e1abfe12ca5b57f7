#pragma once

// "汇票登记": registers bank drafts received, edits and deletes those still 未到期, and records
// the bank's answer to an inquiry on each. Every draft it saves is 未到期; an edit holds only while
// the draft still is.

#include "documents/common/EditBrowseFrame.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::documents {

class DraftFields;

class FrmHPDJ : public QDialog {
    Q_OBJECT
public:
    FrmHPDJ();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void ucBSR_Click();
    void cmdToCer_Click();
    void tPJHM_LostFocus();
    void tCDDW_Change();

    bool editing() const { return m_state->editing(); }

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QLabel* lblXH;
    DraftFields* fields;
    QPushButton* cmdToCer;
    ui::FlexGrid* Grid;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setState(EditBrowseFrame::Pending mark);
    void setUpGrid();
    void addNew();
    void edit();
    void save();
    void remove();
    void query();
    bool checked();
    // Columns 1 to 14 of grid row `row` from the fields.
    void writeRow(int row);
    bool enterKey(QObject* watched);
    void takeAcceptor(const QString& text);

    bool m_rowChosen = false;
    std::unique_ptr<EditBrowseFrame> m_state;
};

} // namespace qm::documents
