#pragma once

// The lines of the view page's file list under the headings "名称", "大小", "类型" and
// "修改日期", in the order they were given until a heading is clicked: then sorted by that
// column, sizes and dates by their values, names and types by their texts with letter case
// ignored; clicking the same heading again turns the order round. Lines that compare equal keep
// their order. A new filling keeps the sort.

#include "reports/viewer/FileEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QVector>

namespace qm::reports {

class FileEntryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Size, Type, Modified, ColumnCount };
    // The key of a line's picture ("up", "excel", "other", "dir"), and its typed size or date.
    static constexpr int PictureKeyRole = Qt::UserRole;
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit FileEntryModel(QObject* parent = nullptr);

    void setEntries(const QVector<FileEntry>& entries);
    // The lines in the order shown.
    const QVector<FileEntry>& entries() const { return m_entries; }
    void sortBy(int column);
    // -1 until a heading was clicked.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_order; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void sortEntries();

    QVector<FileEntry> m_entries;
    int m_sortColumn = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QHash<QString, QIcon> m_pictures;
};

} // namespace qm::reports
