#include "assets/register/AccountShares.h"

namespace qm::assets {

void AccountShares::setRows(const QVector<AccountShare>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

std::optional<QString> AccountShares::add(const AccountShare& row, const QString& shareText)
{
    if (row.code.isEmpty())
        return QStringLiteral("科目代码不能为空!");
    const Share share = ShareNumber::of(shareText);
    if (!ShareNumber::inRange(share))
        return ShareNumber::kRangeMessage;
    for (const AccountShare& other : m_rows) {
        if (other.code.trimmed() == row.code.trimmed() && other.ids.trimmed() == row.ids.trimmed())
            return QStringLiteral(" 相似记录已经存在,请更正！");
    }
    AccountShare added = row;
    added.code = row.code.trimmed();
    added.share = share;
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.append(added);
    endInsertRows();
    return std::nullopt;
}

std::optional<QString> AccountShares::setShare(int row, const QString& shareText)
{
    const Share share = ShareNumber::of(shareText);
    if (!ShareNumber::inRange(share))
        return ShareNumber::kRangeMessage;
    m_rows[row].share = share;
    emit dataChanged(index(row, 2), index(row, 2));
    return std::nullopt;
}

void AccountShares::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

Share AccountShares::total() const
{
    Share sum;
    for (const AccountShare& row : m_rows)
        sum += row.share;
    return sum;
}

int AccountShares::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AccountShares::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AccountShares::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const AccountShare& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return row.code;
        case 1:
            return row.names;
        default:
            return row.share.plainText();
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == 2)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant AccountShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kHeadings[] = {"科目代码", "核算项目", "比例"};
    return section >= 0 && section < 3 ? QString::fromUtf8(kHeadings[section]) : QVariant();
}

} // namespace qm::assets
