/*
 * Shows the month's vouchers with their check results and lets the user post a range or take a
 * posted run back, leaving the database work to PostingStore. Form_Load decides whether posting is
 * allowed at all; Form_Activate and rebuildFiltered then refill the grid and m_listed and propose
 * the first unposted voucher as the start. A click on the grid sets the end of the range, the
 * first button posts it, and a double click un-posts. Each refill goes through resetGrid, so a
 * range never outlives the listing it was chosen from.
 */
#include "vouchers/posting/Frmjizhang.h"

#include "common/lists/RecordTable.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/SignInContext.h"
#include "core/UserStamp.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/FirstPaint.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/VoucherMessages.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::vouchers {

namespace {

QString verdict(bool passed)
{
    return passed ? QStringLiteral("正确") : QStringLiteral("错误");
}

using PostingTable = common::RecordTable<PostingRow>;

// Built once and shared by all windows. The column order is relied on elsewhere: kPostingShares
// has one entry per column, shareColumns counts to 8, and JZGrid_Click reads the voucher number
// from column 1. A column added or moved here needs those changed too.
const PostingTable& postingTable()
{
    using R = PostingRow;
    // Turns a pointer to one of the bool members into a column reader; the pointer is captured by
    // value because the reader lives on in the static table.
    const auto check = [](bool R::*passed) { return [passed](const R& r) { return core::GridCell(verdict(r.*passed)); }; };
    static const PostingTable kTable({
        PostingTable::laid(QStringLiteral("凭证月份"), -1, [](const R& r) { return core::GridCell(r.CerMonth); }),
        PostingTable::laid(QStringLiteral("凭证号"), -1, [](const R& r) { return core::idCell(r.CerID); }),
        PostingTable::laid(QStringLiteral("记账标志"), -1,
                           [](const R& r) { return core::GridCell(r.posted ? QStringLiteral("1") : QStringLiteral("0")); }),
        PostingTable::laid(
            QStringLiteral("是否已记账"), -1,
            [](const R& r) { return core::GridCell(r.posted ? QStringLiteral("已记账") : QStringLiteral("未记账")); }),
        PostingTable::laid(QStringLiteral("分录数量检查"), -1, check(&R::fenlusl)),
        PostingTable::laid(QStringLiteral("借贷平衡检查"), -1, check(&R::jdph)),
        PostingTable::laid(QStringLiteral("是否明细检查"), -1, check(&R::mingxi)),
        PostingTable::laid(QStringLiteral("辅助核算检查"), -1, check(&R::jdzero)),
    });
    return kTable;
}

// Each column's share of the grid's width; the posting mark is hidden.
constexpr double kPostingShares[] = {0.15, 0.05, 0, 0.2, 0.15, 0.15, 0.15, 0.15};

int numberOf(const QLineEdit& box)
{
    return core::leadingWholeNumber(box.text());
}

} // namespace

// The controls and m_firstPaint must exist before the activation watch is installed, because
// Form_Activate uses both. Form_Load is not called from here.
Frmjizhang::Frmjizhang(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frmjizhang"));
    setWindowTitle(QStringLiteral("记帐"));
    resize(ui::twips(11000), ui::twips(6000));
    buildControls();
    m_firstPaint = ui::FirstPaint::watch(*this);
    ui::ActivationWatch::install(*this, [this] { ui::runGuarded(this, [this] { Form_Activate(); }); });
}

