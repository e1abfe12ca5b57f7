#pragma once

#include "core/GridCells.h"
#include "core/Money.h"
#include "documents/control/DocumentKind.h"
#include "documents/control/LineGoods.h"

#include <QString>
#include <QVector>

#include <array>

namespace qm::documents {

// A line dimension slot of a document line (slots count from 1; entry 0 is never used).
struct LineDimension {
    bool on = false;
    QString field; // the item table and document column (FZHS.Field)
    QString name;  // its name (FZHS.Name)
    int id = 0;    // the item chosen, 0 for none
    QString item;  // its name
};

// One line of a settlement document; line 0 of a document's lines is the template row, which
// holds what the template puts on each line.
struct DocumentLine : LineGoods {
    QString BZ_pingzhong; // the catalogue's name; empty when the goods is not in the catalogue
    QString BZ_txm;
    QString BZ_zjm;
    bool PZKC = false;
    int PZCKID = 0;
    QString PZCKMC;
    bool PZwldw = false;
    int pzwldw_ID = 0;
    QString pzwldwmc;
    bool pzyhkm = false;
    QString pzyhkm_ID;
    QString pzYHkm_mc;
    bool PZxmhs = false;
    int PZItem = 0;
    QString PZxmhsmc;
    QVector<LineDimension> dims; // slots + 1 entries
    // What the line grid shows of each field (a number as typed, with its stored places, or in
    // its plain form), kept with the line so that the grid is only ever written from the lines.
    std::array<core::GridCell, 10> cells;

    explicit DocumentLine(int slotCount = 0) : dims(slotCount + 1) {}

    core::GridCell& cell(LineField field) { return cells.at(static_cast<std::size_t>(field)); }
    const core::GridCell& cell(LineField field) const { return cells.at(static_cast<std::size_t>(field)); }

    // Takes the template row's line flags and dimension definitions (not their chosen items).
    void takeTemplate(const DocumentLine& templateRow);
};

} // namespace qm::documents
