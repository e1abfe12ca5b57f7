#pragma once

// What a printout puts out, caught for a test: print jobs become PDF files of a folder of their
// own, previews copies of the PDF files the preview window would have shown (and files handed to
// the desktop). A machine without LibreOffice fails the test: printing is what it tests.

#include "platform/ui/PdfPreview.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace qm::testing {

class PrintCapture : public QObject, private ui::PreviewHandler {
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
    bool show(const ui::PreviewRequest& request, QWidget* parent) override;

    QTemporaryDir m_folder;
    ui::PreviewHandler* m_previous;
};

} // namespace qm::testing
