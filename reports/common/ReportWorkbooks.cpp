#include "reports/common/ReportWorkbooks.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "reports/common/PeriodNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace qm::reports {

namespace {

void addEarlier(office::Application& office, office::Workbook& book, const QString& file, const QString& sheet,
                const QString& name)
{
    const office::Worksheet first = book.worksheet(1);
    if (QFileInfo(file).isFile()) {
        office::Workbook earlier = office.openWorkbook(file);
        const std::optional<office::Worksheet> found = sheetNamed(earlier, sheet);
        if (found)
            found->copyBefore(first).setName(name);
        earlier.close();
        if (found)
            return;
    }
    book.addWorksheet(name, first);
}

} // namespace

std::optional<office::Worksheet> sheetNamed(const office::Workbook& book, const QString& name)
{
    for (int i = 1; i <= book.worksheetCount(); ++i)
        if (office::Worksheet sheet = book.worksheet(i); sheet.name() == name)
            return sheet;
    return std::nullopt;
}

void addEarlierPeriods(office::Application& office, office::Workbook& book, const PeriodNames& names,
                       const QString& yearSheet, const QString& monthSheet)
{
    addEarlier(office, book, names.earlierYearFile(), yearSheet, QStringLiteral("上年"));
    if (names.hasMonth())
        addEarlier(office, book, names.earlierMonthFile(), monthSheet, QStringLiteral("上月"));
    else
        book.addWorksheet(QStringLiteral("上月"), book.worksheet(1));
}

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
