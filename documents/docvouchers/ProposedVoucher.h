#pragma once

// The proposed voucher of the document-voucher window: the source its lines came from, the
// layout of its grid and its lines with their marks. The window shows this model; the checks,
// the sort, the correction and the generation work on it, never on cell colours.

#include "core/Money.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::documents {

// The three sources, numbered as the window's option buttons.
enum class DocumentSource { Settlement = 0, Receipts = 1, Inventory = 2 };

// A dimension pair of the staged-line layout: the title of its name column and the field of its
// hidden ID column (cashrun_ID, xmhs_ID, DBck_ID or an FZHS field).
struct DimensionPair {
    QString title;
    QString field;
};

// The item a line names in one dimension; an empty name means the pair is not set.
struct PairItem {
    QString name;
    int id = 0;

    bool operator==(const PairItem&) const = default;
};

// One proposed voucher line.
struct ProposedLine {
    QString summary;
    QString code;
    QString name;
    core::Money debit;
    core::Money credit;
    core::Quantity debitQuantity;
    core::Quantity creditQuantity;
    core::Money price;
    QVector<PairItem> items; // staged layouts: one per pair
    QString cashFlowName;    // receipts layout
    int cashFlowId = 0;
    int stagedId = 0;    // staged layouts: the staged row (pz_gdpzk.ID)
    QString receipt;     // receipts layout: the receipt number
    bool marked = false; // unresolved: generation is refused while a line is marked

    bool operator==(const ProposedLine&) const = default;
};

// A grid column: title, width in twips (0 hides it) and whether it is right-aligned.
struct ProposalColumn {
    QString title;
    int width = 0;
    bool right = false;
};

class ProposedVoucher {
public:
    static constexpr int kDimBaseCol = 7;
    // Background of an unresolved line's cells (red 255, green 128, blue 128).
    static QColor markColor() { return QColor(255, 128, 128); }

    ProposedVoucher() = default;
    ProposedVoucher(DocumentSource source, QVector<DimensionPair> pairs);

    std::optional<DocumentSource> source() const { return m_source; }
    const QVector<DimensionPair>& pairs() const { return m_pairs; }
    int dimPairCount() const { return int(m_pairs.size()); }
    // The last column before the hidden line-ID column: 4 empty, 7 receipts, staged 7 + 2 pairs.
    int lastDimCol() const;
    QVector<ProposalColumn> columns() const;
    // The texts of a line's cells, one per column.
    QStringList cells(int line) const;

    const QVector<ProposedLine>& lines() const { return m_lines; }
    ProposedLine& line(int index) { return m_lines[index]; }
    void append(ProposedLine line);
    void remove(int index);
    // Reorders the lines by the text of `column`, letter case ignored, ascending; equal texts keep
    // their order.
    void sortBy(int column);
    std::optional<int> firstMarked() const;
    // Puts the account on a line and removes its mark.
    void correct(int index, const QString& code, const QString& name);

    // The totals of the lines as listed.
    core::Money debitTotal() const { return m_debitTotal; }
    core::Money creditTotal() const { return m_creditTotal; }

private:
    std::optional<DocumentSource> m_source;
    QVector<DimensionPair> m_pairs;
    QVector<ProposedLine> m_lines;
    core::Money m_debitTotal;
    core::Money m_creditTotal;
};

} // namespace qm::documents
