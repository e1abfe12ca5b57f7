#include "shell/SheetEntryChoice.h"

namespace qm::shell {

statistics::SheetLayout::Kind SheetEntryChoice::layoutOf(const QString& layoutText)
{
    bool numeric = false;
    const int kind = layoutText.trimmed().toInt(&numeric);
    return statistics::SheetLayout::fromJichuBS(numeric ? kind : 0).kind();
}

} // namespace qm::shell
