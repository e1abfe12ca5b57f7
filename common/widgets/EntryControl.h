#pragma once

// The frame both entry controls stand on, the settlement documents' and the statistical sheets':
// a template box with its button, the number and the date, the people, the two row-move buttons,
// the grouping grids (a name, the item chosen, its table), the host and audit plumbing, the
// connection and the cancel of an entry. Each control lays these out in its own band and owns the
// rest: its rows, its editors, its pickers.

#include "common/widgets/RefusedCell.h"
#include "platform/ui/NamedWidget.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <functional>

class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {

class EntryHost;

class EntryControl : public QWidget {
    Q_OBJECT
public:
    ~EntryControl() override;

    // The host of entry mode, asked to list the bound template's records after each binding (not
    // owned).
    void setHost(EntryHost* host) { m_host = host; }
    // Audit mode: the title carries "(审核)", the template button is hidden, the date locked and
    // the host is never asked to refresh. Each host sets its own.
    void setAuditMode(bool audit) { m_audit = audit; }
    bool auditMode() const { return m_audit; }
    // The account set's connection; the shared one by default.
    void setConnection(db::Connection& connection) { m_connection = &connection; }

    // The template's code; setting another binds it.
    QString Mbbh() const;
    void setMbbianhao(const QString& MBH);
    void setComMB(bool enabled);
    QString ZhiDanRen() const;
    QString SHR() const;
    // Leaves editing, the editors emptied, and binds the current template again (twice: through
    // the empty code), so that what was entered goes and the host lists the template's records.
    void CancelEdit();
    // 0 moves the current row up, 1 down.
    virtual void FLMove_Click(int Index) = 0;

    // The first row from 1 whose cell in column `Col` holds exactly `Finstr`; 0 when none.
    static int GridFin(const ui::FlexGrid& GridName, const QString& Finstr, int Col);
    // A grouping grid (name, item chosen, table) cleared to its heading row and one empty row, its
    // columns the given shares of its width; a grouping's row added to it, into the empty row first.
    static void initGroupingGrid(ui::FlexGrid& grid, const QStringList& headings, const std::array<double, 3>& shares,
                                 int fixedCols);
    static void addGroupingRow(ui::FlexGrid& grid, const QString& name, const QString& table);

    // The control's font, kept with the host's window under "Font".
    void readProperties(const QVariantMap& stored);
    void writeProperties(QVariantMap& stored) const;

signals:
    // Alt with a command letter: the key of the host's toolbar command.
    void CommandRequest(QString& FUNC_str);

protected:
    explicit EntryControl(QWidget* parent);

    // A part of the surface under its documented name; a caption; a read-only box (the user types
    // only into the editors); a name with an index, "txtRY(1)".
    template <class W>
    static W* entryPart(QWidget* parent, const QString& name)
    {
        return ui::named(new W(parent), name);
    }
    static QLabel* entryLabel(QWidget* parent, const QString& name, const QString& caption);
    static QLineEdit* entryBox(QWidget* parent, const QString& name);
    static QString indexedName(const char* name, int index);

    // The shared parts, made on `parent` for the control to place: the title, the template box and
    // its button (a change of code binds), the number box and the date, the row-move buttons
    // (disabled until editing), the people line (审核, 制单).
    QLabel* makeTitle(QWidget* parent, const QString& text);
    void makeTemplateBox(QWidget* parent);
    void makeNumberAndDate(QWidget* parent);
    void makeMoveButtons(QWidget* parent);
    QWidget* buildPeople();

    // Lays the control out for the template whose code the box holds.
    virtual void bindTemplate() = 0;
    // Stops editing and empties and hides the editors.
    virtual void stopEntry() = 0;
    // The end of every binding: no number; in audit mode the title `name(审核)`, no template button
    // and the date locked; otherwise the host lists the template's records and the title is
    // `name` with `suffix`.
    void finishBinding(const QString& code, const QString& name, const QString& suffix = {});
    void enableMoves(bool on);
    // Alt with a command letter raises CommandRequest and eats the key.
    void raiseCommandKey(int& KeyCode, int Shift);
    // A key pressed in a cell editor, handed to the control's handlers under their documented
    // names: `keyDown` with the key's code (a command key may have the host unload the window),
    // then `keyPress` with the character it types. Answers whether the key was taken.
    bool forwardEditorKey(QKeyEvent& key, const std::function<void(int&, int)>& keyDown,
                          const std::function<void(int&)>& keyPress);
    // Opens a grouping grid's picker on the row whose column `keyColumn` holds `key`, when that
    // row shows no item.
    static bool askGroupingRow(ui::FlexGrid& grid, const QString& key, int keyColumn, const std::function<void()>& picker);
    static QString userStamp();
    db::Connection& connection() const;

    QLabel* LblpzBT = nullptr;
    QLineEdit* tMbBh = nullptr;
    QToolButton* UComMB = nullptr;
    QLineEdit* LblPiaojuH = nullptr;
    QDateEdit* DTPzdrq = nullptr;
    std::array<QLineEdit*, 3> txtRY{};
    std::array<QToolButton*, 2> FLMove{};
    // The cell of either grid that refused what was typed into it, until it is put right.
    RefusedCell refusedCell;

private:
    EntryHost* m_host = nullptr;
    db::Connection* m_connection = nullptr;
    bool m_audit = false;
};

} // namespace qm::common
