/*
 * Presents file entries as a flat table and keeps them sorted by a chosen column. New entries and
 * column choices both pass through sortEntries inside a model reset, so views see the finished
 * order. The sort works on the entries' own values, while data() turns them into display text,
 * pictures or raw values depending on the role.
 */
#include "reports/viewer/FileEntryModel.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace qm::reports {

namespace {

// Indexed by column number in headerData, so the order must match the model's columns, with one
// heading for each number below ColumnCount.
const char16_t* const kHeadings[] = {u"名称", u"大小", u"类型", u"修改日期"};

// A workbook's picture: a green sheet with its grid.
QIcon workbookPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(16, 96, 48));
    p.setBrush(QColor(33, 140, 72));
    p.drawRect(3, 2, 26, 28);
    p.setPen(QPen(Qt::white, 1.5));
    // Rows fall at 10, 16, 22 and 28, and the columns below at 12, 19 and 26, all inside the
    // sheet.
    for (int y = 10; y < 30; y += 6)
        p.drawLine(6, y, 26, y);
    for (int x = 12; x < 28; x += 7)
        p.drawLine(x, 6, x, 27);
    return QIcon(pixmap);
}

// Orders two optional values: none first.
template <class T>
int compareOptional(const std::optional<T>& a, const std::optional<T>& b)
{
    // A missing value against a present one gives 0 - 1 = -1, and two missing ones give 0, so
    // neither is dereferenced.
    if (!a || !b)
        return int(bool(a)) - int(bool(b));
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

// Returns a negative, zero or positive number. Types compare by their shown text, so "..", whose
// text is empty, comes first in ascending order.
int compare(const FileEntry& a, const FileEntry& b, int column)
{
    switch (column) {
    case FileEntryModel::Name: return QString::compare(a.name, b.name, Qt::CaseInsensitive);
    case FileEntryModel::Size: return compareOptional(a.size, b.size);
    case FileEntryModel::Type: return QString::compare(a.typeText(), b.typeText(), Qt::CaseInsensitive);
    case FileEntryModel::Modified: return compareOptional(a.modified, b.modified);
    default: return 0;
    }
}

} // namespace

FileEntryModel::FileEntryModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The style and the pixmaps need a running QApplication, so the model cannot be created before
    // it.
    QStyle* style = QApplication::style();
    m_pictures.insert(QStringLiteral("up"), style->standardIcon(QStyle::SP_FileDialogToParent));
    m_pictures.insert(QStringLiteral("excel"), workbookPicture());
    m_pictures.insert(QStringLiteral("other"), style->standardIcon(QStyle::SP_FileIcon));
    m_pictures.insert(QStringLiteral("dir"), style->standardIcon(QStyle::SP_DirIcon));
}

void FileEntryModel::setEntries(const QVector<FileEntry>& entries)
{
    beginResetModel();
    m_entries = entries;
    sortEntries();
    endResetModel();
}

// The same column again reverses the order; another column starts ascending. Numbers outside the
// columns are ignored.
void FileEntryModel::sortBy(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    if (column == m_sortColumn) {
        m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = column;
        m_order = Qt::AscendingOrder;
    }
    // A reset drops the views' selection and persistent indexes, so a caller that wants to keep a
    // choice must restore it.
    beginResetModel();
    sortEntries();
    endResetModel();
}

void FileEntryModel::sortEntries()
{
    // A negative column means no sorting, and the entries stay in the order given.
    if (m_sortColumn < 0)
        return;
    const int sign = m_order == Qt::AscendingOrder ? 1 : -1;
    // For sizes 5 and 9 compare gives -1; descending turns it into 1, so 9 comes first. Ties keep
    // their earlier order in both directions, so sorting by name and then by type leaves the names
    // ordered within a type.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this, sign](const FileEntry& a, const FileEntry& b) { return sign * compare(a, b, m_sortColumn) < 0; });
}

int FileEntryModel::rowCount(const QModelIndex& parent) const
{
    // Table cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int FileEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileEntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const FileEntry& entry = m_entries.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Name: return entry.name;
        // Plain digits in bytes: an empty file shows "0", an unreadable size shows nothing.
        case Size: return entry.size ? QString::number(*entry.size) : QString();
        case Type: return entry.typeText();
        case Modified: return entry.modified ? QLocale::system().toString(*entry.modified, QLocale::ShortFormat) : QString();
        default: return {};
        }
    case Qt::DecorationRole: return column == Name ? QVariant(m_pictures.value(entry.pictureKey())) : QVariant();
    case Qt::TextAlignmentRole: return column == Size ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case PictureKeyRole: return entry.pictureKey();
    // Hands out size and date unformatted; the other columns and missing values give an invalid
    // QVariant.
    case ValueRole:
        if (column == Size && entry.size)
            return *entry.size;
        if (column == Modified && entry.modified)
            return *entry.modified;
        return {};
    default: return {};
    }
}

QVariant FileEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(kHeadings[section]);
    if (role == Qt::TextAlignmentRole && section == Size)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace qm::reports
