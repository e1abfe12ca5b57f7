#pragma once

#include "common/lists/StoreResult.h"
#include "core/SignInContext.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::formula {
class FormulaContext;
} // namespace qm::formula

namespace qm::vouchers {

// A definition line as the run works on it: one per stored line, or one per combination of a
// marked line's items, numbered from 1 in that order.
struct ExpandedLine {
    int position = 0;
    QString summary;
    QString code;
    QString side;
    QString money;
    bool isQuantity = false;
    QString quantity;
    QString price;
    QVariantMap items; // by field: XMHS_ID, DBck_ID, each registered dimension
};

// Turns one automatic-voucher definition into a voucher of the working month: expands its
// marked lines, evaluates every formula with the formula engine against Sumcraft, checks the
// lines and the period, and writes the voucher through the voucher writer.
class AutoVoucherEngine {
public:
    static constexpr int kMaxLines = 10000;

    struct Outcome {
        bool written = false;
        QString message; // shown whatever the outcome
        QDate date;      // the voucher's date: the one asked for, or the one it adopted
        int cerID = 0;
    };

    // The definitions one engine creates one after another form a run: they share one Sumcraft
    // object and its held reads, each seeing the vouchers written before it.
    AutoVoucherEngine(db::Connection& connection, AutoVoucherKind kind);
    ~AutoVoucherEngine();
    AutoVoucherEngine(const AutoVoucherEngine&) = delete;
    AutoVoucherEngine& operator=(const AutoVoucherEngine&) = delete;

    // `includeUnposted`: the formulas count unposted vouchers too. The account set's connection
    // string reaches Sumcraft; empty means the signed-in set's.
    Outcome create(const QString& number, const QDate& date, bool includeUnposted, const QString& connectionString = {});

    // The expanded lines of a definition; refused when they cannot be made.
    common::StoreValue<QVector<ExpandedLine>> expanded(const QString& number);

private:
    Outcome run(const QString& number, const QDate& date, bool includeUnposted, const QString& connectionString);

    // The run's context, made anew when a definition asks for another date, posting choice or set.
    formula::FormulaContext& contextFor(const QDate& date, bool includeUnposted, const QString& connectionString);

    db::Connection& m_connection;
    AutoVoucherKind m_kind;
    std::unique_ptr<formula::FormulaContext> m_context;
};

} // namespace qm::vouchers
