/*
 * Keeps the register of problem drafts in a window that either browses a grid or edits two boxes.
 * Form_Load fills the grid through readList, which refills m_notices at the same time, so grid row
 * r and m_notices[r - 1] are the same notice. Adding and editing put the window in a pending
 * state; save writes according to that state, reads the list again and returns to browsing.
 * Editing and deleting need a click in the grid first, which m_rowChosen records.
 */
#include "documents/drafts/frmHpErr.h"

#include "common/lists/RecordTable.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "common/widgets/AmountBox.h"
#include "documents/drafts/DraftGrids.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

using NoticeTable = common::RecordTable<DraftNotice>;

const NoticeTable& noticeTable()
{
    // Built on the first call and shared from then on; the order of the entries is the order of
    // the grid's columns.
    static const NoticeTable table({
        NoticeTable::laid(QStringLiteral("汇票号码"), 1500, [](const DraftNotice& n) { return core::GridCell(n.number); }),
        NoticeTable::laid(
            QStringLiteral("金额"), 1500,
            [](const DraftNotice& n) { return core::numberCell(n.amount, core::NumberForm::Grouped); }, Qt::AlignRight),
        NoticeTable::laid(QStringLiteral("操作员"), 1500, [](const DraftNotice& n) { return core::GridCell(n.user); }),
        NoticeTable::laid(QStringLiteral("操作日期"), 1500,
                          [](const DraftNotice& n) { return core::dateCell(n.date, core::dateText(n.date)); }),
    });
    return table;
}

void refuseNotice(const common::StoreResult& refusal, QWidget* parent)
{
    ui::message(refusal.message, refusal.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

} // namespace

frmHpErr::frmHpErr() : EditBrowseWindow({"frmHpErr", u"有问题汇票公告 登记", "addnew delete edit | save cancel | close"})
{
    auto* page = new QWidget(St);
    fraDJ = new QGroupBox(QStringLiteral("登记"), page);
    tPJHM = new QLineEdit(fraDJ);
    tPJHM->setObjectName(QStringLiteral("tPJHM"));
    tJE = new QLineEdit(fraDJ);
    tJE->setObjectName(QStringLiteral("tJE"));
    common::AmountBox::watch(*tJE);
    auto* form = new QFormLayout(fraDJ);
    form->addRow(QStringLiteral("汇票号码:"), tPJHM);
    form->addRow(QStringLiteral("金额:"), tJE);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(fraDJ);
    pageLayout->addStretch();
    dgResult = new ui::FlexGrid(St);
    dgResult->setObjectName(QStringLiteral("dgResult"));
    setPages(page, dgResult, {}, {560, 400});
    tPJHM->installEventFilter(this);
    // A current row in the grid is not yet a choice: edit and delete wait for this flag, and
    // readList clears it again.
    connect(dgResult, &ui::FlexGrid::click, this, [this] { m_rowChosen = true; });
}

void frmHpErr::Form_Load()
{
    loadFrame();
    readList();
}

void frmHpErr::readList()
{
    // Replacing the vector ends the life of any pointer that current() gave out before.
    m_notices = DraftNoticeStore(*gConn).notices();
    noticeTable().lay(*dgResult);
    noticeTable().append(*dgResult, m_notices, false);
    m_rowChosen = false;
}

const DraftNotice* frmHpErr::current()
{
    // Row 0 stands for no notice, so row 3 gives m_notices[2]. The pointer leads into m_notices
    // and holds only until the next readList.
    const int row = m_rowChosen ? DraftGrids::currentRow(*dgResult) : 0;
    return row > 0 && row <= m_notices.size() ? &m_notices.at(row - 1) : nullptr;
}

// Two cases are told apart: no click since the last reading shows the caller's text, while a click
// without a notice under it, as in an empty list, shows 当前无记录.
bool frmHpErr::currentChecked(const QString& noneChosen)
{
    if (!m_rowChosen) {
        ui::message(noneChosen, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"), this);
        return false;
    }
    if (!current()) {
        ui::message(QStringLiteral("当前无记录!"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, QStringLiteral("提示"),
                    this);
        return false;
    }
    return true;
}

void frmHpErr::addNew()
{
    enter(EditBrowseFrame::Pending::Add);
    tPJHM->clear();
    tJE->clear();
    tPJHM->setEnabled(true);
    tPJHM->setFocus();
}

void frmHpErr::editCurrent()
{
    if (!currentChecked(QStringLiteral("请选择你要编辑的记录!")))
        return;
    // What the list showed is what the save compares.
    m_loaded = *current();
    tPJHM->setText(m_loaded.number);
    tJE->setText(m_loaded.amount.plainText());
    // The number is locked during an edit, so only the amount can be typed; addNew unlocks it
    // again.
    tPJHM->setEnabled(false);
    enter(EditBrowseFrame::Pending::Edit);
}

void frmHpErr::removeCurrent()
{
    if (!currentChecked(QStringLiteral("请选择你要删除的记录!")))
        return;
    if (ui::message(QStringLiteral("您真的要删除?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, {}, this)
        == ui::Answer::Yes) {
        // A refused delete returns before readList, so the grid and the chosen row stay as they
        // were.
        if (const common::StoreResult removed = DraftNoticeStore(*gConn).remove(*current()); !removed)
            return refuseNotice(removed, this);
        readList();
    }
}

void frmHpErr::save()
{
    const QString number = tPJHM->text().trimmed();
    const std::optional<core::Money> typed = common::AmountBox::amountOf(tJE->text());
    // A text that gives no amount counts as zero here. A blank box therefore passes the second
    // check and is refused by the third, while a text such as "abc" gets AmountBox's own message
    // in the second.
    const core::Money amount = typed.value_or(core::Money());
    if (number.isEmpty()) {
        ui::message(QStringLiteral("票据号码不能为空!"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (!typed && !tJE->text().trimmed().isEmpty()) {
        ui::message(common::AmountBox::refusal(tJE->text()), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    if (amount.sign() <= 0) {
        ui::message(QStringLiteral("金额不能小于等于零!"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    DraftNoticeStore store(*gConn);
    // The signed-in user and the work date go into the notice on an edit too, so a changed notice
    // carries the last editor.
    const DraftNotice notice{number, amount, gUserName, gWorkDate};
    // A refusal returns before browse, so the window stays in its pending state with the typed
    // text for another try.
    if (const common::StoreResult saved =
            pending() == EditBrowseFrame::Pending::Add ? store.add(notice) : store.change(m_loaded, notice);
        !saved)
        return refuseNotice(saved, this);
    readList();
    browse();
}

bool frmHpErr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tPJHM && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            tJE->setFocus();
            // Enter is consumed here, so neither the number box nor the base class gets it.
            return true;
        }
    }
    return EditBrowseWindow::eventFilter(watched, event);
}

} // namespace qm::documents
