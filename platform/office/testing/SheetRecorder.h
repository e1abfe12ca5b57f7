#pragma once

#include <QStringList>

namespace qm::testing {

// Keeps every sheet the office prints, previews or exports while it lives, as CSV (sheetCsv):
// one entry per page put out, in order. Compared with a reference file (matchesReference), a
// change anywhere on a printed page shows as a diff.
class SheetRecorder {
public:
    SheetRecorder();
    ~SheetRecorder();
    SheetRecorder(const SheetRecorder&) = delete;
    SheetRecorder& operator=(const SheetRecorder&) = delete;

    const QStringList& pages() const { return m_pages; }
    // Every page, an empty line between two.
    QString csv() const { return m_pages.join(u'\n'); }

private:
    QStringList m_pages;
};

} // namespace qm::testing
