#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace qm::closing {

// One item of a dimension's item table.
struct DimensionItem {
    int id = 0;
    std::optional<int> parent;
    QString name;
    bool hasChildren = false;
};

// The codes of the items in a restriction list: two halves of w digits, w being three or the
// digits of the table's largest ID when that is wider, so that no two items share a code. An item
// that heads a group (it has children or no parent) and every project is its own ID followed by
// zeros; any other item is its parent's ID followed by its own. Below ID 1000 these are the
// six-digit codes lists have always held.
class ItemCodes {
public:
    explicit ItemCodes(int largestId);

    int width() const { return m_width; }
    QString code(const DimensionItem& item, bool project) const;
    // The entry of the item list: code, tab, two blanks for a member of a group, the name.
    QString entry(const DimensionItem& item, bool project) const;

    // The item a code names: its second half, or its first when the second is zero. Codes of any
    // even width are read, so lists saved before the table grew keep their items.
    static std::optional<int> itemOf(const QString& code);
    // The items of a stored list ("code,code,"); the text after the last comma is not a code.
    static QVector<int> itemsOf(const QString& list);
    // The items of a stored list as a grid cell keeps them (QVector<int>).
    static QVariant keptItems(const QString& list);

private:
    QString half(std::optional<int> id) const;

    int m_width;
};

} // namespace qm::closing
