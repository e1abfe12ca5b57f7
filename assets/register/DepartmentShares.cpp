/*
 * Guards and displays the department rows of one asset. add checks the name, then the share, then
 * duplicates, and the first check that fails decides the message; the list changes only after all
 * three pass. The model functions show each row as a name and a share cell.
 */
#include "assets/register/DepartmentShares.h"

namespace qm::assets {

common::StoreResult DepartmentShares::add(int id, const QString& name, const QString& shareText)
{
    if (name.isEmpty())
        return common::StoreResult::refused(QStringLiteral("部门不能为空!"));
    const std::optional<Share> share = shareOf(shareText);
    if (!share)
        return common::StoreResult::refused(ShareNumber::kRangeMessage);
    // Either the same id or the same name makes a duplicate. Names are compared without outer
    // blanks, so "A " is refused beside "A".
    for (const DepartmentShare& row : m_rows) {
        if (row.id == id || row.name.trimmed() == name.trimmed())
            return common::StoreResult::refused(name + QStringLiteral(" 部门已经存在！"));
    }
    append({id, name, *share});
    return common::StoreResult::done();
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
    if (index.column() == 1)
        return shareCell(row, role);
    return role == Qt::DisplayRole ? QVariant(row.name) : QVariant();
}

QVariant DepartmentShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("部门") : QStringLiteral("比例");
}

} // namespace qm::assets
