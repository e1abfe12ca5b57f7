#pragma once

// The expense accounts that carry an asset's depreciation, each with its dimension items and its
// share, in list order: the rows that a card save or a change save writes to GDZChskm. Each host
// window owns its own, as with the departments.

#include "assets/register/ShareNumber.h"

#include <QAbstractTableModel>
#include <QVector>

#include <optional>

namespace qm::assets {

struct AccountShare {
    QString code;    // the expense account
    QString kinds;   // its dimension fields, each followed by ","
    QString ids;     // the chosen item of each, each followed by ","
    QString names;   // the items' names, for the eye
    Share share;

    bool operator==(const AccountShare&) const = default;
};

class AccountShares : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QVector<AccountShare>& rows() const { return m_rows; }
    void setRows(const QVector<AccountShare>& rows);
    void clear() { setRows({}); }

    // The message that refuses the row, or none when it was appended. A row is the same as
    // another when both name the same account and the same items.
    std::optional<QString> add(const AccountShare& row, const QString& shareText);
    std::optional<QString> setShare(int row, const QString& shareText);
    void remove(int row);

    Share total() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<AccountShare> m_rows;
};

} // namespace qm::assets
