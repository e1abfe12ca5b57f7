#pragma once

// What the department and the account share lists have alike: rows each with a share, the share
// in the last column, a share typed as text checked against its range, and the total.

#include "assets/register/ShareNumber.h"
#include "common/lists/StoreResult.h"

#include <QAbstractTableModel>
#include <QVector>

#include <optional>

namespace qm::assets {

template <class Row>
class ShareRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QVector<Row>& rows() const { return m_rows; }
    void setRows(const QVector<Row>& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    void clear() { setRows({}); }

    // The share of row `row` replaced, the rest of the row kept; refused outside its range.
    common::StoreResult setShare(int row, const QString& shareText)
    {
        const Share share = ShareNumber::of(shareText);
        if (!ShareNumber::inRange(share))
            return common::StoreResult::refused(ShareNumber::kRangeMessage);
        m_rows[row].share = share;
        const int column = columnCount() - 1;
        emit dataChanged(index(row, column), index(row, column));
        return common::StoreResult::done();
    }

    void remove(int row)
    {
        if (row < 0 || row >= rowCount())
            return;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }

    Share total() const
    {
        Share sum;
        for (const Row& row : m_rows)
            sum += row.share;
        return sum;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(m_rows.size()); }

protected:
    // The share a row is added with; none when out of range (ShareNumber::kRangeMessage says why).
    static std::optional<Share> shareOf(const QString& shareText)
    {
        const Share share = ShareNumber::of(shareText);
        return ShareNumber::inRange(share) ? std::optional<Share>(share) : std::nullopt;
    }

    void append(const Row& row)
    {
        beginInsertRows({}, rowCount(), rowCount());
        m_rows.append(row);
        endInsertRows();
    }

    QVariant shareCell(const Row& row, int role) const
    {
        if (role == Qt::DisplayRole)
            return row.share.plainText();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVector<Row> m_rows;
};

} // namespace qm::assets
