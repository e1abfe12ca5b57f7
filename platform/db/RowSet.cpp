/*
 * Holds a query's answer in memory and converts its values to the types callers ask for. The
 * accessors by field name fetch the value and hand it to the static conversions, which also serve
 * values from elsewhere. The conversions do not throw on a Null or on unreadable content but give
 * an empty or zero result; a wrong field name or row position does throw.
 */
#include "platform/db/RowSet.h"

#include "platform/db/DbError.h"

#include <cmath>
#include <optional>

namespace qm::db {

// Running backwards lets the first of two equal names overwrite the later one in the index: for
// "ID, Name, id" the key "id" ends at 0.
RowSet::RowSet(QStringList fields, QVector<QVector<QVariant>> rows) : m_fields(std::move(fields)), m_rows(std::move(rows))
{
    // Of two equal names the first wins, as recordsets always did.
    for (int i = m_fields.size() - 1; i >= 0; --i)
        m_index[m_fields.at(i).toLower()] = i;
}

bool RowSet::hasField(const QString& name) const
{
    return m_index.contains(name.toLower());
}

int RowSet::fieldIndex(const QString& name) const
{
    const auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd())
        throw DbError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。") + name);
    return *it;
}

QVariant RowSet::valueAt(int row, int column) const
{
    // Also guards an empty set, where row 0 is already out of range.
    if (row < 0 || row >= recordCount())
        throw DbError(DbError::kNoCurrentRecord, QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除。"));
    return m_rows.at(row).at(column);
}

bool RowSet::isNull(const QString& field) const
{
    return value(field).isNull();
}

QString RowSet::toText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Milliseconds are dropped here, so the text is for showing and not for comparing exact times.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

double RowSet::toNumber(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is no number counts as 0, the same as a Null.
    return ok ? d : 0.0;
}

qint64 RowSet::toWholeNumber(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    // Tried before the double, which holds whole numbers exactly only up to 2^53; a larger key
    // would otherwise lose its last digits.
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // A whole number a driver handed over as a double or as text with a point (an exact sum).
    const double d = v.toDouble(&ok);
    // The text "12.00" fails as an integer, reads as 12.0 and gives 12. Halves round away from
    // zero: "2.5" gives 3.
    return ok ? std::llround(d) : 0;
}

namespace {

// "yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss" and "yyyy-MM-dd hh:mm:ss.zzz" (or with "T"), as SQLite
// stores timestamps, read without the cost of a format parse; anything else is left to the formats.
std::optional<QDateTime> plainDateTime(const QString& s)
{
    auto number = [&s](int from, int length, bool& ok) { return QStringView(s).mid(from, length).toInt(&ok); };
    // The length is tested first, since the characters at 4 and 7 are read next.
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return std::nullopt;
    // One flag a part, from year to milliseconds, so a part that is no number is not taken for a
    // 0.
    bool ok[7] = {};
    const QDate date(number(0, 4, ok[0]), number(5, 2, ok[1]), number(8, 2, ok[2]));
    if (!ok[0] || !ok[1] || !ok[2] || !date.isValid())
        return std::nullopt;
    // startOfDay() rather than 00:00, which some time zones skip on the day their clocks change.
    if (s.size() == 10)
        return date.startOfDay();
    // 19 characters end with the seconds; 23 add a point and three digits.
    if ((s.size() != 19 && s.size() != 23) || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':' || s.at(16) != u':'
        || (s.size() == 23 && s.at(19) != u'.'))
        return std::nullopt;
    // Without milliseconds the flag is set by hand, so that the test below passes.
    const int ms = s.size() == 23 ? number(20, 3, ok[6]) : (ok[6] = true, 0);
    const QTime time(number(11, 2, ok[3]), number(14, 2, ok[4]), number(17, 2, ok[5]), ms);
    if (!ok[3] || !ok[4] || !ok[5] || !ok[6] || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace

QDateTime RowSet::toDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    if (const std::optional<QDateTime> plain = plainDateTime(s))
        return *plain;
    for (const auto* format :
         {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-ddThh:mm:ss.zzz"}) {
        QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    // Last resort: a readable date with an unreadable time keeps the date. "2024-03-05 7:30" fits
    // no format above and gives the start of 5 March; "2024-02-30" gives a null result.
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.startOfDay() : QDateTime();
}

QString RowSet::text(const QString& field) const
{
    return toText(value(field));
}

double RowSet::number(const QString& field) const
{
    return toNumber(value(field));
}

qint64 RowSet::wholeNumber(const QString& field) const
{
    return toWholeNumber(value(field));
}

int RowSet::integer(const QString& field) const
{
    // Rounds instead of cutting off: 2.7 gives 3, and -2.5 gives -3.
    return static_cast<int>(std::llround(number(field)));
}

bool RowSet::flag(const QString& field) const
{
    const QVariant v = value(field);
    // A value that is not a bool counts as true when it is a number other than 0, so Null gives
    // false.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return toNumber(v) != 0.0;
}

QDate RowSet::date(const QString& field) const
{
    // A Null field gives a null date, which callers can test with isValid().
    return dateTime(field).date();
}

QDateTime RowSet::dateTime(const QString& field) const
{
    return toDateTime(value(field));
}

} // namespace qm::db
