#pragma once

#include "platform/testing/ModalSteps.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/tests/ReportsFixture.h"

#include <QObject>
#include <QUrl>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::reports::testing {

// Stands in for the desktop's program for a file: install it with
// QDesktopServices::setUrlHandler("file", &desktop, "open").
class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The report manager's windows on a fresh account set: the shared connection gConn opened on it,
// the business date 2024-03-15, every message scripted; no window and no area left behind.
class ReportWindowTest : public ReportsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `act` on the modal window of class W once the code under test shows it.
    template <class W>
    void whenShown(std::function<void(W&)> act)
    {
        m_steps.whenShown<W>(std::move(act));
    }
    static void clickNode(QTreeWidget& tree, QTreeWidgetItem* node);
    static void clickCell(ui::FlexGrid& grid, int row, int col);
    static QStringList column(const ui::FlexGrid& grid, int col);
    static QStringList nodeTexts(const QTreeWidget& tree);
    // The text of the last message shown; empty when none was.
    QString lastMessage() const { return dialogs.texts().value(dialogs.texts().size() - 1); }

    qm::testing::ScriptedDialogs dialogs;

private:
    qm::testing::ModalSteps m_steps;
};

} // namespace qm::reports::testing
