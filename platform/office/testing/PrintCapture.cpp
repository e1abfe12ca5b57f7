/*
 * Diverts the shared office session's print jobs, the preview window and the desktop's file
 * opening to itself while it lives. Jobs land as PDF files in a temporary folder, previews and
 * opened files in one list, and pdftotext turns both into text. The destructor undoes the
 * diversions.
 */
#include "platform/office/testing/PrintCapture.h"

#include "platform/office/OfficeSession.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qm::testing {

PrintCapture::PrintCapture() : m_previous(ui::setPreviewHandler(this))
{
    qm::office::OfficeSession::shared().setPrintFolder(m_folder.filePath(QStringLiteral("jobs")));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

PrintCapture::~PrintCapture()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ui::setPreviewHandler(m_previous);
    qm::office::OfficeSession::shared().setPrintFolder({});
    // Files handed to the desktop need not lie in the temporary folder, so its removal alone might
    // leave them behind.
    for (const QString& file : previews)
        QFile::remove(file);
}

QStringList PrintCapture::printed() const
{
    QStringList texts;
    const QDir jobs(m_folder.filePath(QStringLiteral("jobs")));
    // The order of the texts is that of the sorted file names.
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
    // A failed or slow run, over 30 seconds, yields a marker text, so printed and previewed still
    // hold one entry per file.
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
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        // Captures 1 and 2 are the box's upper left corner, 3 and 4 its lower right, 5 the word.
        words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                               QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return words;
}

// The preview's file goes when the window closes: the test reads a copy.
bool PrintCapture::show(const ui::PreviewRequest& request, QWidget*)
{
    // The number is the list's length plus one, so files that came through open count too.
    const QString copy = m_folder.filePath(QStringLiteral("preview-%1.pdf").arg(previews.size() + 1));
    if (!QFile::copy(request.pdfFile, copy))
        return false;
    previews << copy;
    return true;
}

void PrintCapture::open(const QUrl& url)
{
    previews << url.toLocalFile();
}

} // namespace qm::testing
