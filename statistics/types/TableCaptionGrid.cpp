/*
 * Turns typed characters into table captions and lays them out in a small header grid. Captions
 * travel in and out as six strings, spread over eight cells by setCaptions and collected again by
 * captions. Both cells of a pair must hold equal text, so typed writes them together.
 */
#include "statistics/types/TableCaptionGrid.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

namespace qm::statistics {

namespace {

constexpr int kBackspace = 8;

} // namespace

const TableCaptionGrid::Captions& TableCaptionGrid::defaults()
{
    static const Captions captions = {QStringLiteral("本期"), QStringLiteral("同期"), QStringLiteral("数量"),
                                      QStringLiteral("金额"), QStringLiteral("数量"), QStringLiteral("金额")};
    return captions;
}

TableCaptionGrid::TableCaptionGrid(QWidget* parent, const QString& name) : FlexGrid(parent)
{
    setObjectName(name);
    setRows(3);
    setCols(4);
    setFixedRows(0);
    setFixedCols(0);
    setRowHeight(0, ui::twips(350));
    for (int c = 0; c < 4; ++c) {
        setColWidth(c, ui::twips(920));
        setColAlignment(c, Qt::AlignCenter);
        setTextMatrix(2, c, QString::number(c + 1));
    }
    setMergeRow(0, true);
    setCaptions(defaults());
    // typed does the whole edit; the character is then zeroed through the reference, so code that
    // reads it afterwards finds 0.
    connect(this, &FlexGrid::keyPress, this, ui::guarded(this, [this](int& character) {
                typed(character);
                character = 0;
            }));
}

TableCaptionGrid::Captions TableCaptionGrid::captions() const
{
    return {textMatrix(0, 0), textMatrix(0, 2), textMatrix(1, 0), textMatrix(1, 1), textMatrix(1, 2), textMatrix(1, 3)};
}

void TableCaptionGrid::setCaptions(const Captions& captions)
{
    // Column 3, for example, takes captions[1] on row 0 and captions[5] on row 1.
    for (int c = 0; c < 4; ++c) {
        setTextMatrix(0, c, captions[c / 2]);
        setTextMatrix(1, c, captions[2 + c]);
    }
}

void TableCaptionGrid::typed(int character)
{
    // Row 2 keeps its column numbers; typing there changes nothing.
    if (row() > 1)
        return;
    QString text = textMatrix(row(), col());
    if (character == kBackspace) {
        if (text.isEmpty())
            return;
        text.chop(1);
    } else {
        const QChar ch(static_cast<char16_t>(character));
        if (!ch.isPrint())
            return;
        text += ch;
    }
    if (row() == 0) {
        // Rounds down to the pair's left column: for column 3, 3 - 1 = 2, so columns 2 and 3 both
        // get the text.
        const int left = col() - col() % 2;
        setTextMatrix(0, left, text);
        setTextMatrix(0, left + 1, text);
    } else {
        setTextMatrix(row(), col(), text);
    }
}

} // namespace qm::statistics
