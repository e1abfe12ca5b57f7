/*
 * Stacks toolbar, body and progress bar in a new layout of the window, the progress bar being
 * created here as the window's child.
 */
#include "assets/common/VoucherWindowFrame.h"

#include "platform/ui/NamedWidget.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qm::assets {

QProgressBar* VoucherWindowFrame::layOut(QWidget* window, QWidget* toolBar, QWidget* tree, QWidget* tabs)
{
    auto* progress = ui::named(new QProgressBar(window), QStringLiteral("ProgressBar1"));
    progress->hide();
    auto* body = new QHBoxLayout;
    body->addWidget(tree);
    // Only the tabs have a stretch factor, so extra width goes to them.
    body->addWidget(tabs, 1);
    auto* outer = new QVBoxLayout(window);
    outer->addWidget(toolBar);
    outer->addLayout(body, 1);
    outer->addWidget(progress);
    window->resize(1100, 600);
    return progress;
}

} // namespace qm::assets
