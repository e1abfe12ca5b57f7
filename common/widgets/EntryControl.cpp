/*
 * Supplies what entry controls share: the title, template box, number and date, move buttons and
 * people line, plus key routing and helpers for a grouping grid. The template box drives the
 * control: a change of its text runs bindTemplate(), and finishBinding() sets the title and either
 * locks the control for auditing or has the host list the template's records. Keys run the other
 * way, from an editor through the handlers passed in, or as a CommandRequest signal. The make
 * functions must run before the accessors and state changes that use their widgets.
 */
#include "common/widgets/EntryControl.h"

#include "common/widgets/EntryHost.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/ui/CommandKeys.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/VirtualKey.h"

#include <QDateEdit>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <cmath>
#include <stdexcept>

namespace qm::common {

EntryControl::EntryControl(QWidget* parent) : QWidget(parent)
{
}

EntryControl::~EntryControl() = default;

QLabel* EntryControl::entryLabel(QWidget* parent, const QString& name, const QString& caption)
{
    QLabel* l = entryPart<QLabel>(parent, name);
    l->setText(caption);
    return l;
}

QLineEdit* EntryControl::entryBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = entryPart<QLineEdit>(parent, name);
    box->setReadOnly(true);
    return box;
}

// Names follow the control-array form: "txtRY" with index 1 gives "txtRY(1)".
QString EntryControl::indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* EntryControl::makeTitle(QWidget* parent, const QString& text)
{
    LblpzBT = entryLabel(parent, QStringLiteral("LblpzBT"), text);
    LblpzBT->setFont(ui::documentedFont(QStringLiteral("黑体"), 18));
    return LblpzBT;
}

void EntryControl::makeTemplateBox(QWidget* parent)
{
    tMbBh = entryBox(parent, QStringLiteral("tMbBh"));
    tMbBh->setText(QStringLiteral("未选模板..."));
    UComMB = entryPart<QToolButton>(parent, QStringLiteral("UComMB"));
    UComMB->setText(QStringLiteral("…"));
    // Connected after the placeholder text is set, so the placeholder does not trigger a binding.
    connect(tMbBh, &QLineEdit::textChanged, this, ui::guarded(this, [this] { bindTemplate(); }));
}

void EntryControl::makeNumberAndDate(QWidget* parent)
{
    LblPiaojuH = entryBox(parent, QStringLiteral("LblPiaojuH"));
    DTPzdrq = ui::dateBox(parent, QStringLiteral("DTPzdrq"));
}