void Frmjizhang::buildControls()
{
    JZGrid = new ui::FlexGrid(this);
    JZGrid->setObjectName(QStringLiteral("JZGrid"));
    JZGrid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(JZGrid, &ui::FlexGrid::click, this, ui::guarded(this, &Frmjizhang::JZGrid_Click));
    connect(JZGrid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &Frmjizhang::JZGrid_DblClick));
    // Lets eventFilter see the grid's own resize events, which is where the column widths are
    // worked out.
    JZGrid->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("凭证记账范围:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtCerStart = new QLineEdit(this);
    TxtCerStart->setObjectName(QStringLiteral("TxtCerStart"));
    TxtCerEnd = new QLineEdit(this);
    TxtCerEnd->setObjectName(QStringLiteral("TxtCerEnd"));
    for (QLineEdit* box : {TxtCerStart, TxtCerEnd}) {
        // The range can't be typed: the start comes from the listing and the end from a click on
        // the grid.
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
    }
    Check1 = new QCheckBox(QStringLiteral("当月可记账凭证信息"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::clicked, this, ui::guarded(this, &Frmjizhang::Check1_Click));
    // Index 0 posts and index 1 closes; JZCMD_Click tells them apart by this index.
    JZCMD = buttonArray<QPushButton, 2>(this, "JZCMD", {QStringLiteral("开始记账"), QStringLiteral("关闭(&Close)")},
                                        [this](int i) { JZCMD_Click(i); });
    Lblmsg = new QLabel(QStringLiteral("信息:"), this);
    Lblmsg->setObjectName(QStringLiteral("Lblmsg"));
    Lblmsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lblmsg->setWordWrap(true);
    // Without this the label would not paint the Window colour set below.
    Lblmsg->setAutoFillBackground(true);
    QPalette p = Lblmsg->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    Lblmsg->setPalette(p);

    auto* side = new QVBoxLayout;
    side->addWidget(Label1);
    side->addWidget(TxtCerStart);
    side->addWidget(TxtCerEnd);
    side->addWidget(Check1);
    side->addWidget(JZCMD[0]);
    side->addWidget(JZCMD[1]);
    side->addWidget(Lblmsg, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(JZGrid, 1);
    layout->addLayout(side);
}

void Frmjizhang::addMessage(const QString& line)
{
    Lblmsg->setText(Lblmsg->text() + QStringLiteral("\n\r") + line);
}

// Leaves the heading and one blank row, and empties the range and m_listed together, so that
// neither can refer to rows no longer shown.
void Frmjizhang::resetGrid()
{
    postingTable().lay(*JZGrid, {600, Qt::AlignCenter});
    JZGrid->setRows(2);
    shareColumns();
    TxtCerStart->clear();
    TxtCerEnd->clear();
    m_listed.clear();
}

void Frmjizhang::shareColumns()
{
    // At a grid width of 8300 twips, 8000 are shared out: the month column gets 1200 and the
    // voucher number 400 before it is fitted to its heading.
    const int usable = ui::pixelsToTwips(JZGrid->width()) - 300;
    for (int c = 0; c < 8; ++c) {
        // The hidden column has share 0 and must skip the fitting below, which would give it a
        // width again.
        JZGrid->setColWidth(c, ui::twips(usable * kPostingShares[c]));
        // A share too narrow for its heading ("凭证号" showed "…") widens to it.
        if (kPostingShares[c] > 0)
            JZGrid->fitColWidth(c);
    }
}

bool Frmjizhang::eventFilter(QObject* watched, QEvent* e)
{
    // The columns are shares of the grid's width, which the layout gives it only once the
    // window is shown, and again whenever the window is resized.
    if (watched == JZGrid && e->type() == QEvent::Resize)
        shareColumns();
    // The resize is only observed, not consumed, so the grid still handles it.
    return QWidget::eventFilter(watched, e);
}

// Keeps m_listed in step with the grid: index 0 is grid row 1. An empty listing still leaves one
// blank row under the heading, so handlers must check a row against m_listed before using it.
void Frmjizhang::fill(const QVector<PostingRow>& rows)
{
    m_listed = rows;
    postingTable().place(*JZGrid, 1, rows);
    JZGrid->setRows(std::max(JZGrid->rows(), 2));
    JZGrid->setRow(JZGrid->rows() - 1);
}

// Sets the post button from the opening checks and shows their reasons. If the checks themselves
// fail with an exception, posting stays disabled.
void Frmjizhang::Form_Load()
{
    core::DisableCloseButton(this);
    resetGrid();
    try {
        const PostingOpening opening = PostingStore(*gConn, gWorkDate).openingChecks();
        JZCMD[0]->setEnabled(opening.allowed);
        for (const QString& line : opening.lines)
            addMessage(line);
    } catch (const std::exception& e) {
        JZCMD[0]->setEnabled(false);
        unexpected(e, this);
    }
}

void Frmjizhang::Form_Activate()
{
    core::DisableCloseButton(this);
    // Redrawing is off while the grid is rebuilt, so both the error path and the normal path must
    // turn it on again.
    JZGrid->setRedraw(false);
    resetGrid();
    try {
        const PostingListing listing = PostingStore(*gConn, gWorkDate).listing();
        // A gap in the numbering blocks posting, since a range has to be consecutive. This method
        // only disables the button, so a refusal from Form_Load also stands through later
        // activations.
        for (int missing : listing.missing) {
            JZCMD[0]->setEnabled(false);
            Check1->setEnabled(false);
            addMessage(QStringLiteral("本月无 %1 号凭证!").arg(missing));
        }
        fill(listing.rows);
        if (listing.firstUnposted)
            TxtCerStart->setText(QString::number(*listing.firstUnposted));
    } catch (const std::exception& e) {
        JZGrid->setRedraw(true);
        unexpected(e, this);
        // Leaves before the check for an empty start, so a failed read is not reported as a month
        // with nothing to post.
        return;
    }
    JZGrid->setRedraw(true);
    // At the first activation the window is still coming up: the message waits until it is drawn.
    // Closing the message activates the window again, which ActivationWatch does not count.
    if (TxtCerStart->text().isEmpty())
        m_firstPaint->then([this] {
            ui::message(QStringLiteral("本月已无可记账凭证！"), ui::Icon::Question, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        });
}

void Frmjizhang::rebuildFiltered()
{
    JZGrid->setRedraw(false);
    resetGrid();
    try {
        const QVector<PostingRow> rows = PostingStore(*gConn, gWorkDate).rows(Check1->isChecked());
        fill(rows);
        // The rows come ordered by voucher number, so the first unposted one found is also the
        // lowest.
        for (const PostingRow& r : rows) {
            if (!r.posted) {
                TxtCerStart->setText(QString::number(r.CerID));
                break;
            }
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
    JZGrid->setRedraw(true);
}

void Frmjizhang::Check1_Click()
{
    rebuildFiltered();
}

// Accepts only a voucher at or after the start: with start 5, a click on 8 gives the range 5 to 8,
// while a click on 3 leaves the end as it was.
void Frmjizhang::JZGrid_Click()
{
    const int r = JZGrid->row();
    if (TxtCerStart->text().isEmpty() || r < 1)
        return;
    // A row without a voucher counts as number 0.
    if (JZGrid->cellAs<int>(r, 1).value_or(0) >= numberOf(*TxtCerStart))
        TxtCerEnd->setText(JZGrid->textMatrix(r, 1));
}

void Frmjizhang::JZCMD_Click(int Index)
{
    if (Index == 1) {
        ui::unload(*this);
        return;
    }
    post();
}

// Checks the range against the listed rows first, which allows a message naming the voucher at
// fault; PostingStore::post then checks again in the database, where things may have changed since
// the listing. A refusal leaves the range in place.
void Frmjizhang::post()
{
    if (TxtCerStart->text().isEmpty() || TxtCerEnd->text().isEmpty()) {
        exclaim(QStringLiteral("您未选定记账范围！"), this);
        return;
    }
    const int first = numberOf(*TxtCerStart);
    const int last = numberOf(*TxtCerEnd);
    if (const common::StoreResult allowed = PostingStore::refusal(m_listed, first, last); !allowed) {
        exclaim(allowed.message, this);
        return;
    }
    try {
        if (const common::StoreResult posted =
                PostingStore(*gConn, gWorkDate).post(first, last, core::userStamp(gUserCode, gUserName));
            !posted) {
            exclaim(posted.message, this);
            return;
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
        return;
    }
    // Clears the range and moves the start on: after posting 5 to 8 it is the next unposted
    // voucher, if there is one.
    rebuildFiltered();
}

void Frmjizhang::JZGrid_DblClick()
{
    const int r = JZGrid->row();
    // Ignores the heading, the blank row of an empty listing and vouchers not yet posted.
    if (r < 1 || r > m_listed.size() || !m_listed[r - 1].posted)
        return;
    unpostRun(r - 1);
}

void Frmjizhang::unpostRun(int row)
{
    const int end = PostingStore::runEnd(m_listed, row);
    if (!askYesNo(
            QStringLiteral("您真的要进行反记账 [ %1 ] - [ %2 ] 号凭证吗?").arg(m_listed[row].CerID).arg(m_listed[end].CerID),
            this))
        return;
    // For indexes 4 to 7 this takes 7 - 4 + 1 = 4 rows. It is a copy, so the loop does not depend
    // on m_listed, which a refill empties.
    const QVector<PostingRow> run = m_listed.mid(row, end - row + 1);
    PostingStore store(*gConn, gWorkDate);
    try {
        // Works from the highest number down, so that stopping early leaves no gap among the
        // posted vouchers. If 7 in a run 5 to 8 is already in the ledger, 8 is un-posted and 5 to
        // 7 stay posted.
        for (auto it = run.crbegin(); it != run.crend(); ++it) {
            const PostingStore::Unposted result = store.unpost(it->CerID);
            if (result == PostingStore::Unposted::NotFound) {
                exclaim(QStringLiteral("凭证找不到!"), this);
            } else if (result == PostingStore::Unposted::InLedger) {
                inform(QStringLiteral("该凭证已记总账,在此不能进行反记账,请到月结中进行反记账!"), this);
                break;
            } else if (result == PostingStore::Unposted::NoAuditRow) {
                inform(QStringLiteral("当前审核内容已不存在!"), this);
            }
        }
    } catch (const std::exception& e) {
        unexpected(e, this);
    }
    // Runs after an error or an early stop as well, because each voucher is committed on its own
    // and some may already have changed.
    Form_Activate();
}

} // namespace qm::vouchers
