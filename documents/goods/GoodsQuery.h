#pragma once

// The goods a document line may take: live single goods of a bill class, optionally matching a
// typed text, below a group of the catalogue. The condition is a typed value; every part of it
// is bound, and typed text is matched as text (its wildcards escaped), letter case ignored.

#include "core/SqlCondition.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

struct GoodsCondition {
    QVector<int> billClasses; // goods whose DanjuLX list holds one of them; none: any good
    QString text;             // found in the name, the bar code or the mnemonic; empty: any good
};

class GoodsQuery {
public:
    // The columns of the goods picker's grid, in its order; "kc" last.
    static const QStringList& columns();

    static core::SqlCondition condition(const GoodsCondition& c);
    // Live single goods meeting `c`, below the group with code `groupCode` (empty: all), by name.
    static db::RowSet goods(db::Connection& connection, const GoodsCondition& c, const QString& groupCode = {});

    // The same goods as the goods picker shows them: its twelve cells a row, numbers in plain
    // form, the stock flag as "True" or "False".
    static QVector<QStringList> pickerRows(db::Connection& connection, const GoodsCondition& c, const QString& groupCode = {});

private:
    static QString containing(const QString& text);
};

} // namespace qm::documents
