#pragma once

// The month's depreciation of every due card: a preview lists it, a stored run writes one history
// row per card, advances the card by one period and locks the workload it used, all in one
// write-locked transaction that reads the due cards after taking the lock.

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct DepreciatedRow {
    QString number;
    QString name;
    QString spec;
    core::Money amount;
    core::Money cost;
    core::Money accumulated;
    core::Money net;
    core::Money residual;
};

struct SkippedCard {
    QString number;
    QString reason;
};

struct DepreciationResult {
    int due = 0;                      // n: the cards found due
    std::vector<DepreciatedRow> rows; // the cards that received an amount
    std::vector<SkippedCard> log;     // the cards left alone, with the reason

    bool anyDepreciated() const { return !rows.empty(); }
    // The summary shown after a run with due cards.
    QString summary() const;
};

class DepreciationRun {
public:
    static QString noneDueMessage();
    static QString alreadyDoneReason();

    DepreciationRun(db::Connection& connection, QString user) : m_connection(connection), m_user(std::move(user)) {}

    // Told after each due card: the cards worked so far and the number due.
    using Progress = std::function<void(int worked, int due)>;

    // Nothing due: a result with `due` 0. A card without its cost, residual or accumulated value, a
    // workload row without its number, or a card another workstation moved meanwhile is refused;
    // a refusal or a failure (which throws) leaves the database as it was.
    common::StoreValue<DepreciationResult> run(const QDate& runDate, bool store, const Progress& progress = {});

private:
    db::Connection& m_connection;
    QString m_user;
};

} // namespace qm::assets
