/*
 * Cuts the folder off a path and starts the file dialog there, set up for opening or for saving.
 */
#include "reports/common/ReportFiles.h"

#include "platform/ui/Messages.h"

namespace qm::reports {

QString folderOfPath(const QString& path)
{
    if (path.size() < 3)
        return {};
    const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    // At 0 the only separator leads the path, as in "/book.xls"; "C:\a\b.xls" has its last one at
    // 4 and gives "C:\a\".
    if (at <= 0)
        return {};
    return path.left(at + 1);
}

QStringList chooseFile(const QString& filterPrefix, const QString& startPath, bool several, bool forOpening, QWidget* parent)
{
    ui::FileRequest request;
    request.mode = forOpening ? ui::FileRequest::Mode::Open : ui::FileRequest::Mode::Save;
    request.filter = filterPrefix + QStringLiteral("Excel (*.xls)|*.xls|All Files (*.*)|*.*|");
    request.initialFolder = folderOfPath(startPath);
    request.multiSelect = several && forOpening;
    request.overwritePrompt = !forOpening;
    return ui::chooseFiles(request, parent);
}

} // namespace qm::reports
