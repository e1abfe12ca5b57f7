/*
 * Lets the user list, add, edit, delete and query drafts that are not yet due, with a grid on one
 * page and DraftFields on the other. Database work goes through a DraftRegisterStore created on
 * the shared connection for each action. editCurrent reads the draft afresh and keeps its stamp in
 * m_read, which save later hands to update, so an edit has to begin there. After a save or delete
 * the grid row is changed in place and the list is not loaded again. The event filter drives the
 * Enter order, the acceptor list and the amount box.
 */
#include "documents/drafts/FrmHPDJ.h"

#include "common/pickers/frmQI.h"
#include "core/DateText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "common/widgets/AmountBox.h"
#include "documents/drafts/DraftFields.h"
#include "documents/drafts/DraftGrids.h"
#include "documents/drafts/DraftNoticeStore.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/drafts/FrmHPDJQuery.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

const QString kPrompt = QStringLiteral("提示");

void refuse(QWidget* parent, const QString& text, ui::Icon icon = ui::Icon::Exclamation)
{
    ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, kPrompt, parent);
}

// Shows why the draft may not be deleted; false when it may.
bool refuseDelete(QWidget* parent, DeleteRefusal refusal, const QString& serial)
{
    // The result is true when the user has been told of a refusal, so callers simply return on it.
    switch (refusal) {
    case DeleteRefusal::VoucherLink: refuse(parent, QStringLiteral("当前汇票存在凭证关联,不能被删除!")); return true;
    case DeleteRefusal::Missing:
        refuse(parent, QStringLiteral("当前记录的汇票 ") + serial + QStringLiteral(" 已不存在!"));
        return true;
    case DeleteRefusal::Closed: refuse(parent, QStringLiteral("当前汇票状态已改变,不能被删除!")); return true;
    case DeleteRefusal::Moved: refuse(parent, db::StaleRecord::defaultMessage()); return true;
    case DeleteRefusal::None: break;
    }
    return false;
}

} // namespace

// Builds both pages and wires the controls. Handlers that can reach the database are wrapped by
// ui::guarded.
FrmHPDJ::FrmHPDJ() : EditBrowseWindow({"FrmHPDJ", u"汇票登记", "addnew delete edit | save cancel | print query | close"})
{
    auto* editPage = new QWidget(St);
    lblXH = new QLabel(QStringLiteral("1"), editPage);
    lblXH->setObjectName(QStringLiteral("lblXH"));
    fields = new DraftFields(editPage);
    cmdToCer = new QPushButton(QStringLiteral("生成凭证 ->"), editPage);
    cmdToCer->setObjectName(QStringLiteral("cmdToCer"));
    cmdToCer->setEnabled(false);
    auto* serial = new QHBoxLayout;
    serial->addWidget(new QLabel(QStringLiteral("序号:"), editPage));
    serial->addWidget(lblXH, 1);
    serial->addWidget(cmdToCer);
    auto* editLayout = new QVBoxLayout(editPage);
    editLayout->addLayout(serial);
    editLayout->addWidget(fields, 1);
    Grid = new ui::FlexGrid(St);
    Grid->setObjectName(QStringLiteral("Grid"));
    setPages(editPage, Grid, {}, {900, 560});

    connect(fields->ucBSR, &core::UCCommand::Click, this, ui::guarded(this, &FrmHPDJ::ucBSR_Click));
    connect(cmdToCer, &QPushButton::clicked, this, ui::guarded(this, &FrmHPDJ::cmdToCer_Click));
    // toggled is also emitted when code changes the check box, so the button follows a cleared or
    // loaded draft as well as a click.
    connect(fields->cbKF, &QCheckBox::toggled, cmdToCer, &QPushButton::setEnabled);
    // textChanged also fires for changes made by code. tCDDW_Change therefore tests the editing
    // state, and takeAcceptor blocks the signal.
    connect(fields->tCDDW, &QLineEdit::textChanged, this, ui::guarded(this, &FrmHPDJ::tCDDW_Change));
    connect(fields->CDDWList, &QListWidget::itemClicked, this, ui::guarded(this, [this](QListWidgetItem* item) {
                takeAcceptor(item->text());
                fields->tCDDW->setFocus();
            }));
    // Records that the user clicked the grid. pickedRow receives this flag, and setUpGrid resets
    // it whenever the grid is built anew.
    connect(Grid, &ui::FlexGrid::click, this, [this] { m_rowChosen = true; });
    // These are the widgets whose keys or focus changes eventFilter reacts to; a box added to the
    // Enter order must be added here too.
    for (QWidget* w :
         std::initializer_list<QWidget*>{fields->tPJHM, fields->dtpSDRQ, fields->tCDDW, fields->dtpCPRQ, fields->tBSR,
                                         fields->dtpDQRQ, fields->tCPYH, fields->tJE, fields->CDDWList})
        w->installEventFilter(this);
}