// Index 0 points up and 1 down. Both start disabled until enableMoves() turns them on.
void EntryControl::makeMoveButtons(QWidget* parent)
{
    for (int i = 0; i < 2; ++i) {
        FLMove[i] = entryPart<QToolButton>(parent, indexedName("FLMove", i));
        FLMove[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        FLMove[i]->setEnabled(false);
        connect(FLMove[i], &QToolButton::clicked, this, ui::guarded(this, [this, i] { FLMove_Click(i); }));
    }
}

QWidget* EntryControl::buildPeople()
{
    auto* line = new QWidget(this);
    // Filled from index 1: 1 is the auditor read by SHR(), 2 the maker read by ZhiDanRen().
    for (int i = 1; i <= 2; ++i)
        txtRY[i] = entryBox(line, indexedName("txtRY", i));
    auto* people = new QHBoxLayout(line);
    people->setContentsMargins(0, 0, 0, 0);
    people->addWidget(entryLabel(line, QStringLiteral("lblSH"), QStringLiteral("审核：")));
    people->addWidget(txtRY[1]);
    people->addStretch();
    people->addWidget(entryLabel(line, QStringLiteral("lblZD"), QStringLiteral("制单：")));
    people->addWidget(txtRY[2]);
    return line;
}

QString EntryControl::Mbbh() const
{
    return tMbBh->text();
}

void EntryControl::setMbbianhao(const QString& MBH)
{
    tMbBh->setText(MBH); // textChanged binds when the text changes
}

void EntryControl::setComMB(bool enabled)
{
    UComMB->setEnabled(enabled);
}

QString EntryControl::ZhiDanRen() const
{
    return txtRY[2]->text();
}

QString EntryControl::SHR() const
{
    return txtRY[1]->text();
}

void EntryControl::CancelEdit()
{
    refusedCell.clear();
    stopEntry();
    const QString code = tMbBh->text();
    // textChanged fires only on a real difference, so the code is blanked and put back to force a
    // new binding. bindTemplate() therefore runs twice, first with an empty text, and must cope
    // with that.
    tMbBh->setText(QString());
    tMbBh->setText(code);
    // Done after the rebinding, so the buttons and the date end up disabled whatever the binding
    // did to them.
    enableMoves(false);
    DTPzdrq->setEnabled(false);
}

void EntryControl::finishBinding(const QString& code, const QString& name, const QString& suffix)
{
    LblPiaojuH->clear();
    // Audit mode returns early: the template can't be picked, the date is locked, the host is not
    // asked for records and the suffix is not used.
    if (m_audit) {
        LblpzBT->setText(name + QStringLiteral("(审核)"));
        UComMB->hide();
        DTPzdrq->setEnabled(false);
        return;
    }
    if (m_host)
        m_host->listRecords(code);
    LblpzBT->setText(name + suffix);
}

void EntryControl::enableMoves(bool on)
{
    FLMove[0]->setEnabled(on);
    FLMove[1]->setEnabled(on);
}

// Zeroing KeyCode tells the caller that the key was consumed; a combination without a command
// leaves it untouched for normal handling. The signal comes last, after KeyCode is settled.
void EntryControl::raiseCommandKey(int& KeyCode, int Shift)
{
    QString key = ui::commandForAltKey(KeyCode, Shift, LblPiaojuH->text() == u"?");
    if (key.isEmpty())
        return;
    KeyCode = 0;
    emit CommandRequest(key);
}

// Runs keyDown first and keyPress second; true means the editor must not process the key. A
// handler consumes the key by setting its argument to 0, and a keyDown that does so prevents
// keyPress from running.
bool EntryControl::forwardEditorKey(QKeyEvent& key, const std::function<void(int&, int)>& keyDown,
                                    const std::function<void(int&)>& keyPress)
{
    int code = ui::virtualKey(key);
    const QPointer<EntryControl> self(this);
    if (code != 0) {
        ui::runGuarded(this, [&] { keyDown(code, ui::FlexGrid::shiftMask(key.modifiers())); });
        // The keyDown handler may destroy this control, so the guard is checked before anything
        // else is used.
        if (!self || code == 0)
            return true;
    }
    // Ctrl+A, C, V and X type nothing: the box carries them out.
    if (int ascii = ui::keyAscii(key); ascii != 0 && key.text().size() == 1) {
        keyPress(ascii);
        return ascii == 0;
    }
    return false;
}

void EntryControl::readProperties(const QVariantMap& stored)
{
    const QVariant font = stored.value(QStringLiteral("Font"));
    if (font.canConvert<QFont>())
        setFont(font.value<QFont>());
}

void EntryControl::writeProperties(QVariantMap& stored) const
{
    stored.insert(QStringLiteral("Font"), font());
}

// Row 0 holds the headings, so the search starts at 1 and 0 is free to mean "not found". The
// comparison is exact and the first match wins.
int EntryControl::GridFin(const ui::FlexGrid& GridName, const QString& Finstr, int Col)
{
    for (int r = 1; r < GridName.rows(); ++r)
        if (GridName.textMatrix(r, Col) == Finstr)
            return r;
    return 0;
}

// Leaves a heading row and one blank row, which addGroupingRow() fills first. The shares are
// fractions of the grid's width: 0.25 of a grid 400 wide gives a column of 100 before
// fitColWidth() adjusts it.
void EntryControl::initGroupingGrid(ui::FlexGrid& grid, const QStringList& headings, const std::array<double, 3>& shares,
                                    int fixedCols)
{
    grid.clear();
    grid.setCols(3);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    grid.setColAlignment(0, Qt::AlignCenter);
    grid.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid.setColAlignment(2, Qt::AlignCenter);
    for (int c = 0; c < 3; ++c) {
        grid.setTextMatrix(0, c, headings.value(c));
        grid.setFixedAlignment(c, Qt::AlignCenter);
        grid.setColWidth(c, static_cast<int>(std::lround(grid.width() * shares[c])));
        grid.fitColWidth(c);
    }
}

void EntryControl::addGroupingRow(ui::FlexGrid& grid, const QString& name, const QString& table)
{
    // Two rows with an empty first cell mean that only the blank starting row exists, so it is
    // reused. Later rows are appended as tab-separated cells, with column 1 empty until a value is
    // chosen.
    if (grid.rows() == 2 && grid.textMatrix(1, 0).isEmpty()) {
        grid.setTextMatrix(1, 0, name);
        grid.setTextMatrix(1, 1, QString());
        grid.setTextMatrix(1, 2, table);
    } else {
        grid.addItem(name + u'\t' + u'\t' + table);
    }
    grid.fitColWidth(0);
}

// Opens the picker only when the key is listed and its column 1 is still empty. True means that
// the picker ran, not that a value was chosen.
bool EntryControl::askGroupingRow(ui::FlexGrid& grid, const QString& key, int keyColumn, const std::function<void()>& picker)
{
    const int r = GridFin(grid, key, keyColumn);
    if (r == 0 || grid.rows() <= 1 || !grid.textMatrix(r, 1).isEmpty())
        return false;
    // The row is made current before the picker runs, so the picker can work on the grid's current
    // row.
    grid.setRow(r);
    picker();
    return true;
}

// Code "A1" and name "用户" give "A1[用户]".
QString EntryControl::userStamp()
{
    return gUserCode + u'[' + gUserName + u']';
}

// A connection set on the control takes precedence over the global one. With neither, this throws
// instead of dereferencing null.
db::Connection& EntryControl::connection() const
{
    if (m_connection)
        return *m_connection;
    if (!gConn)
        throw std::logic_error("no account set is open");
    return *gConn;
}

} // namespace qm::common
