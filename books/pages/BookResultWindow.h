#pragma once

// The result window of a book (总账, 明细账, 日记账, 资金日报): the keyed toolbar whose 设置, 打印,
// 预览, 查询 and 关闭 keys every book shares, the grid of the book, its pages printed or previewed
// from the values the grid keeps, and the window closing only through 关闭 and taking its
// conditions with it. A BookResultKind names what differs; each book adds its own controls, its
// own keys, its condition round trip and its pages.

#include "core/ListSheetPrinter.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QDialog>
#include <QSize>
#include <QVariantList>

#include <span>

class QVBoxLayout;

namespace qm::ui {
class FlexGrid;
}

namespace qm::books {

// The keys of the shared buttons on a book's toolbar.
struct BookResultKeys {
    const char* settings;
    const char* print;
    const char* preview;
    const char* query;
    const char* close;
};

struct BookResultKind {
    const char* name;   // the window's object name
    const char16_t* caption;
    std::span<const ui::ToolButton> buttons;
    BookResultKeys keys;
    QSize size;
};

class BookResultWindow : public QDialog {
    Q_OBJECT
public:
    void ToolBar_ButtonClick(const QString& key);

    ui::FlexGrid* Grid;
    ui::KeyedToolBar* ToolBar;

public slots:
    void reject() override;

protected:
    explicit BookResultWindow(const BookResultKind& kind);

    QVBoxLayout* m_layout;   // the toolbar first; a book adds its controls, then placeGrid()
    // Puts the grid below what the book added and gives the window its size.
    void placeGrid();

    // 查询: the conditions again, then the book.
    virtual void query() = 0;
    // Whether there is a book to put on pages.
    virtual bool hasPages() const = 0;
    // The book's pages from the grid's data rows (each cell's kept value or its text).
    virtual core::ListSheet pageSheet(const QVector<QVariantList>& rows) const = 0;
    // A key of the book's own.
    virtual void ownKey(const QString&) {}
    // The conditions that live as long as the window go with it.
    virtual void unloadConditions() {}
    void closeEvent(QCloseEvent* event) override;

    // The condition round trip: `Dialog` shown modally; the dialog when the user confirmed it.
    template <class Dialog>
    static Dialog* confirmedConditions()
    {
        Dialog& dialog = ui::form<Dialog>();
        ui::showModal(dialog);
        return ui::isLoaded<Dialog>() && !dialog.SCancel ? &dialog : nullptr;
    }

private:
    void printPages(bool preview);

    const BookResultKind m_result;
};

} // namespace qm::books
