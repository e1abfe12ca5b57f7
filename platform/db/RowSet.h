#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qm::db {

// A client-side row set: every row is read into memory when the query runs. Fields are found by
// name ignoring letter case (PostgreSQL folds unquoted names to lower case). The typed getters
// read numbers, flags and dates alike whatever engine produced them.
class RowSet {
public:
    RowSet() = default;
    RowSet(QStringList fields, QVector<QVector<QVariant>> rows);

    int recordCount() const { return static_cast<int>(m_rows.size()); }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const QStringList& fieldNames() const { return m_fields; }
    bool hasField(const QString& name) const;
    int fieldIndex(const QString& name) const; // throws DbError for an unknown field

    // Cursor, as the windows walk a recordset: starts on the first row.
    bool eof() const { return m_pos >= recordCount(); }
    bool bof() const { return m_pos < 0 || recordCount() == 0; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = recordCount() - 1; }
    void moveNext() { ++m_pos; }
    void movePrevious() { --m_pos; }
    void moveTo(int row) { m_pos = row; }
    int position() const { return m_pos; }

    // Values of the current row.
    QVariant value(const QString& field) const { return valueAt(m_pos, fieldIndex(field)); }
    bool isNull(const QString& field) const;
    QString text(const QString& field) const;       // null reads as ""
    double number(const QString& field) const;      // null reads as 0
    int integer(const QString& field) const;        // null reads as 0
    qint64 wholeNumber(const QString& field) const; // 64 bits, exactly; null reads as 0
    bool flag(const QString& field) const;          // non-zero number
    QDate date(const QString& field) const;         // invalid when null
    QDateTime dateTime(const QString& field) const;

    QVariant valueAt(int row, int column) const;
    const QVector<QVariant>& row(int index) const { return m_rows.at(index); }

    // Converters used by the getters, shared with single-value reads.
    static QString toText(const QVariant& v);
    static double toNumber(const QVariant& v);
    static qint64 toWholeNumber(const QVariant& v);
    static QDateTime toDateTime(const QVariant& v);

private:
    QStringList m_fields;
    QHash<QString, int> m_index; // lower-case name -> column
    QVector<QVector<QVariant>> m_rows;
    int m_pos = 0;
};

} // namespace qm::db
