#pragma once

#include "platform/ui/PdfPreview.h"

namespace qm::testing {

// Takes every print preview that no test catches (PrintCapture reads them) and shows nothing, so
// that a test that previews on its way never waits on a preview window; restores the previous
// handler when it goes.
class QuietPreviews final : public ui::PreviewHandler {
public:
    QuietPreviews() : m_previous(ui::setPreviewHandler(this)) {}
    ~QuietPreviews() override { ui::setPreviewHandler(m_previous); }
    QuietPreviews(const QuietPreviews&) = delete;
    QuietPreviews& operator=(const QuietPreviews&) = delete;

    bool show(const ui::PreviewRequest&, QWidget*) override { return true; }

private:
    ui::PreviewHandler* m_previous;
};

} // namespace qm::testing
