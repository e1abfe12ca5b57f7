#include "reports/common/WorkbookSave.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace qm::reports {

void saveReplacing(const office::Workbook& book, const QString& path)
{
    const QFileInfo target(path);
    const QString temporary = target.dir().filePath(QStringLiteral(".~") + target.completeBaseName() + u'.' + target.suffix());
    try {
        book.saveCopyAs(temporary);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), failed);
    if (failed) {
        QFile::remove(temporary);
        throw office::OfficeError(office::OfficeError::kPermissionDenied,
                                  QStringLiteral("无法写入文件 %1（%2）").arg(QDir::toNativeSeparators(path),
                                                                          QString::fromStdString(failed.message())));
    }
}

} // namespace qm::reports
