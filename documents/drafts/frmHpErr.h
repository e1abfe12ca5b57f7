#pragma once

// "有问题汇票公告 登记": the problem-draft notices, one a draft number with its amount; the
// registration window warns when a number typed is listed here.

#include "documents/common/EditBrowseFrame.h"
#include "documents/drafts/DraftNoticeStore.h"

#include <QDialog>
#include <QVector>

#include <memory>

class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}

namespace qm::documents {

class frmHpErr : public QDialog {
    Q_OBJECT
public:
    frmHpErr();

    void Form_Load();
    void TB_ButtonClick(const QString& key);

    bool editing() const { return m_state->editing(); }

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QGroupBox* fraDJ;
    QLineEdit* tPJHM;
    QLineEdit* tJE;
    ui::FlexGrid* dgResult;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setState(EditBrowseFrame::Pending mark);
    void readList();
    // The notice of the current row; none when no row is current or the list is empty.
    const DraftNotice* current();
    bool currentChecked(const QString& noneChosen);
    void save();

    QVector<DraftNotice> m_notices;
    bool m_rowChosen = false;
    std::unique_ptr<EditBrowseFrame> m_state;
};

} // namespace qm::documents
