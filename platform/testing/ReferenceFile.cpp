/*
 * Compares a text that a test produced with a reference file, or replaces that file when the
 * environment asks for it. On a mismatch the text goes to a temporary file, and an external diff
 * process supplies the body of the failure message.
 */
#include "platform/testing/ReferenceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace qm::testing {

namespace {

bool write(const QString& path, const QString& text)
{
    // QSaveFile does not create missing folders, so the path is made first. The target is replaced
    // at commit, so a failed write leaves the old reference whole.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0 && f.commit();
}

QString difference(const QString& referencePath, const QString& actual)
{
    QTemporaryDir dir;
    const QString actualPath = dir.filePath(QFileInfo(referencePath).fileName());
    if (!write(actualPath, actual))
        return QStringLiteral("(the output could not be written for diff)");
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), referencePath, actualPath});
    // If diff cannot start or takes over 30 seconds, the text may be empty; the assertion fails
    // regardless.
    diff.waitForFinished(30000);
    return QString::fromUtf8(diff.readAllStandardOutput());
}

} // namespace

::testing::AssertionResult matchesReference(const QString& actual, const QString& referencePath)
{
    // Values other than 1, such as 0 or true, still compare.
    if (qEnvironmentVariable("QUILLMARK_UPDATE_REFERENCES") == QLatin1String("1")) {
        if (!write(referencePath, actual))
            return ::testing::AssertionFailure() << "could not write " << referencePath.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile f(referencePath);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "no reference file " << referencePath.toStdString() << "; QUILLMARK_UPDATE_REFERENCES=1 writes it";
    if (QString::fromUtf8(f.readAll()) == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the output differs from its reference (QUILLMARK_UPDATE_REFERENCES=1 "
                                            "makes it the reference):\n"
                                         << difference(referencePath, actual).toStdString();
}

} // namespace qm::testing
