#pragma once

// What the picker of statistical table types and indicators reads, each list in one query: the
// types that lead to a detail type, the indicator rows of a type's template, and the indicators
// that lead to a detail indicator. A node is kept only when a detail node's code begins with its
// code; the prefix test runs in memory over the detail codes, sorted once.

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

struct StatisticalPickerNode {
    QString key;       // "K" and the type's code, the template row's ID or the indicator's ID
    QString parentKey; // "K0" for the top; empty for the template rows, which have no root
    QString text;
    QString tag; // the layout kind of a type; the indicator code of a row or an indicator
    bool detail = false;
};

class StatisticalPickerSource {
public:
    explicit StatisticalPickerSource(db::Connection& connection) : m_connection(connection) {}

    // Tree "1": the table types in CodeXH order, with their display texts.
    QVector<StatisticalPickerNode> tableTypes();
    // Tree "2": the template rows of `typeCode` that name an indicator, by indicator code; one
    // node per row, so an indicator on two rows shows twice.
    QVector<StatisticalPickerNode> templateIndicators(const QString& typeCode);
    // Tree "3": the indicators in ID order.
    QVector<StatisticalPickerNode> indicators();

    // Whether one of the sorted `detailCodes` begins with `code`.
    static bool leadsToDetail(const QStringList& detailCodes, const QString& code);

private:
    db::Connection& m_connection;
};

} // namespace qm::common
