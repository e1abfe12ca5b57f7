#pragma once

#include "sumcraft/Measure.h"
#include "core/SqlCondition.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::sumcraft {

class HeldReads;

class ItemResolver;

// A built-in filter name of a family: the column it filters, its switch in the type table and
// the item table its names are resolved in.
struct BuiltInFilter {
    QString name;
    QString column;
    QString switchColumn;
    QString itemTable;
    bool accountCodes = false; // the column holds account codes (resolved by account path)
};

// What one value of a family sums, and how it is read.
struct TotalMeasure {
    QString name;
    QString column; // of the rows table (alias c), or an expression over it
    enum class Kind { Amount, Quantity, Count } kind;
};

// One family of period totals: the documents of one side (GF, XF) or the parts of statistical
// sheets (GDB, ZYB).
struct TotalsKind {
    QString master;          // header table, alias m
    QString rows;            // rows table, alias c
    QString dateColumn;      // header date
    std::optional<int> part; // rows of this gdorzy only
    QString typeTable;       // the type table with the switches: jxcPiaojuLX, sldgJiChuBiaoLX
    QString registry;        // the registry of data-defined names: FZHS, FZBZ
    QVector<BuiltInFilter> builtIns;
    QVector<TotalMeasure> measures;
    QString treeTable;  // jxcPingZhong, sldgZHiBiao
    QString treeColumn; // rows column the tree filters: PingZhong (by name), ZBID (by ID)
    bool treeByName = false;

    static const TotalsKind& purchases();
    static const TotalsKind& sales();
    static const TotalsKind& fixedSheets();
    static const TotalsKind& freeSheets();
    // The family of a period member: GF, XF, GDB, ZYB (the free sheets).
    static const TotalsKind& of(const QString& member);
};

// GF, XF, GDB and ZYB: one value of the audited (or all) documents or sheets of one type in one
// month, for one item or group of the tree ("无" = all), optionally narrowed by filter items
// placed on the header or on the rows as the type places them.
class PeriodTotals {
public:
    PeriodTotals(HeldReads& reads, ItemResolver& resolver, const TotalsKind& kind)
        : m_reads(reads), m_resolver(resolver), m_kind(kind)
    {
    }

    Measure total(qint16 Year, qint16 Month, const QString& CateCode, const QString& measure, const QString& item,
                  const QString& names, const QString& values, bool auditedOnly);

    // Tells the reads, before a message's first call, the total a period call of it asks (its
    // member and arguments as the bus carries them): the calls of a message that differ in
    // their measure and flag alone are then read by one statement.
    static void expect(HeldReads& reads, const QString& member, const QVariantList& args);
    // Reads ahead the item names of a call's filters (its name and value lists), as far as their
    // names are known, the trees below their groups counted and left to ItemResolver::readAheadPart.
    void planFiltersAhead(const QString& names, const QString& values);

private:
    core::SqlCondition treeCondition(const QString& item);
    // SumGoodsByAux and SumLedgerByFlag: the conditions of the filter names.
    core::SqlCondition filterConditions(const QString& CateCode, const QString& names, const QString& values);
    std::optional<BuiltInFilter> filterOf(const QString& name);
    // Reads ahead the item names of the filters, as far as their names are known: their trees
    // too when `read`.
    void itemsAhead(const QStringList& nameItems, const QStringList& valueItems, bool read);

    HeldReads& m_reads;
    ItemResolver& m_resolver;
    const TotalsKind& m_kind;
    QHash<QString, std::optional<BuiltInFilter>> m_filters; // by name, for the call
};

} // namespace qm::sumcraft
