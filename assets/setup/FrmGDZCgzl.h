#pragma once

// 工作量编辑: the monthly workload of the workload-method assets, the business year month by
// month; the working month's figure is edited in a frame below the list, taken over from the
// month before if wished, and the list printed. A child window of the main window.

#include "assets/setup/WorkloadStore.h"

#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class FrmGDZCgzl : public QWidget {
    Q_OBJECT
public:
    static const QString kFormat;
    static constexpr int kLockColumn = 18;

    FrmGDZCgzl();

    void Form_Load();
    void Command1_Click(int index);
    void Command2_Click(int index);

    ui::FlexGrid* gzlGrid;
    QPushButton* Command1[3]; // 关闭, 打印, 编辑工作量
    QGroupBox* Frame1;
    QLabel* Label1[2];
    QLineEdit* Text1[3];
    QPushButton* Command2[3]; // 确认, 取消, 继承上月工作量
    QLabel* Label2;
    QLineEdit* Text2;

private:
    void FillWorkloadGrid();
    void showRow(int gridRow);
    void setEditing(bool editing);

    std::vector<WorkloadRow> m_rows; // grid row r is m_rows[r - 1]
};

} // namespace qm::assets
