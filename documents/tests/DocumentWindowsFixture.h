#pragma once

#include "documents/tests/DocumentsFixture.h"

#include "platform/testing/ModalSteps.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/WindowRegistry.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents::testing {

// The document windows on a fresh account set: gConn opened on it, the year "2024年", the user
// "demo", every message scripted and no modal window left open.
class DocumentWindowsTest : public DocumentsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Acts on the window of class W as soon as the code under test shows it; the test fails when
    // it never shows.
    template <class W>
    void whenShown(std::function<void(W&)> act)
    {
        m_steps.whenShown<W>(std::move(act));
    }

    static void clickNode(QTreeWidget& tree, QTreeWidgetItem* node);
    static void clickCell(ui::FlexGrid& grid, int row, int col);
    static QStringList column(const ui::FlexGrid& grid, int col, int fromRow = 1);

    qm::testing::ScriptedDialogs dialogs;

private:
    qm::testing::ModalWatchdog m_watchdog;
    qm::testing::ModalSteps m_steps;
};

} // namespace qm::documents::testing
