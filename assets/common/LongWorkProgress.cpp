/*
 * Shows and advances a window's progress bar for long work, and hides it when the object is
 * destroyed, also when an exception ends the work.
 */
#include "assets/common/LongWorkProgress.h"

#include "assets/common/AssetRecordLists.h"

#include <QProgressBar>

namespace qm::assets {

LongWorkProgress::~LongWorkProgress()
{
    if (m_bar)
        m_bar->hide();
}

LongWorkProgress::Callback LongWorkProgress::callback()
{
    // The lambda holds its own copy of the pointer and not this object, but the bar must outlive
    // it.
    return [bar = m_bar](int worked, int total) {
        if (!bar || total <= AssetRecordLists::kQuietLoad)
            return;
        if (bar->isHidden() || bar->maximum() != total) {
            bar->setRange(0, total);
            bar->show();
        }
        bar->setValue(worked);
    };
}

} // namespace qm::assets
