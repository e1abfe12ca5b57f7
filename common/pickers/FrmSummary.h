#pragma once

#include "common/pickers/ItemTypeAhead.h"
#include "common/pickers/SummaryList.h"

#include <QDialog>

#include <optional>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::common {

// The standard summaries "摘要信息". As a pick list the callers enable "xz", disable "clo", show
// it modal and read Selected and the name in column 2 of the grid's current row; it stays loaded
// between picks, keeping its rows, current row and Selected. Opened from the list bar's summary
// item (gMenuKey "mnuZyxxglch") it is the maintenance window, where summaries are also edited and
// deleted; adding is offered in both roles.
class FrmSummary : public QDialog {
    Q_OBJECT
public:
    static constexpr const char16_t* kMaintenanceKey = u"mnuZyxxglch";

    explicit FrmSummary(QWidget* parent = nullptr);

    bool Selected = false;

    void Form_Load();
    void ToolBar_ButtonClick(const QString& key);
    void Grid_KeyDown(int& KeyCode, int Shift);
    void Grid_Click();
    void Grid_DblClick();
    void Text1_KeyDown(int Index, int& KeyCode);
    void Command1_Click(int Index);

    // The toolbar button of a key ("add", "del", "edi", "que", "xz", "pri", "clo").
    QAction* button(const QString& key) const;

    ui::KeyedToolBar* ToolBar;
    ui::FlexGrid* Grid;
    QGroupBox* Frame;
    std::array<QLineEdit*, 3> Text1{};
    std::array<QLabel*, 3> Label1{};
    std::array<QPushButton*, 2> Command1{};
    QLineEdit* Text2;

public slots:
    // Esc outside the grid leaves the choice as Esc in the grid does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void holdHeading();
    void buildFrame();
    void choose();
    void openPanel(const QString& caption);
    void closePanel();
    void saveNew(const QString& name);
    void saveEdit(const QString& name);
    void deleteCurrent();
    bool maintenance() const;
    bool blankRowOnly() const;
    // A summary's row at the end, its number kept beside the text that shows it.
    // The number the row's summary has; nothing on a row that shows none.
    std::optional<int> numberAt(int row) const;
    std::optional<SummaryRow> rowAt(int row) const;

    ItemTypeAhead m_typeAhead;
};

} // namespace qm::common