void FrmHPDJ::Form_Load()
{
    loadFrame();
    fields->setDates(gWorkDate);
    DraftRegisterStore store(*gConn);
    fields->limitToColumns(*gConn);
    fields->setBanks(store.banks());
    setUpGrid();
    // No text filter is given, so drafts without a known endorser are listed as well, provided
    // they are not yet due.
    DraftGrids::fillRegister(*Grid,
                             store.registerRows({std::nullopt, TextMatch::Prefix, TextMatch::Prefix, {draft_state::kNotDue}}));
}

// Leaving the editing state by any way hides the acceptor list, which would otherwise stay open
// over the fields.
void FrmHPDJ::stateChanging(bool editing)
{
    if (!editing)
        fields->CDDWList->hide();
}

void FrmHPDJ::setUpGrid()
{
    DraftGrids::setUpRegister(*Grid, 300);
    // A click made on the earlier rows says nothing about the rows that come next.
    m_rowChosen = false;
}

// Starts an entry with empty fields. The frames are enabled again because editCurrent may have
// disabled them for an earlier draft.
void FrmHPDJ::addNew()
{
    enter(EditBrowseFrame::Pending::Add);
    // The database gives out the serial on insert; save puts it here once the draft is stored.
    lblXH->setText(QStringLiteral("?"));
    for (QLineEdit* box : {fields->tPJHM, fields->tCDDW, fields->tCPYH, fields->tJZPZH})
        box->clear();
    fields->setEndorser(0, QString());
    // This zero is cleared by eventFilter as soon as the box takes the focus, and checked refuses
    // it if it is left standing.
    fields->tJE->setText(QStringLiteral("0"));
    fields->cbSLYH->setEditText(QString());
    fields->cbKF->setChecked(false);
    fields->fraDJ->setEnabled(true);
    fields->fraCX->setEnabled(true);
    // Comes after the clearing above, because emptying tCDDW can run tCDDW_Change and bring the
    // list up.
    fields->CDDWList->hide();
    fields->tPJHM->setFocus();
}

// Loads the chosen draft in three steps whose order matters: read the stored draft, refresh its
// grid row, fill the fields from that row.
void FrmHPDJ::editCurrent()
{
    const int row = DraftGrids::pickedRow(*Grid, m_rowChosen, QStringLiteral("请选择你要编辑的记录!"), this);
    if (row == 0)
        return;
    // The fields show the draft as stored now, which is what the save compares; the list may be older.
    const int serial = Grid->cellAs<int>(row, DraftGrids::Serial).value_or(0);
    const std::optional<DraftRead> read = DraftRegisterStore(*gConn).read(serial);
    // If the draft is gone, an empty stamp is kept and the fields show the old grid row. The save
    // then fails in update, which reports that the draft no longer exists.
    m_read = read ? read->stamp : db::ReadStamp();
    if (read)
        DraftGrids::writeRegisterRow(*Grid, row, read->row);
    lblXH->setText(Grid->textMatrix(row, DraftGrids::Serial));
    fields->fillFrom(*Grid, row);
    // A draft that shows a deposit voucher can be looked at, but both of its field groups are
    // disabled.
    const bool open = fields->tJZPZH->text().isEmpty();
    fields->fraDJ->setEnabled(open);
    fields->fraCX->setEnabled(open);
    // The state changes after the fields are filled, so a change of tCDDW during the filling does
    // not start a search for acceptors.
    enter(EditBrowseFrame::Pending::Edit);
    fields->CDDWList->hide();
}

