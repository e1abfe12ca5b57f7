#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::common {

// A column of a list picker: its title and its width as a share of the grid's width less a
// margin, in twips.
struct PickerColumn {
    enum Align { Default, Left, Center };
    QString title;
    double share = 0;
    int margin = 0;
    Align align = Left;

    int width(int gridWidth) const; // whole twips
};

// What a list picker shows: its columns and one row of cell texts per entry.
struct PickerList {
    QVector<PickerColumn> columns;
    QVector<QStringList> rows;
    // The ID each row's first column shows, where the list is one of IDs; the grid keeps it.
    QVector<int> ids;
    int titleHeight = 0; // twips; 0 keeps the grid's own

    QVector<int> widths(int gridWidth) const;
};

} // namespace qm::common
