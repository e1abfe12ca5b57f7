#pragma once

#include "statistics/indicators/IndicatorRow.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

class SheetPickers;

// Where a name typed into a sheet row is looked up: the live indicators and flags whose name or
// mnemonic contains it, and the user's choice among several.
class IndicatorLookup {
public:
    virtual ~IndicatorLookup() = default;
    virtual QVector<IndicatorRow> matches(const QString& typed) = 0;
    // The indicator picker on the same entries; nothing when it was closed.
    virtual std::optional<IndicatorRow> choose(const QString& typed) = 0;

protected:
    IndicatorLookup() = default;
    IndicatorLookup(const IndicatorLookup&) = default;
    IndicatorLookup& operator=(const IndicatorLookup&) = default;
};

// The lookup of a sheet control: the live entries through the indicator store, the choice through
// the control's pickers.
class StoreIndicatorLookup final : public IndicatorLookup {
public:
    StoreIndicatorLookup(db::Connection& connection, SheetPickers& pickers) : m_connection(connection), m_pickers(pickers) {}
    QVector<IndicatorRow> matches(const QString& typed) override;
    std::optional<IndicatorRow> choose(const QString& typed) override;

private:
    db::Connection& m_connection;
    SheetPickers& m_pickers;
};

// The lookup of one paste: the live entries are read once, at the first name, and every pasted
// name is matched among them as the store's filter would. A paste asks no picker.
class PasteIndicatorLookup final : public IndicatorLookup {
public:
    explicit PasteIndicatorLookup(db::Connection& connection) : m_connection(connection) {}
    QVector<IndicatorRow> matches(const QString& typed) override;
    std::optional<IndicatorRow> choose(const QString&) override { return std::nullopt; }

private:
    db::Connection& m_connection;
    std::optional<QVector<IndicatorRow>> m_live;
};

} // namespace qm::statistics
