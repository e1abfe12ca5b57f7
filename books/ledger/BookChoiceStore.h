#pragma once

// What the book windows offer to choose from: account types, paper classes, the first-level
// accounts of a code, and the dimensions an account or a range of accounts keeps.

#include "books/ledger/LedgerQuery.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

// An entry of a list box: its ID and trimmed name.
struct NamedChoice {
    int id = 0;
    QString name;
};

// A first-level account as the account row lists it.
struct FirstLevelAccount {
    QString code;
    QString name;
    QString text() const { return code + u' ' + name; }
};

class BookChoiceStore {
public:
    explicit BookChoiceStore(db::Connection& connection) : m_connection(connection) {}

    // IDCateType, by ID.
    QVector<NamedChoice> accountTypes();
    // IDPaperClass, as stored.
    QVector<NamedChoice> paperClasses();
    // The first-level accounts whose code begins with `code`, by CodeXH; trimmed.
    QVector<FirstLevelAccount> firstLevelAccounts(const QString& code);
    // The dimensions the detail account `code` keeps: 项目核算, 仓库核算, then the registered
    // ones; none while no dimension is registered. No list when `code` is no detail account.
    std::optional<QVector<ChosenDimension>> detailAccountDimensions(const QString& code);
    // The dimensions some detail account of the code range keeps, in the same order; none while
    // no dimension is registered.
    QVector<ChosenDimension> rangeDimensions(const QString& first, const QString& last);

private:
    QVector<NamedChoice> choices(const QString& sql);

    db::Connection& m_connection;
};

} // namespace qm::books
