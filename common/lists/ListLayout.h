#pragma once

#include "common/lists/StoreResult.h"
#include "schema/DimensionRegistry.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A column of a list's table that a query may name: names read from data (the list layout, the
// registry) reach SQL only as one of these.
struct ListField {
    enum Kind { Text, Number, Flag };
    QString name;
    Kind kind = Text;
};

// One column a list can show: a triple of its option table (CateListOption for the chart).
struct ListColumn {
    QString field; // the column of the list's table, in its schema spelling
    QString title; // trimmed
    int width = 0; // twips
    bool shown = false;
    bool yesNo = false;   // a flag column: shown as pictures
    QString optionColumn; // the show-flag column of CateListOption
};

// Where a list layout is kept: the one-row option table and the catalogue of the columns its show
// flags may name. A flag naming no column of the catalogue is never read as a column.
struct ListLayoutSource {
    using Catalogue = std::function<std::optional<ListField>(const QString& name, const QVector<schema::Dimension>& dimensions)>;
    QString optionTable; // written in the program, never outside text
    Catalogue columns;
    // The catalogue's registered columns are those of the statistical groupings (FZBZ), not of
    // the dimensions (FZHS).
    bool groupings = false;
};

// The layout of a list kept in the one row of its option table: consecutive triples of show flag
// (named after the column), title and width. Code, Name and Detail are always shown: the code-tree
// windows take the code from the first column and colour rows by Detail.
class ListLayout {
public:
    static const QString kNoLayout; // "样式表无记录！"

    ListLayout(db::Connection& connection, ListLayoutSource source) : m_connection(connection), m_source(std::move(source)) {}

    // Every triple in order; nullopt when the table has no row.
    std::optional<QVector<ListColumn>> load();
    // Writes the show flags the user changed: each whose tick in `shown` (by field; a field not
    // named counts as hidden) differs from its tick in `read`, the layout as the dialog loaded it.
    // A flag left as it was loaded is not written, so that another workstation's change to it
    // stands. Code, Name and Detail always on. Refused with kNoLayout when the table has no row.
    StoreResult save(const QVector<ListColumn>& read, const QMap<QString, bool>& shown);

    // The grid columns a list lays out: one per shown triple, in order; a shown triple with an
    // empty title gives its column to the next shown one. At least one column.
    static QVector<ListColumn> gridColumns(const QVector<ListColumn>& layout);
    // The columns the list selects for those grid columns, in order.
    static QStringList fields(const QVector<ListColumn>& grid);
    static bool isFixed(const QString& field);

private:
    db::Connection& m_connection;
    ListLayoutSource m_source;
};

} // namespace qm::common
