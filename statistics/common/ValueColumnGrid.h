#pragma once

// The value-column editor as it stands on the indicator window's panel and on the template row
// editor: the box "统计指标/标志" (jlLB) that shows the frame ZHiBiaoBG, the kind options Option1 and
// the grid tjzbGrid, which shows the cells of a ValueColumns and passes its double-click and keys
// to it.

#include "statistics/common/ValueColumns.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::statistics {

class ValueColumnGrid : public QWidget {
    Q_OBJECT
public:
    explicit ValueColumnGrid(ValueColumns::Window window, QWidget* parent = nullptr);

    QCheckBox* jlLB;
    QGroupBox* ZHiBiaoBG;
    QRadioButton* Option1[2];
    ui::FlexGrid* tjzbGrid;

    const ValueColumns& columns() const { return m_columns; }
    bool carriesValues() const;
    // The fill rule (after the box has been set from the stored row) and the save rule.
    void fill(const ValueSettings& stored);
    ValueSettings save() const;
    // The template editor's headings of its table type.
    void setColumnHeads(const std::array<QString, ValueColumns::kValueColumns>& upper,
                        const std::array<QString, ValueColumns::kValueColumns>& heads);
    // The template editor clears both options without laying the grid out.
    void clearKind();

    void jlLB_Click();
    void Option1_Click(int Index);
    void tjzbGrid_DblClick();
    void tjzbGrid_KeyPress(int& KeyAscii);

private:
    // The options and the grid as the cells stand.
    void showColumns();

    ValueColumns m_columns;
};

} // namespace qm::statistics
