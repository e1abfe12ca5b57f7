#include "books/pages/BookResultWindow.h"

#include "books/pages/LedgerPageWriter.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QVBoxLayout>

namespace qm::books {

BookResultWindow::BookResultWindow(const BookResultKind& kind) : m_result(kind)
{
    setObjectName(QString::fromLatin1(kind.name));
    setWindowTitle(QString::fromUtf16(kind.caption));
    m_layout = new QVBoxLayout(this);
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), kind.buttons,
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    m_layout->addWidget(ToolBar);
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
}

void BookResultWindow::placeGrid()
{
    m_layout->addWidget(Grid, 1);
    resize(m_result.size);
}

void BookResultWindow::ToolBar_ButtonClick(const QString& key)
{
    const BookResultKeys& keys = m_result.keys;
    if (key == QLatin1String(keys.settings))
        ui::choosePrinter({}, this);
    else if (key == QLatin1String(keys.print) || key == QLatin1String(keys.preview))
        printPages(key == QLatin1String(keys.preview));
    else if (key == QLatin1String(keys.query))
        query();
    else if (key == QLatin1String(keys.close))
        ui::unload(*this);
    else
        ownKey(key);
}

void BookResultWindow::printPages(bool preview)
{
    if (!hasPages())
        return;
    // A cancelled printer dialog prints nothing.
    if (!preview && !ui::choosePrinter({}, this))
        return;
    QVector<QVariantList> rows;
    for (int r = 1; r < Grid->rows(); ++r)
        rows << Grid->rowContents(r);
    LedgerPageWriter::output(pageSheet(rows), preview, this);
}

void BookResultWindow::reject()
{
    // The window closes through 关闭 only.
}

void BookResultWindow::closeEvent(QCloseEvent* event)
{
    unloadConditions();
    QDialog::closeEvent(event);
}

} // namespace qm::books
