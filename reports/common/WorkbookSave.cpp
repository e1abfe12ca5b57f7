#include "reports/common/WorkbookSave.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

namespace qm::reports {

namespace {

// Tries as many names before giving up: a clash with another workstation's copy is a chance of
// one in four thousand millions.
constexpr int kNameTries = 16;

// A name that no other file in the folder has, created empty and open: the target's own name
// after a random part keeps its extension, by which the office chooses the file's format.
std::optional<QString> createTemporary(const QFileInfo& target, QFile& file)
{
    for (int i = 0; i < kNameTries; ++i) {
        const QString name =
            QStringLiteral(".~%1.").arg(QRandomGenerator::system()->generate(), 8, 16, QChar(u'0')) + target.fileName();
        file.setFileName(target.dir().filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return std::nullopt;
        if (file.error() != QFileDevice::OpenError || !file.exists())
            return file.errorString();
    }
    return file.errorString();
}

} // namespace

QString WorkbookSave::failureText(const QString& reason) const
{
    return QStringLiteral("无法写入文件 %1（%2）").arg(QDir::toNativeSeparators(m_target), reason);
}

std::optional<QString> WorkbookSave::replace(const std::function<std::optional<QString>(QFile&)>& write) const
{
    QFile temporary;
    if (std::optional<QString> failed = createTemporary(QFileInfo(m_target), temporary))
        return failed;
    const QString path = temporary.fileName();
    std::optional<QString> failed;
    try {
        failed = write(temporary);
    } catch (...) {
        temporary.close();
        QFile::remove(path);
        throw;
    }
    temporary.close();
    if (!failed) {
        std::error_code renamed;
        std::filesystem::rename(QFile::encodeName(path).toStdString(), QFile::encodeName(m_target).toStdString(), renamed);
        if (!renamed)
            return std::nullopt;
        failed = QString::fromStdString(renamed.message());
    }
    QFile::remove(path);
    return failed;
}

void WorkbookSave::save(const office::Workbook& book) const
{
    const std::optional<QString> failed = replace([&book](QFile& temporary) -> std::optional<QString> {
        // The office writes the file by its name, over the empty one held for it.
        temporary.close();
        book.saveCopyAs(temporary.fileName());
        return std::nullopt;
    });
    if (failed)
        throw office::OfficeError(office::OfficeError::kPermissionDenied, failureText(*failed));
}

common::StoreResult WorkbookSave::copyFrom(const QString& source) const
{
    const std::optional<QString> failed = replace([&source](QFile& temporary) -> std::optional<QString> {
        QFile from(source);
        if (!from.open(QIODevice::ReadOnly))
            return from.errorString();
        constexpr qint64 kChunk = 1 << 20;
        while (!from.atEnd()) {
            const QByteArray chunk = from.read(kChunk);
            if (chunk.isEmpty() && from.error() != QFileDevice::NoError)
                return from.errorString();
            if (temporary.write(chunk) != chunk.size())
                return temporary.errorString();
        }
        if (!temporary.flush())
            return temporary.errorString();
        return std::nullopt;
    });
    if (failed)
        return common::StoreResult::refused(failureText(*failed));
    return common::StoreResult::done();
}

} // namespace qm::reports
