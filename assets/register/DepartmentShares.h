#pragma once

// The departments that share an asset's depreciation, in list order: the rows that a card save
// or a change save writes to GDZCsybm. Each host window (the card editor, the change window)
// owns its own, and the share-list dialog edits the one of the window that shows it.

#include "assets/register/ShareRows.h"

namespace qm::assets {

struct DepartmentShare {
    int id = 0; // the department's ID in BMHS_ID
    QString name;
    Share share;

    bool operator==(const DepartmentShare&) const = default;
};

class DepartmentShares : public ShareRows<DepartmentShare> {
    Q_OBJECT
public:
    using ShareRows::ShareRows;

    // The row appended, or refused with its message. The share is read for the number it begins
    // with.
    common::StoreResult add(int id, const QString& name, const QString& shareText);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

} // namespace qm::assets
