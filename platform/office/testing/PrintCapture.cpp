#include "platform/office/testing/PrintCapture.h"

#include "platform/office/OfficeSession.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qm::testing {

PrintCapture::PrintCapture()
{
    qm::office::OfficeSession::shared().setPrintFolder(m_folder.filePath(QStringLiteral("jobs")));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

PrintCapture::~PrintCapture()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qm::office::OfficeSession::shared().setPrintFolder({});
    for (const QString& file : previews)
        QFile::remove(file);
}

QStringList PrintCapture::printed() const
{
    QStringList texts;
    const QDir jobs(m_folder.filePath(QStringLiteral("jobs")));
    for (const QString& file : jobs.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        texts << pdfText(jobs.filePath(file));
    return texts;
}

QStringList PrintCapture::previewed() const
{
    QStringList texts;
    for (const QString& file : previews)
        texts << pdfText(file);
    return texts;
}

QString PrintCapture::pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QList<PrintCapture::Word> PrintCapture::pdfWords(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                               QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return words;
}

void PrintCapture::open(const QUrl& url)
{
    previews << url.toLocalFile();
}

} // namespace qm::testing
