#pragma once

#include "vouchers/autovouchers/AutoVoucherStore.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qm::vouchers {

// What the line editor holds when it saves a line.
struct AutoLineEntry {
    int row = 0;
    QString summary;
    QString code; // the account, or the code prefix of an expansion
    bool debit = true;
    QString money;
    bool quantityLine = false;
    QString quantity;
    QString price;
    bool combine = false; // items combined when the definition runs ("*" after the code)
    // The dimension rows of the editor by key (XMHS_ID, DBCK_ID, a registry field): the chosen
    // item's ID, 0 for none chosen.
    QVariantMap items;
    // The names the editor shows beside them, by the same keys.
    QMap<QString, QString> itemNames;
};

// Saves the line editor's line into a definition: one line, or one line for each leaf account of
// an account (its expansion), each with the account's code in its formulas' account arguments and
// the leaf's dimensions in place of ",*". An expansion is written whole or not at all.
class AutoLineWriter {
public:
    static constexpr int kMaxExpandedLines = 10000;

    // Written, or refused with its message; a refused write (the line taken, gone or changed
    // meanwhile, or the definition or an item it fixes deleted meanwhile) closes the editor after
    // its message.
    struct Result {
        common::StoreResult result;
        bool closes = false;

        explicit operator bool() const { return result.ok; }
    };

    AutoLineWriter(db::Connection& connection, AutoVoucherKind kind, const QString& number)
        : m_connection(connection), m_store(connection, kind), m_number(number)
    {
    }

    // Adds the entry (no `read`), expanded when asked, or writes it over the line the window read
    // as `read`.
    Result save(const AutoLineEntry& entry, const std::optional<AutoVoucherLine>& read, bool expand);

    // The dimension names of an account and as many "<*>" values, as two quoted arguments; empty
    // for an account without dimensions.
    QString combinationArgument(const QString& code);

private:
    Result expansion(const AutoLineEntry& entry);
    Result single(const AutoLineEntry& entry, const std::optional<AutoVoucherLine>& read);

    db::Connection& m_connection;
    AutoVoucherStore m_store;
    QString m_number;
};

} // namespace qm::vouchers
