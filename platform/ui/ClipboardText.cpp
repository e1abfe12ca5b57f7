/*
 * Converts row ends between the clipboard and the grids, and splits text into rows and cells.
 * clipSize() and clipRows() both split through clipLines(), so their row counts agree.
 */
#include "platform/ui/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace qm::ui {

QString clipboardText()
{
    QString text = QGuiApplication::clipboard()->text();
    // The pair goes first: replacing the line feed alone would turn CR LF into two row ends, with
    // an empty row between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    return text;
}

namespace {

QStringList clipLines(const QString& text)
{
    QString rows = text;
    rows.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList lines = rows.split(u'\r');
    // split() returns at least one element, so constLast() is valid even for empty text, which
    // ends up with no rows. Only one empty end is dropped: "a\r\r" keeps "a" and an empty row.
    if (lines.constLast().isEmpty())
        lines.removeLast(); // the end of the last row, not a row of its own
    return lines;
}

} // namespace

ClipSize clipSize(const QString& text)
{
    const QStringList lines = clipLines(text);
    ClipSize size{static_cast<int>(lines.size()), 0};
    for (const QString& line : lines)
        size.cols = std::max(size.cols, static_cast<int>(line.count(u'\t')) + 1);
    return size;
}

QVector<QStringList> clipRows(const QString& text)
{
    QVector<QStringList> rows;
    // Rows aren't padded to the widest: "a\tb\rc" measures 2 by 2, yet its second row holds one
    // cell.
    for (const QString& line : clipLines(text))
        rows.append(line.split(u'\t'));
    return rows;
}

void setClipboardText(const QString& text)
{
    QString rows = text;
    rows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rows.replace(u'\r', u'\n');
    QGuiApplication::clipboard()->setText(rows);
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace qm::ui