// Tests the fields in order and shows the first failure, one message per attempt. save relies on a
// true result before it takes the amount out of its optional.
bool FrmHPDJ::checked()
{
    const std::optional<core::Money> amount = fields->amount();
    const QString typed = fields->tJE->text().trimmed();
    // All conditions and texts are evaluated while the table is built, before any is tested, so
    // each entry must be able to cope with a missing amount.
    const struct {
        bool failed;
        QString text;
    } checks[] = {
        {fields->tPJHM->text().isEmpty(), QStringLiteral("票据号码不能为空!")},
        {fields->tCDDW->text().isEmpty(), QStringLiteral("承兑单位不能为空!")},
        {fields->tBSR->text().isEmpty(), QStringLiteral("被书人不能为空!")},
        {fields->tCPYH->text().isEmpty(), QStringLiteral("出票银行不能为空!")},
        {fields->dtpDQRQ->date() < fields->dtpCPRQ->date(), QStringLiteral("到期日期不能早于出票日期!")},
        {!amount && !typed.isEmpty(), common::AmountBox::refusal(typed)},
        {amount.value_or(core::Money()).sign() <= 0, QStringLiteral("金额不能小于等于零!")},
    };
    for (const auto& check : checks) {
        if (check.failed) {
            ui::message(check.text, ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
            return false;
        }
    }
    return true;
}

// Stores the fields as a new draft or over the one being edited. When the store refuses, the
// method returns without calling browse, so the window keeps the typed texts and the user can
// correct them.
void FrmHPDJ::save()
{
    if (!checked())
        return;
    DraftEntry entry;
    entry.number = fields->tPJHM->text();
    entry.acceptor = fields->tCDDW->text();
    entry.received = fields->dtpSDRQ->date();
    entry.issued = fields->dtpCPRQ->date();
    entry.endorser = fields->endorser();
    entry.endorserName = fields->tBSR->text();
    entry.due = fields->dtpDQRQ->date();
    entry.issuingBank = fields->tCPYH->text();
    // Dereferenced without a test, because checked has already refused a missing amount.
    entry.amount = *fields->amount();
    entry.inquiry = fields->inquiry();
    entry.depositVoucher = fields->tJZPZH->text();
    DraftRegisterStore store(*gConn);
    if (pending() == EditBrowseFrame::Pending::Add) {
        const common::StoreValue<int> inserted = store.insert(entry, gUserName, gWorkDate);
        if (!inserted)
            return refuse(this, inserted.result.message, inserted.result.icon);
        const int serial = inserted.value;
        lblXH->setText(QString::number(serial));
        // An empty list still has a blank row 1, which the first draft takes. Otherwise a row is
        // appended: with 4 rows, counted from 0, the new draft goes to row 4 and the grid grows to
        // 5.
        int row = 1;
        if (!DraftGrids::holdsNoDraft(*Grid)) {
            row = Grid->rows();
            Grid->setRows(row + 1);
        }
        writeRow(row, serial);
        return browse();
    }
    const QString serial = lblXH->text();
    // m_read is the stamp editCurrent took, so a change another workstation made since then leads
    // to a refusal and is not overwritten.
    if (const common::StoreResult saved = store.update(serial.toInt(), m_read, entry, gUserName, gWorkDate); !saved)
        return refuse(this, saved.message, saved.icon);
    // The row is found again by its serial and not by a remembered position. If no row matches,
    // the save still stands and just the display goes without it.
    for (int r = Grid->fixedRows(); r < Grid->rows(); ++r) {
        if (Grid->textMatrix(r, DraftGrids::Serial) == serial)
            writeRow(r, serial.toInt());
    }
    browse();
}

// Writes a grid row from the input fields without reading the draft back. Order and number of
// cells must equal those of registerRowOf in the store, and the call has to come while the fields
// still hold the saved draft.
void FrmHPDJ::writeRow(int row, int serial)
{
    // Without an inquiry the bank, both dates, the answer and the voucher stay blank, which
    // matches the NULLs the store writes in that case.
    const std::optional<DraftInquiry> inquiry = fields->inquiry();
    const auto date = [](const QDate& day) { return core::dateCell(day, core::dateText(day)); };
    RegisterRow cells;
    for (const core::GridCell& cell :
         {core::GridCell(QString::number(serial), serial), core::GridCell(fields->tPJHM->text()),
          core::GridCell(fields->tCDDW->text()), date(fields->dtpSDRQ->date()), date(fields->dtpCPRQ->date()),
          core::GridCell(QString::number(fields->endorser()) + u'-' + fields->tBSR->text(), fields->endorser()),
          date(fields->dtpDQRQ->date()), core::GridCell(fields->tCPYH->text()),
          core::numberCell(fields->amount(), core::NumberForm::Grouped), // as the box shows it once left
          core::GridCell(inquiry ? inquiry->bank : QString()), inquiry ? date(inquiry->accepted) : core::GridCell(),
          inquiry ? date(inquiry->answered) : core::GridCell(),
          core::GridCell(inquiry ? QString::number(inquiry->yes ? 1 : 0) : QString()),
          core::GridCell(inquiry ? fields->tJZPZH->text() : QString()), core::GridCell(draft_state::kNotDue)})
        cells.add(cell);
    DraftGrids::writeRegisterRow(*Grid, row, cells);
}

// Deletes the chosen draft after a question. The stamp is read before the question and compared in
// remove, so the user deletes just what was stored when asked.
void FrmHPDJ::removeCurrent()
{
    const int row = DraftGrids::pickedRow(*Grid, m_rowChosen, QStringLiteral("请选择你要删除的记录!"), this);
    if (row == 0)
        return;
    const QString serial = Grid->textMatrix(row, DraftGrids::Serial);
    const int id = Grid->cellAs<int>(row, DraftGrids::Serial).value_or(0);
    DraftRegisterStore store(*gConn);
    // The delete compares the draft as stored when the question was put.
    const std::optional<DraftRead> read = store.read(id);
    // A first check, so that the user is not asked about a draft that cannot be deleted anyway.
    if (refuseDelete(this, store.deleteRefusal(id), serial))
        return;
    // No is the default answer, so a hasty Enter deletes nothing.
    if (ui::message(QStringLiteral("你真的要删除 < ") + serial + QStringLiteral(" > 号汇票吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("询问"), this)
        != ui::Answer::Yes)
        return;
    // Checked again with the delete: the question may have stood open while another workstation
    // wrote a voucher on the draft.
    if (refuseDelete(this, store.remove(id, read ? read->stamp : db::ReadStamp()), serial))
        return;
    // Two rows are the heading and the one draft just deleted. The grid is then set up anew, which
    // brings back its empty form that save recognises through holdsNoDraft; with more rows the
    // single row is taken out.
    if (Grid->rows() == 2)
        setUpGrid();
    else
        Grid->removeItem(row);
}

// Replaces the list with the drafts that match the dialog. Acceptor and bank may contain the typed
// text anywhere, while endorser and number must begin with it. The dialog is unloaded last, since
// its texts are needed for the search.
void FrmHPDJ::query()
{
    FrmHPDJQuery& dialog = ui::form<FrmHPDJQuery>();
    ui::showModal(dialog);
    if (dialog.SelOK) {
        setUpGrid();
        DraftGrids::fillRegister(*Grid, DraftRegisterStore(*gConn).registerRows(
                                            {dialog.texts(), TextMatch::Contains, TextMatch::Contains, {draft_state::kNotDue}}));
    }
    ui::unload<FrmHPDJQuery>();
}

void FrmHPDJ::ucBSR_Click()
{
    // Closing the picker without a choice leaves the present endorser as it is.
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位")))
        fields->setEndorser(partner->id, partner->name);
}

void FrmHPDJ::cmdToCer_Click()
{
    checked(); // no voucher is made from here
}

// Warns when a notice is on record for the typed number. It only informs: the number stays and can
// still be saved.
void FrmHPDJ::tPJHM_LostFocus()
{
    // Page 0 holds the fields; when the grid page is in front, the focus was lost through the page
    // change and no warning is wanted.
    if (St->currentIndex() != 0)
        return;
    const QString number = fields->tPJHM->text().trimmed();
    if (const std::optional<QDate> noticed = DraftNoticeStore(*gConn).noticeDate(number)) {
        ui::message(QStringLiteral("此票据号 ") + number + QStringLiteral(" 在 ") + core::dateText(*noticed)
                        + QStringLiteral(" 登记存在问题!请注意!!"),
                    ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

// Refills the suggestions on each change of the text, which means one query for each key typed.
void FrmHPDJ::tCDDW_Change()
{
    if (!editing())
        return;
    fields->CDDWList->clear();
    fields->CDDWList->addItems(DraftRegisterStore(*gConn).acceptors(fields->tCDDW->text()));
    // The list is shown just while the user is in the box, so a change made by code does not open
    // it.
    if (fields->tCDDW->hasFocus())
        fields->showAcceptors();
}

void FrmHPDJ::takeAcceptor(const QString& text)
{
    // Without the block, setText would run tCDDW_Change, which clears the list and so deletes its
    // items, possibly while the click on one of them is still being handled.
    const QSignalBlocker quiet(fields->tCDDW);
    fields->tCDDW->setText(text);
}

// Moves on from the given widget and tells whether the key was used. In the acceptor list it takes
// the current entry and goes back to the box.
bool FrmHPDJ::enterKey(QObject* watched)
{
    DraftFields& f = *fields;
    if (watched == f.CDDWList) {
        if (f.CDDWList->currentItem())
            takeAcceptor(f.CDDWList->currentItem()->text());
        f.tCDDW->setFocus();
        return true;
    }
    if (watched == f.tCDDW) {
        QListWidgetItem* first = f.CDDWList->item(0);
        // The first suggestion is taken just when it contains the typed text, whatever the letter
        // case: typed "ab" becomes "ABC" if that heads the list. A name that is not in the list
        // stays as typed.
        if (first && first->text().contains(f.tCDDW->text(), Qt::CaseInsensitive))
            takeAcceptor(first->text());
    }
    // The amount box is the last stop and has no pair of its own, so Enter there is reported as
    // not handled.
    const std::pair<QObject*, QWidget*> order[] = {{f.tPJHM, f.dtpSDRQ}, {f.dtpSDRQ, f.tCDDW}, {f.tCDDW, f.dtpCPRQ},
                                                   {f.dtpCPRQ, f.tBSR},  {f.tBSR, f.dtpDQRQ},  {f.dtpDQRQ, f.tCPYH},
                                                   {f.tCPYH, f.tJE}};
    for (const auto& [from, to] : order) {
        if (watched == from) {
            to->setFocus();
            // Enter on the issue date leads to the endorser and opens the partner picker at once,
            // after the focus has moved.
            if (from == f.dtpCPRQ)
                ucBSR_Click();
            return true;
        }
    }
    return false;
}

bool FrmHPDJ::eventFilter(QObject* watched, QEvent* event)
{
    DraftFields& f = *fields;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Stays false if enterKey does not run to its end, so the key is then passed on as
            // unhandled.
            bool handled = false;
            ui::runGuarded(this, [&] { handled = enterKey(watched); });
            return handled;
        }
        // Moves from the box into the list. With an empty list the key keeps its usual effect.
        if (key == Qt::Key_Down && watched == f.tCDDW && f.CDDWList->count() > 0) {
            f.CDDWList->setFocus();
            f.CDDWList->setCurrentRow(0);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == f.tCDDW && editing())
            f.showAcceptors();
        // A zero is removed on entry so that the user can type straight away; other amounts stay
        // for correction.
        if (watched == f.tJE && f.amount() && f.amount()->isZero())
            f.tJE->clear();
    } else if (event->type() == QEvent::FocusOut) {
        // The list stays open while the focus passes between it and the box, in both directions;
        // moving anywhere else hides it.
        if (watched == f.tCDDW && QApplication::focusWidget() != f.CDDWList)
            f.CDDWList->hide();
        if (watched == f.CDDWList && QApplication::focusWidget() != f.tCDDW)
            f.CDDWList->hide();
        // Rewrites a readable amount in its standard form. Text that gives no amount is left
        // alone, so that checked can quote it.
        if (watched == f.tJE && editing() && f.amount())
            f.tJE->setText(f.amount()->text());
        // The notice's own box takes the focus as well: only the user's leaving the box asks.
        if (watched == f.tPJHM && editing() && ui::isUserFocusChange(*static_cast<QFocusEvent*>(event)))
            ui::runGuarded(this, [this] { tPJHM_LostFocus(); });
    }
    // Events not consumed above go on to the base window, including the focus events that were
    // acted on here.
    return EditBrowseWindow::eventFilter(watched, event);
}

} // namespace qm::documents
