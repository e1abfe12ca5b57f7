#pragma once

#include "common/lists/StoreResult.h"
#include "accounts/partners/PartnerRegister.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
class DbError;
} // namespace qm::db

namespace qm::accounts {

class CustomerDataComponent;

// A row of InCostmer: where the outside source keeps the partners of one type.
struct PartnerType {
    QString userLB;
    QString table;
    QString codeField;
    QString nameField;

    bool operator==(const PartnerType&) const = default;
};

// A partner of the outside source.
struct OutsidePartner {
    QString code;
    QString name;
};

// The partner-type table InCostmer, keyed by UserLB.
class PartnerTypes {
public:
    explicit PartnerTypes(db::Connection& connection) : m_connection(connection) {}

    QVector<PartnerType> all(); // by UserLB
    std::optional<PartnerType> find(const QString& userLB);
    // A row of empty texts, filled in by editing it; a second one is a duplicate row.
    void addEmpty();
    // Deletes the type the grid showed as `shown` (its row, texts trimmed); refused, nothing
    // deleted, when it went or no longer is the one shown.
    common::StoreResult remove(const PartnerType& shown);
    // Writes `type` over the row `read` (as find() answered it when the edit began) while that row
    // still holds what was read; refused, writing nothing, when it went or another user changed it.
    common::StoreResult save(const PartnerType& read, const PartnerType& type);

    // The outside rows of a type through the component: codes trimmed and in upper case, names
    // trimmed. Nothing when the component gives nothing.
    std::optional<QVector<OutsidePartner>> read(CustomerDataComponent& component, const QString& userLB);

private:
    db::Connection& m_connection;
};

// Whether a database failure is a refused duplicate row.
bool isDuplicateRow(const db::DbError& error);

// One run of the import into the partner register, with its log. The run stops at the first name
// the register has, at the first row without a name, and at the first row the register refuses
// (the rows before stay imported and the log says where it stopped). A row the database fails on
// is reported and left out, and the run goes on with the next row.
class PartnerImportRun {
public:
    enum class Outcome { Imported, NameExists, NoName, Refused, Failed };

    PartnerImportRun(db::Connection& connection, const QString& firstName);

    Outcome importRow(const OutsidePartner& row);
    bool ended() const { return m_ended; }
    int count() const { return m_count; }
    const QString& log() const { return m_log; }
    // The partner the last import added, and the message of a refusal or failure.
    const Partner& imported() const { return m_imported; }
    const QString& message() const { return m_message; }

private:
    void stop(const QString& line);
    void writeLog(const QString& ending = {});

    db::Connection& m_connection;
    QString m_firstLine;
    QString m_log;
    QString m_message;
    QStringList m_failed; // a log line for each row the database failed on
    Partner m_imported;
    int m_count = 0;
    bool m_ended = false;
};

} // namespace qm::accounts
