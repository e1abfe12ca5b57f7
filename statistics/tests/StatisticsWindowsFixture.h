#pragma once

#include "statistics/tests/StatisticsFixture.h"

#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::statistics::testing {

// The statistical windows on a fresh account set: gConn opened on it, the year "2024年", the user
// "demo", every message scripted and no modal window left open.
class StatisticsWindowsTest : public StatisticsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void clickNode(QTreeWidget& tree, QTreeWidgetItem* node);
    static void clickCell(ui::FlexGrid& grid, int row, int col);
    static void doubleClickCell(ui::FlexGrid& grid, int row, int col);
    static QStringList column(const ui::FlexGrid& grid, int col, int fromRow = 1);

    qm::testing::ScriptedDialogs dialogs;

private:
    qm::testing::ModalWatchdog m_watchdog;
};

} // namespace qm::statistics::testing
