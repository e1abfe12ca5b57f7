#pragma once

#include "accounts/tests/AccountsFixture.h"

#include "platform/testing/ModalSteps.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts::testing {

// The windows of the chart on a fresh account set: the shared connection gConn opened on it, the
// year "2024年", the user "demo", every message scripted and no modal window left open.
class WindowsTest : public AccountsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Acts on the window of class W as soon as the code under test shows it (modally); the test
    // fails when it never shows.
    template <class W>
    void whenShown(std::function<void(W&)> act)
    {
        m_steps.whenShown<W>(std::move(act));
    }

    static void clickNode(QTreeWidget& tree, QTreeWidgetItem* node);
    static void doubleClickNode(QTreeWidget& tree, QTreeWidgetItem* node);
    static void clickCell(ui::FlexGrid& grid, int row, int col);
    static void doubleClickCell(ui::FlexGrid& grid, int row, int col);
    static QStringList column(const ui::FlexGrid& grid, int col, int fromRow = 1);
    static void flush();

    qm::testing::ScriptedDialogs dialogs;

private:
    qm::testing::ModalWatchdog m_watchdog;
    qm::testing::ModalSteps m_steps;
};

} // namespace qm::accounts::testing
