#pragma once

// The print preview of the system: the pages of a printout, as a PDF file, in a window of the
// program's own, so that a preview shows on every machine, with or without a desktop office or a
// PDF viewer. Every printout's preview comes here through showPreview.

#include <QDialog>
#include <QString>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace qm::ui {

struct PreviewRequest {
    QString pdfFile; // the pages to show
    QString caption; // the window's title; "打印预览" when empty
};

// Shows previews. The default one shows a PdfPreview and waits until the user closes it; a test
// installs its own to read what would have been shown.
class PreviewHandler {
public:
    virtual ~PreviewHandler() = default;
    // False when the file can't be shown (nothing was shown).
    virtual bool show(const PreviewRequest& request, QWidget* parent) = 0;
};

// Installs a handler (not owned) and returns the previous one; nullptr restores the default.
PreviewHandler* setPreviewHandler(PreviewHandler* handler);

// Shows the preview and returns when the user has left it; false when the file is no PDF that
// can be read, and nothing was shown.
bool showPreview(const PreviewRequest& request, QWidget* parent = nullptr);

// The preview window: the pages one under the other, the page shown and the count, zoom, print
// (on the program's printer dialog) and close (the button, Esc, or the window's x).
class PdfPreview : public QDialog {
    Q_OBJECT
public:
    explicit PdfPreview(QWidget* parent = nullptr);
    ~PdfPreview() override;

    // False when the file can't be read as a PDF; the window then shows nothing.
    bool load(const QString& pdfFile);
    int pageCount() const;
    QString pageText() const; // "第 1 页，共 3 页"

private:
    void buildLayout();
    void showPage(int page);
    void zoomBy(double factor);
    void fitWidth();
    void cmdPrint_Click();

    QPdfDocument* m_document;
    QPdfView* m_view;
    QLabel* lblPage;
    QPushButton* cmdPrint;
    QString m_file;
};

} // namespace qm::ui
