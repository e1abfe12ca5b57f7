#pragma once

// One bill type (a row of jxcPiaojuLX) as every reader sees it: Null reads as false or empty, the
// dimensions come as pairs of switch and placement, the built-in ones first, then the registered
// dimensions in the registry's order.

#include "core/DocumentPrintSource.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// A dimension of a bill type: whether its documents carry it, and whether on the header (true)
// or on every line (false).
struct BillTypeDimension {
    QString caption;
    QString tag;          // the item table ("DBck_ID") or the built-in key ("wldw", "yhkm", "xmhs"), or a Field
    QString switchColumn; // CKGL, WLDW, YHkm, xmhs or the Field
    QString placementColumn;
    bool on = false;
    bool header = false;
};

struct BillTypeRecord {
    static constexpr int kSigns = 6;
    static constexpr int kClasses = 5;

    QString code;
    QString codeXH;
    QString name;
    QString pathName;
    int layering = 1;
    QString zjm;
    bool detail = false;
    int type = 0; // the class, 1 to 5
    QString typeName;
    std::array<QString, kSigns> signs; // BHSign1 to BHSign6: prefix and five segments
    bool quantity = false;
    QString unit;
    bool ypjs = false;
    bool ddlr = false;
    QString ddCode;
    QString ddName;
    QVector<BillTypeDimension> dimensions;

    // Sales bills and receipts are kept on the sales side, the other classes on the purchase side.
    core::DocumentSide side() const { return sideOfClass(type); }
    static core::DocumentSide sideOfClass(int classId);
    // "应收", "应付", "收款", "付款", "其他"; empty outside 1 to 5.
    static QString className(int classId);
    // The master table of a side's documents.
    static QString masterTable(core::DocumentSide side);
    static QString lineTable(core::DocumentSide side);
};

// The dimension pairs every bill type has: the four built-in ones, then one per registered
// dimension, all off.
QVector<BillTypeDimension> billTypeDimensionSlots(db::Connection& connection);

// Reads bill types by code.
class BillTypeReader {
public:
    explicit BillTypeReader(db::Connection& connection);

    std::optional<BillTypeRecord> find(const QString& code);
    // The bill type's row as stored, Null kept; no row when there is no such type.
    db::RowSet row(const QString& code);
    const QVector<BillTypeDimension>& dimensionSlots() const { return m_slots; }

private:
    db::Connection& m_connection;
    QVector<BillTypeDimension> m_slots;
};

} // namespace qm::documents
