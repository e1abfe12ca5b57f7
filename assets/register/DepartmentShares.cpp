#include "assets/register/DepartmentShares.h"

namespace qm::assets {

void DepartmentShares::setRows(const QVector<DepartmentShare>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

std::optional<QString> DepartmentShares::add(int id, const QString& name, const QString& shareText)
{
    if (name.isEmpty())
        return QStringLiteral("部门不能为空!");
    const Share share = ShareNumber::of(shareText);
    if (!ShareNumber::inRange(share))
        return ShareNumber::kRangeMessage;
    for (const DepartmentShare& row : m_rows) {
        if (row.id == id || row.name.trimmed() == name.trimmed())
            return name + QStringLiteral(" 部门已经存在！");
    }
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.append({id, name, share});
    endInsertRows();
    return std::nullopt;
}

std::optional<QString> DepartmentShares::setShare(int row, const QString& shareText)
{
    const Share share = ShareNumber::of(shareText);
    if (!ShareNumber::inRange(share))
        return ShareNumber::kRangeMessage;
    m_rows[row].share = share;
    emit dataChanged(index(row, 1), index(row, 1));
    return std::nullopt;
}

void DepartmentShares::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

Share DepartmentShares::total() const
{
    Share sum;
    for (const DepartmentShare& row : m_rows)
        sum += row.share;
    return sum;
}

int DepartmentShares::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DepartmentShares::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant DepartmentShares::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DepartmentShare& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? row.name : row.share.plainText();
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DepartmentShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("部门") : QStringLiteral("比例");
}

} // namespace qm::assets
