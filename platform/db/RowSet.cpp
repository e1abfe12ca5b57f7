#include "platform/db/RowSet.h"

#include "platform/db/DbError.h"

#include <cmath>

namespace qm::db {

RowSet::RowSet(QStringList fields, QVector<QVector<QVariant>> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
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
    if (row < 0 || row >= recordCount())
        throw DbError(3021, QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除。"));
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
    return ok ? d : 0.0;
}

QDateTime RowSet::toDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    for (const auto* format : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss",
                               "yyyy-MM-ddThh:mm:ss.zzz"}) {
        const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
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

int RowSet::integer(const QString& field) const
{
    return static_cast<int>(std::llround(number(field)));
}

bool RowSet::flag(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return toNumber(v) != 0.0;
}

QDate RowSet::date(const QString& field) const
{
    return dateTime(field).date();
}

QDateTime RowSet::dateTime(const QString& field) const
{
    return toDateTime(value(field));
}

} // namespace qm::db
