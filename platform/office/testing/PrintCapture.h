#pragma once

// What a printout puts out, caught for a test: print jobs become PDF files of a folder of their
// own, previews the PDF files the desktop's viewer would have opened. A machine without
// LibreOffice fails the test: printing is what it tests.

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace qm::testing {

class PrintCapture : public QObject {
    Q_OBJECT
public:
    PrintCapture();
    ~PrintCapture() override;

    // The text of each print job, in the order printed; of each preview, in the order shown.
    QStringList printed() const;
    QStringList previewed() const;
    static QString pdfText(const QString& path);
    // The words of a PDF file's pages with their boxes in points, as pdftotext finds them; empty
    // when it can't read the file.
    struct Word {
        QString text;
        QRectF box;
    };
    static QList<Word> pdfWords(const QString& path);

    QStringList previews;

public slots:
    void open(const QUrl& url);

private:
    QTemporaryDir m_folder;
};

} // namespace qm::testing
