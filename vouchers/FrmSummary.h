#pragma once

#include "accounts/ItemTypeAhead.h"

#include <QDialog>
#include <QHash>

class QAction;
class QToolBar;

namespace qm::ui {
class FlexGrid;
}

namespace qm::vouchers {

// The standard-summary list "摘要信息" as a pick list: the callers enable "xz", disable "clo",
// show it modal and read Selected and the name in column 2 of the grid's current row. It stays
// loaded between picks, keeping its rows, current row and Selected.
class FrmSummary : public QDialog {
    Q_OBJECT
public:
    explicit FrmSummary(QWidget* parent = nullptr);

    bool Selected = false;

    void Form_Load();
    void ToolBar_ButtonClick(const QString& key);
    void Grid_KeyDown(int& KeyCode, int Shift);
    void Grid_DblClick();

    // The toolbar button of a key ("add", "del", "edi", "que", "xz", "pri", "clo").
    QAction* button(const QString& key) const { return m_buttons.value(key); }

    QToolBar* ToolBar;
    ui::FlexGrid* Grid;

public slots:
    // Esc outside the grid leaves the choice as Esc in the grid does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void buildGrid();
    void choose();

    QHash<QString, QAction*> m_buttons;
    accounts::ItemTypeAhead m_typeAhead;
};

} // namespace qm::vouchers
