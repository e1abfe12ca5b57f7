/*
 * Checks and appends the account rows of a share list and presents them as a flat table of three
 * columns. Storage, totals and the share cell come from the ShareRows base.
 */
#include "assets/register/AccountShares.h"

namespace qm::assets {

common::StoreResult AccountShares::add(const AccountShare& row, const QString& shareText)
{
    if (row.code.isEmpty())
        return common::StoreResult::refused(QStringLiteral("科目代码不能为空!"));
    const std::optional<Share> share = shareOf(shareText);
    if (!share)
        return common::StoreResult::refused(ShareNumber::kRangeMessage);
    // Account and items are compared together, trimmed: one account may appear twice with items
    // "3," and "4,", but a second "3," is refused.
    for (const AccountShare& other : m_rows) {
        if (other.code.trimmed() == row.code.trimmed() && other.ids.trimmed() == row.ids.trimmed())
            return common::StoreResult::refused(QStringLiteral(" 相似记录已经存在,请更正！"));
    }
    // The share parsed from the text replaces whatever row.share held.
    AccountShare added = row;
    added.code = row.code.trimmed();
    added.share = *share;
    append(added);
    return common::StoreResult::done();
}

int AccountShares::columnCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has no columns.
    return parent.isValid() ? 0 : 3;
}

QVariant AccountShares::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const AccountShare& row = m_rows.at(index.row());
    // Handled before the role test because shareCell() receives the role and decides for itself.
    if (index.column() == 2)
        return shareCell(row, role);
    if (role != Qt::DisplayRole)
        return {};
    return index.column() == 0 ? row.code : row.names;
}

QVariant AccountShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kHeadings[] = {"科目代码", "核算项目", "比例"};
    return section >= 0 && section < 3 ? QString::fromUtf8(kHeadings[section]) : QVariant();
}

} // namespace qm::assets
