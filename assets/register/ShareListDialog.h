#pragma once

// What the two share-list dialogs have in common: the host's rows in a list, their total, and
// 关闭 增加 修改 删除. 关闭 only hides the dialog; the rows belong to the host.

#include "assets/register/ShareNumber.h"

#include <QDialog>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;

namespace qm::assets {

class ShareListDialog : public QDialog {
    Q_OBJECT
public:
    void Command1_Click(int index);
    // The selected row; -1 for none.
    int selectedRow() const;
    void selectRow(int row);

    QTableView* List;
    QLabel* Lblsum;
    QPushButton* Command1[4];

protected:
    ShareListDialog(QAbstractItemModel& model, const QString& name, const QString& caption, QWidget* parent);

    // The add-one dialog: -1 to add rows, else to change the share of `row`.
    virtual void editRows(int row) = 0;
    virtual void removeRow(int row) = 0;
    virtual Share total() const = 0;
    void showTotal();
};

} // namespace qm::assets
