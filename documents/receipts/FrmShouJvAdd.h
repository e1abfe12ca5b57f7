#pragma once

// 收据信息管理: issues receipt books, deletes unused ones, and takes used-up books back after
// their numbers were looked over (and printed on the sheet 收据明细表).

#include "documents/common/EditBrowseFrame.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

struct ShownBook;

class FrmShouJvAdd : public QDialog {
    Q_OBJECT
public:
    FrmShouJvAdd();

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void Command1_Click(int index);
    void GridRef();
    void HSGridRef();
    void SetBrowseMode(bool browse);
    void LoadBooks(bool returnList);
    void LoadBookNumbers();

    ui::KeyedToolBar* TB;
    QTabWidget* St;
    QLineEdit* tbKaiShiHM;
    QLineEdit* tbJieZhiHM;
    ui::FlexGrid* Grid;
    ui::FlexGrid* HSGrid;
    QPushButton* confirmReturn; // Command1(0) 确认回收
    QPushButton* backToBooks;   // Command1(1) 取消返回

protected:
    // Esc does not close the window: only its 关闭 does.
    void reject() override {}

private:
    void issueBooks();
    void deleteBook();
    void startReturn();
    void printNumbers();
    int selectedBook() const;
    // The selected book as its row shows it.
    ShownBook shownBook() const;
    void setReturnKey(bool returning);

    QString m_pending;         // "Save" after 增加, "huisou" after 回收
    bool m_returnList = false; // the book list lists the used-up books not yet returned
    std::unique_ptr<EditBrowseFrame> m_state;
};

} // namespace qm::documents
