#pragma once

// The controls the book print windows share: named for tests and scripts, boxes with their text
// centred, a box's number read by its leading digits (empty or letters: 0), a count a run writes
// back whole into a box that limits what is typed, and the two runs' endings.

#include "books/printing/BookDirectory.h"
#include "core/NumberText.h"
#include "core/SheetPaginator.h"
#include "core/WaitCursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>

namespace qm::books::printcontrols {

using ui::named;

inline QLineEdit* box(QWidget* parent, const QString& name, const QString& text, int maxLength = 32767)
{
    auto* box = named(new QLineEdit(text, parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

inline int number(const QLineEdit* box)
{
    return core::leadingWholeNumber(box->text().trimmed());
}

inline void writeBack(QLineEdit* box, int value)
{
    const QString text = QString::number(value);
    if (text.size() > box->maxLength())
        box->setMaxLength(static_cast<int>(text.size()));
    box->setText(text);
}

struct RunCheck {
    bool fails;
    const char16_t* text;
};

// The checks before a run: the rows a page holds first, then `checks` in order; the first that
// fails is shown and stops the run.
inline bool passes(const QLineEdit* rowsPerPage, std::initializer_list<RunCheck> checks)
{
    if (number(rowsPerPage) < core::SheetPaginator::kMinimumBookRows) {
        ui::message(QStringLiteral("每页行数不能小于5，请更正。"));
        return false;
    }
    for (const RunCheck& c : checks)
        if (c.fails) {
            ui::message(QString::fromUtf16(c.text), ui::Icon::Exclamation);
            return false;
        }
    return true;
}

// Prints the pages of `printer`'s books: `button` shows the page being written and gets its caption
// back however the run ends; a run that wrote pages says so.
template <class Printer>
void printPages(Printer& printer, QPushButton* button)
{
    printer.onProgress([button](int page) { button->setText(QStringLiteral("当前页:%1").arg(page)); });
    bool any = false;
    {
        core::WaitCursor wait;
        const std::unique_ptr<QPushButton, void (*)(QPushButton*)> caption(
            button, [](QPushButton* b) { b->setText(QStringLiteral("打印帐页")); });
        any = printer.printBooks();
    }
    if (any)
        ui::message(QStringLiteral("帐页预览打印完毕。"));
}

// The end of a directory run: its counts written back into the window's boxes, or the message
// that nothing was found.
inline void showDirectoryCount(const std::optional<DirectoryCount>& count, QLineEdit* bookRows, QLineEdit* entryRows,
                               QLineEdit* lastPage)
{
    if (!count) {
        ui::message(QStringLiteral("未找到可打印的记录，请检查科目和日期范围。"));
        return;
    }
    writeBack(bookRows, count->bookRows);
    writeBack(entryRows, count->entriesPerColumn);
    writeBack(lastPage, count->lastPage);
    ui::message(QStringLiteral("目录预览打印完毕。"));
}

} // namespace qm::books::printcontrols
