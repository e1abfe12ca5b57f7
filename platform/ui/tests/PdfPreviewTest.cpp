#include "platform/ui/PdfPreview.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPointer>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// A printout of `pages` pages, each saying which it is.
QString writePdf(const QTemporaryDir& dir, int pages)
{
    QString path = dir.filePath(QStringLiteral("printout.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("page %1").arg(p));
    }
    painter.end();
    return path;
}

// Closes the preview window shown modally by the next call, with its own close button.
void closeWhenShown(bool& seen, QString& pageText)
{
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<PdfPreview*>(QApplication::activeModalWidget());
        seen = preview != nullptr;
        if (!preview)
            return;
        pageText = preview->pageText();
        preview->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
}

TEST(PdfPreview, ShowsEveryPageOfThePrintout)
{
    QTemporaryDir dir;
    PdfPreview preview;
    ASSERT_TRUE(preview.load(writePdf(dir, 3)));
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.pageText(), QStringLiteral("第 1 页，共 3 页"));
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("打印预览"));
}

// What the preview made goes with it, the view and its page renderer (a thread of its own) before
// the document they render, so that nothing is left rendering a document that is gone.
TEST(PdfPreview, TakesItsViewRendererAndDocumentWithIt)
{
    QTemporaryDir dir;
    auto* preview = new PdfPreview;
    ASSERT_TRUE(preview->load(writePdf(dir, 2)));
    const QPointer<QPdfView> view = preview->findChild<QPdfView*>();
    const QPointer<QPdfDocument> document = preview->findChild<QPdfDocument*>();
    ASSERT_TRUE(view && document);
    const QPointer<QPdfPageRenderer> renderer = view->findChild<QPdfPageRenderer*>();
    bool viewGoneFirst = false;
    QObject::connect(document, &QObject::destroyed, [&] { viewGoneFirst = view.isNull() && renderer.isNull(); });
    delete preview;
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(renderer.isNull());
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(viewGoneFirst);
}

// A file that is no PDF (an export that went wrong) is reported, not shown as an empty window.
TEST(PdfPreview, RefusesWhatIsNoPdf)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("broken.pdf"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a pdf");
    file.close();
    PdfPreview preview;
    EXPECT_FALSE(preview.load(text));
    EXPECT_FALSE(preview.load(dir.filePath(QStringLiteral("missing.pdf"))));
    PreviewHandler* quiet = setPreviewHandler(nullptr);
    EXPECT_FALSE(showPreview({text, {}})) << "nothing shown, nothing waited for";
    setPreviewHandler(quiet);
}

// The default preview waits for the user, as the caller's next step (a question whether the
// paper came out, a command enabled after printing) must come after the preview.
TEST(PdfPreview, ShowPreviewWaitsUntilTheWindowIsClosed)
{
    PreviewHandler* quiet = setPreviewHandler(nullptr); // the window itself, not the tests' stand-in
    QTemporaryDir dir;
    bool seen = false;
    QString pageText;
    closeWhenShown(seen, pageText);
    EXPECT_TRUE(showPreview({writePdf(dir, 2), QStringLiteral("当月折旧汇总表")}));
    EXPECT_TRUE(seen);
    EXPECT_EQ(pageText, QStringLiteral("第 1 页，共 2 页"));
    setPreviewHandler(quiet);
}

TEST(PdfPreview, PrintsToTheFileNamedInThePrinterDialog)
{
    QTemporaryDir dir;
    const QString source = writePdf(dir, 2);
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    testing::ScriptedDialogs dialogs;
    dialogs.choosePdfFile(target);
    PdfPreview preview;
    ASSERT_TRUE(preview.load(source));
    preview.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    QFile a(source), b(target);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

class RecordingPreview : public PreviewHandler {
public:
    bool show(const PreviewRequest& request, QWidget*) override
    {
        shown << request.pdfFile;
        return answer;
    }
    QStringList shown;
    bool answer = true;
};

TEST(PdfPreview, AHandlerTakesThePreviewsUntilItIsRemoved)
{
    RecordingPreview recorder;
    PreviewHandler* previous = setPreviewHandler(&recorder);
    recorder.answer = false;
    EXPECT_FALSE(showPreview({QStringLiteral("/nowhere.pdf"), {}}));
    EXPECT_EQ(recorder.shown, QStringList{QStringLiteral("/nowhere.pdf")});
    EXPECT_EQ(setPreviewHandler(nullptr), &recorder);
    EXPECT_FALSE(showPreview({QStringLiteral("/nowhere.pdf"), {}})) << "the window: no such file, nothing shown";
    EXPECT_EQ(recorder.shown.size(), 1);
    setPreviewHandler(previous);
}

} // namespace
} // namespace qm::ui
