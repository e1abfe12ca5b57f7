#pragma once

// "有问题汇票公告 登记": the problem-draft notices, one a draft number with its amount; the
// registration window warns when a number typed is listed here.

#include "documents/common/EditBrowseWindow.h"
#include "documents/drafts/DraftNoticeStore.h"

#include <QVector>

class QGroupBox;

namespace qm::documents {

class frmHpErr : public EditBrowseWindow {
    Q_OBJECT
public:
    frmHpErr();

    void Form_Load();

    QGroupBox* fraDJ;
    QLineEdit* tPJHM;
    QLineEdit* tJE;
    ui::FlexGrid* dgResult;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addNew() override;
    void editCurrent() override;
    void removeCurrent() override;
    void readList();
    // The notice of the current row; none when no row is current or the list is empty.
    const DraftNotice* current();
    bool currentChecked(const QString& noneChosen);
    void save() override;

    QVector<DraftNotice> m_notices;
    DraftNotice m_loaded; // the notice being edited as the list showed it, what the save compares
    bool m_rowChosen = false;
};

} // namespace qm::documents
