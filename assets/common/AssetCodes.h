#pragma once

// The names of the codes that the asset tables store: an account's path ("kemu"), a cash-flow
// name ("cashrun_id"), and the name of a row of an item table by its ID: the categories
// (GDZClbb), the change methods (GDZCbddm), the departments and the other dimension item tables.
// Only those names reach SQL as a table: any other kind throws DbError.
//
// One AssetCodes serves one fill of a list: each kind's names are read once, in one query, the
// first time the kind is asked for.

#include <QHash>
#include <QString>
#include <QVector>

#include <utility>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetCodes {
public:
    explicit AssetCodes(db::Connection& connection) : m_connection(connection) {}

    // The trimmed name of `code` of `kind`; empty when either is blank or no row matches. Item
    // tables are looked up by the number the code begins with (0 when none).
    QString name(const QString& kind, const QString& code);
    // One name per pair of the two comma lists, joined by ",": a list with commas holds the items
    // that a comma ends; a list without one is one item. Empty when either list is blank.
    QString names(const QString& kinds, const QString& codes);

    // The code lists the asset windows choose from (the finder's values, the classification
    // tree's branches): each row's ID with its trimmed name, in the table's order.
    enum class List { Categories, Projects, IncreaseMethods };
    using Entries = QVector<std::pair<int, QString>>;
    Entries entries(List list);

    // The items of a comma list as `names` pairs them.
    static QStringList items(const QString& list);

private:
    struct Source {
        QString table; // quoted where it came from the registry
        QString key;
        QString name;
        bool byText = false;
    };
    Source source(const QString& kind);
    QString lookup(const QString& kind, const QString& code);
    friend QString GetCodeName(db::Connection&, const QString&, const QString&);
    const QHash<QString, QString>& namesOf(const QString& kind);
    static QString keyOf(const QString& code, bool byText);

    db::Connection& m_connection;
    QHash<QString, QHash<QString, QString>> m_names; // by the kind in lower case
};

// One name, read afresh.
QString GetCodeName(db::Connection& connection, const QString& kind, const QString& code);
QString GetCodeNames(db::Connection& connection, const QString& kinds, const QString& codes);

} // namespace qm::assets
