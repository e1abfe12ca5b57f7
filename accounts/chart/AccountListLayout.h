#pragma once

#include "accounts/chart/CategoryColumns.h"
#include "common/lists/StoreResult.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// One column the account list can show: a triple of CateListOption.
struct ListColumn {
    QString field;               // the Category column, in its schema spelling
    QString title;               // trimmed
    int width = 0;               // twips
    bool shown = false;
    bool yesNo = false;          // a flag column: shown as pictures
    QString optionColumn;        // the show-flag column of CateListOption
};

// Where a list layout is kept: the one-row option table and the catalogue of the columns its show
// flags may name. A flag naming no column of the catalogue is never read as a column.
struct ListLayoutSource {
    using Catalogue = std::function<std::optional<CategoryColumn>(const QString& name,
                                                                  const QVector<schema::Dimension>& dimensions)>;
    QString optionTable;   // written in the program, never outside text
    Catalogue columns;

    static ListLayoutSource chart();
};

// The layout of the account list kept in the one row of CateListOption (and of other lists alike,
// by their source): consecutive triples of
// show flag (named after the Category column), title and width. Code, Name and Detail are always
// shown: the chart takes the code from the first column and colours rows by Detail.
class AccountListLayout {
public:
    static const QString kNoLayout;     // "样式表无记录！"

    explicit AccountListLayout(db::Connection& connection, ListLayoutSource source = ListLayoutSource::chart())
        : m_connection(connection), m_source(std::move(source))
    {
    }

    // Every triple in order; nullopt when the table has no row.
    std::optional<QVector<ListColumn>> load();
    // Writes the show flags (by field; a field not named counts as hidden), Code, Name and Detail
    // always on. Refused with kNoLayout when the table has no row.
    common::StoreResult save(const QMap<QString, bool>& shown);

    // The grid columns the chart lays out: one per shown triple, in order; a shown triple with an
    // empty title gives its column to the next shown one. At least one column.
    static QVector<ListColumn> gridColumns(const QVector<ListColumn>& layout);
    // The Category columns the list selects for those grid columns, in order.
    static QStringList fields(const QVector<ListColumn>& grid);
    static bool isFixed(const QString& field);

private:
    db::Connection& m_connection;
    ListLayoutSource m_source;
};

} // namespace qm::accounts
