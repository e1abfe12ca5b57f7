/*
 * Shows a PDF in a modal window with zooming and printing, behind a handler that can be swapped.
 * showPreview passes each request to the current handler; the built-in one loads the file into a
 * PdfPreview and opens the window only if that worked. One QPdfDocument feeds the view, the page
 * label and the pages sent to a printer. Printing to a file copies the previewed file instead, so
 * that file must still exist while the window is open.
 */
#include "platform/ui/PdfPreview.h"

#include "platform/ui/Messages.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrinter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

namespace {

class WindowPreview : public PreviewHandler {
public:
    bool show(const PreviewRequest& request, QWidget* parent) override
    {
        // The dialog lives on the stack: its destructor closes the document before show returns,
        // so the caller can then delete or rewrite the file.
        PdfPreview preview(parent);
        if (!preview.load(request.pdfFile))
            return false;
        if (!request.caption.isEmpty())
            preview.setWindowTitle(request.caption);
        preview.exec();
        return true;
    }
};

WindowPreview gWindowPreview;
PreviewHandler* gPreviewHandler = &gWindowPreview;

constexpr double kZoomStep = 1.25;

} // namespace

PreviewHandler* setPreviewHandler(PreviewHandler* handler)
{
    // The built-in handler is reported as null, which is also the value that restores it, so a
    // caller can always pass the result back in to undo its own call.
    PreviewHandler* previous = gPreviewHandler == &gWindowPreview ? nullptr : gPreviewHandler;
    gPreviewHandler = handler ? handler : &gWindowPreview;
    return previous;
}

bool showPreview(const PreviewRequest& request, QWidget* parent)
{
    return gPreviewHandler->show(request, parent);
}

PdfPreview::PdfPreview(QWidget* parent)
    : QDialog(parent),
      m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this)),
      lblPage(new QLabel(this)),
      cmdPrint(new QPushButton(QStringLiteral("打印(&P)"), this))
{
    setObjectName(QStringLiteral("PdfPreview"));
    setWindowTitle(QStringLiteral("打印预览"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildLayout();
    // Most of the screen: a page of a printout is read whole, not scrolled through a slot.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.85);
}

PdfPreview::~PdfPreview()
{
    // The view renders the pages in a thread of its own: it lets go of the document and goes,
    // its renderer with it, before the document is closed and goes.
    m_view->setDocument(nullptr);
    // Deleting a child takes it off the dialog's list of children, so QObject's own clean-up does
    // not delete it a second time.
    delete m_view;
    m_document->close();
    delete m_document;
}

void PdfPreview::buildLayout()
{
    m_view->setObjectName(QStringLiteral("View"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_view->setPageSpacing(12);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    auto* zoomIn = new QPushButton(QStringLiteral("放大(&I)"), this);
    zoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    auto* zoomOut = new QPushButton(QStringLiteral("缩小(&O)"), this);
    zoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    auto* whole = new QPushButton(QStringLiteral("整页(&W)"), this);
    whole->setObjectName(QStringLiteral("cmdWholePage"));
    auto* width = new QPushButton(QStringLiteral("页宽(&F)"), this);
    width->setObjectName(QStringLiteral("cmdPageWidth"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press one of them,
    // printing included.
    for (QPushButton* b : {cmdPrint, zoomIn, zoomOut, whole, width, close})
        b->setAutoDefault(false);

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, zoomIn, zoomOut, whole, width})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(lblPage);
    bar->addStretch();
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(kZoomStep); });
    // The inverse of the step in: 1.0 enlarged gives 1.25, and 1.25 * 0.8 is 1.0 again.
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(1 / kZoomStep); });
    // The two fit modes follow the window when it is resized; a zoom step ends that by switching
    // to the custom mode.
    connect(whole, &QPushButton::clicked, this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitInView); });
    connect(width, &QPushButton::clicked, this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this](int page) { showPage(page); });
}

bool PdfPreview::load(const QString& pdfFile)
{
    m_file = pdfFile;
    // A document without pages counts as unreadable, so once load has succeeded page 0 exists for
    // the label and for the paper size.
    if (m_document->load(pdfFile) != QPdfDocument::Error::None || m_document->pageCount() < 1) {
        m_document->close();
        return false;
    }
    // Set by hand, because the navigator signals only a change of page and the first page may
    // already be the current one.
    showPage(0);
    return true;
}

int PdfPreview::pageCount() const
{
    return m_document->pageCount();
}

QString PdfPreview::pageText() const
{
    return lblPage->text();
}

// Takes the page counted from 0, as the navigator gives it, and shows it counted from 1.
void PdfPreview::showPage(int page)
{
    lblPage->setText(QStringLiteral("第 %1 页，共 %2 页").arg(page + 1).arg(pageCount()));
}

void PdfPreview::zoomBy(double factor)
{
    // From a fitted view the step starts at the size shown, not at the last custom factor.
    if (m_view->zoomMode() != QPdfView::ZoomMode::Custom) {
        const QSizeF page = m_document->pagePointSize(std::max(m_view->pageNavigator()->currentPage(), 0));
        const double shown = page.width() > 0 ? m_view->viewport()->width() / (page.width() * logicalDpiX() / 72.0) : 1.0;
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        m_view->setZoomFactor(shown);
    }
    // The factor stays between 0.1 and 10: a step in from 9 gives 10, not 11.25.
    m_view->setZoomFactor(std::clamp(m_view->zoomFactor() * factor, 0.1, 10.0));
}

// A choice of a file is met with a copy of the previewed PDF, which keeps its text as text; a
// printer gets each page as an image. Leaving the dialog without a choice does nothing.
void PdfPreview::cmdPrint_Click()
{
    const std::optional<PrinterChoice> choice = choosePrinter({QStringLiteral("打印"), false}, this);
    if (!choice)
        return;
    if (choice->toFile()) {
        // QFile::copy does not overwrite, so an older file of that name has to go first.
        QFile::remove(choice->pdfFile);
        if (!QFile::copy(m_file, choice->pdfFile))
            message(QStringLiteral("文件 %1 无法写入。").arg(choice->pdfFile), Icon::Exclamation, Buttons::Ok, Answer::Ok, {},
                    this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(choice->printer);
    printer.setDocName(windowTitle());
    printer.setFullPage(true);
    // The paper is set once, from the first page, and must be set before painting begins. A later
    // page of another size is scaled to fit this paper.
    printer.setPageSize(QPageSize(m_document->pagePointSize(0), QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&printer)) {
        message(QStringLiteral("无法在打印机 %1 上打印。").arg(choice->printer), Icon::Exclamation, Buttons::Ok, Answer::Ok, {},
                this);
        return;
    }
    for (int p = 0; p < pageCount(); ++p) {
        // Painting starts on a fresh page, so a new one is asked for only between pages; asking
        // before the first would put out a blank sheet.
        if (p > 0)
            printer.newPage();
        const QRect paper = painter.viewport();
        // The largest size that fits the paper with the page's proportions: 600 by 800 points on
        // 4800 by 7200 device pixels gives 4800 by 6400. The page is rendered at just that size,
        // so drawing does not scale it again.
        const QSize size = m_document->pagePointSize(p).scaled(paper.size(), Qt::KeepAspectRatio).toSize();
        painter.drawImage(QRect(paper.topLeft(), size), m_document->render(p, size));
    }
    painter.end();
}

} // namespace qm::ui
