#pragma once

#include "core/SqlCondition.h"

#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

class ItemResolver;

// The dimension filter of the account functions: for each recognised dimension name of the list,
// its item column and the IDs of the named item's leaves. Voucher lines are filtered in SQL by
// their item columns; opening rows by the item at the dimension's exact position in their
// field list (fzType) and ID list (IDNumber).
class AuxFilter {
public:
    // Built-in names map to their columns, others to the Field of their FZHS row; unresolved and
    // empty names are skipped, keeping the pairing by position.
    static AuxFilter build(ItemResolver& resolver, const QString& names, const QString& values);
    // Reads ahead what building the filters of these lists (names, values) resolves: the
    // dimension names at once, then each dimension's item names at once; the trees below their
    // groups are left to ItemResolver::readAheadPart.
    struct Lists {
        QString names;
        QString values;
    };
    static void readAhead(ItemResolver& resolver, const QVector<Lists>& lists);

    bool isEmpty() const { return m_terms.isEmpty(); }
    // The condition on voucher lines of table alias `lines`; fails when no name was recognised.
    core::SqlCondition voucherCondition(db::Connection& connection, const QString& lines) const;
    // Whether an opening row of a dimension combination passes; fails when no name was
    // recognised. "Default" rows never pass.
    bool matchesOpening(const QString& fzType, const QString& idNumber) const;

    // One recognised dimension: its item column and the IDs that pass, and the same as a set
    // when each is a whole number.
    struct Term {
        QString column;
        QVariantList ids;
        std::shared_ptr<const QSet<qint64>> idSet;
    };
    const QVector<Term>& terms() const { return m_terms; }

private:
    QVector<Term> m_terms;
};

} // namespace qm::sumcraft
