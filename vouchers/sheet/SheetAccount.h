#pragma once

#include "schema/DimensionRegistry.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// An account as a voucher line takes it: its names and the switches that decide what the line
// must carry.
struct SheetAccount {
    QString code;
    QString name;     // trimmed
    QString pathName; // trimmed
    QString unit;     // as stored
    bool detail = false;
    bool wldw = false;
    bool quantity = false;
    bool yhrjz = false;
    bool hpgl = false;
    bool jffs = false;
    bool dffs = false;
    bool xmhs = false;
    bool ckgl = false;
    bool cashrun = false;
    QSet<QString> dimensions; // fields of the dimensions whose switch is set

    // 0 either side, 1 debit only, 2 credit only (credit wins when both switches are set).
    int onlySide() const { return dffs ? 2 : jffs ? 1 : 0; }
};

// Reads accounts from Category with the switches of the given dimensions.
class SheetAccountReader {
public:
    SheetAccountReader(db::Connection& connection, const QVector<schema::Dimension>& dimensions);

    std::optional<SheetAccount> find(const QString& code);

private:
    db::Connection& m_connection;
    QVector<schema::Dimension> m_dimensions;
    QString m_select;
};

} // namespace qm::vouchers
