#pragma once

// One statistical table type (a row of sldgJiChuBiaoLX) as every reader sees it: Null reads as
// false or empty, texts trimmed; the groupings come as pairs of switch and placement, the built-in
// ones first (statistical flag, report category), then the registered groupings in the registry's
// order.

#include "common/entry/DocumentNumber.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

// A grouping of a table type: whether its sheets carry it, and whether on the header (true) or on
// every row (false).
struct TableGrouping {
    QString caption;
    QString field; // the switch column and the sheets' item column: tjbz_FZ, BBLB_FZ or a Field
    bool on = false;
    bool header = false;

    QString placementColumn() const { return field + QStringLiteral("_dir"); }
};

// The layout kinds of a type's sheets.
enum class TableLayout { None = 0, Fixed = 1, Free = 2, Mixed = 3 };

struct TableTypeRecord {
    static constexpr int kSigns = 6;
    static constexpr int kCaptions = 12;
    // The caption columns: the fixed grid's BT1 BT2 BT11 BT12 BT21 BT22, then the free grid's.
    static const std::array<QString, kCaptions>& captionColumns();
    static const std::array<QString, kCaptions>& defaultCaptions();

    QString code;
    QString codeXH;
    QString name;
    QString pathName;
    int layering = 1;
    QString zjm;
    bool quantity = false;
    QString unit;
    QString bbbm; // form number
    QString gbbh; // issuing authority
    QString bzwh; // approval document number
    QDate yxDate;
    QString bbsm; // description
    int jichuBS = 0;
    bool detail = false;
    common::NumberSigns signs;
    std::array<QString, kCaptions> captions;
    QVector<TableGrouping> groupings;

    // The name, followed by the form number in brackets when there is one: 工业(B201表).
    QString displayText() const { return displayText(name, bbbm); }
    static QString displayText(const QString& name, const QString& bbbm);
    // "定长表", "不定长表", "混合表"; empty for any other kind.
    static QString layoutText(int jichuBS);

    QVector<TableGrouping> headerGroupings() const;
    QVector<TableGrouping> rowGroupings() const;
};

// The grouping pairs every type has: the two built-in ones, then one per registered grouping, all
// off.
QVector<TableGrouping> tableGroupingSlots(db::Connection& connection);

// Reads table types by code.
class TableTypeReader {
public:
    explicit TableTypeReader(db::Connection& connection);

    std::optional<TableTypeRecord> find(const QString& code);
    const QVector<TableGrouping>& groupingSlots() const { return m_slots; }

private:
    db::Connection& m_connection;
    QVector<TableGrouping> m_slots;
};

} // namespace qm::statistics
