/*
 * Lists registered drafts in a grid and moves one of them at a time to another state. editCurrent
 * reads the chosen draft again, keeps its stamp and shown state, and fills the edit page; a state
 * key then only notes the wanted state in m_pending and adapts the box below it. Nothing is stored
 * until save, which checks the entry and hands the change, the stamp and the shown state to the
 * store. After a successful save the grid row is brought up to date from the edit fields, without
 * another read. editCurrent has to come first, because save and refreshRow rely on what it sets.
 */
#include "documents/drafts/FrmHPGL.h"

#include "common/pickers/frmQI.h"
#include "core/DateText.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "common/widgets/AmountBox.h"
#include "documents/drafts/DraftFields.h"
#include "documents/drafts/DraftGrids.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/drafts/FrmHPDJQuery.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// The names in the first column tie several places together: the layout string in the constructor,
// kManagementStates and the comparisons in otherKey. A key renamed in one place must be renamed in
// all of them.
const ui::ToolButton kStateKeys[] = {
    {"tx", u"贴现", nullptr, QStyle::SP_ArrowRight},
    {"jf", u"解付", nullptr, QStyle::SP_ArrowRight},
    {"zr", u"转让", nullptr, QStyle::SP_ArrowRight},
    {"wdq", u"未到期", nullptr, QStyle::SP_ArrowBack},
};

// "save" appears here although the layout string names only "edit": stateChanging turns the one
// key into the other.
const EditBrowseFrame::Design kManagementStates{{QStringLiteral("edit"), QStringLiteral("query"), QStringLiteral("close")},
                                                {QStringLiteral("save"), QStringLiteral("cancel"), QStringLiteral("tx"),
                                                 QStringLiteral("jf"), QStringLiteral("zr"), QStringLiteral("wdq")},
                                                {},
                                                false};

// Returns nothing, so a caller can refuse and leave in one return statement. Callers that pass {}
// replace the default caption with an empty one.
void managementRefusal(QWidget* parent, const QString& text, ui::Icon icon = ui::Icon::Exclamation,
                       const QString& caption = QStringLiteral("提示"))
{
    ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, caption, parent);
}

} // namespace

FrmHPGL::FrmHPGL() : EditBrowseWindow({"FrmHPGL", u"汇票管理", "edit cancel | tx jf zr wdq | query | close", kStateKeys})
{
    auto* editPage = new QWidget(St);
    lblXH = new QLabel(editPage);
    lblXH->setObjectName(QStringLiteral("lblXH"));
    fields = new DraftFields(editPage);
    // Disabling a group box disables every widget inside it, so the data in this frame is shown
    // here but cannot be typed over.
    fields->fraDJ->setEnabled(false);

    fraCL = new QGroupBox(QStringLiteral("状态"), editPage);
    fraCL->setObjectName(QStringLiteral("fraCL"));
    DTPjbrq = draftDatePicker(fraCL, QStringLiteral("DTPjbrq"));
    txtJBR = new QLineEdit(fraCL);
    txtJBR->setObjectName(QStringLiteral("txtJBR"));
    txtStates = new QLineEdit(fraCL);
    txtStates->setObjectName(QStringLiteral("txtStates"));
    txtStates->setReadOnly(true);
    lblHYM = new QLabel(QStringLiteral("相应名称:"), fraCL);
    lblHYM->setObjectName(QStringLiteral("lblHYM"));
    txtHXM = new QLineEdit(fraCL);
    txtHXM->setObjectName(QStringLiteral("txtHXM"));
    common::AmountBox::watch(*txtHXM); // a discount amount; read-only while it names a transferee
    ucBSR = new core::UCCommand(fraCL);
    ucBSR->setObjectName(QStringLiteral("ucBSR"));
    auto* named = new QHBoxLayout;
    named->addWidget(txtHXM, 1);
    named->addWidget(ucBSR);
    auto* stateForm = new QFormLayout(fraCL);
    stateForm->addRow(QStringLiteral("办理日期:"), DTPjbrq);
    stateForm->addRow(QStringLiteral("经办人:"), txtJBR);
    stateForm->addRow(QStringLiteral("状态:"), txtStates);
    stateForm->addRow(lblHYM, named);

    auto* serial = new QHBoxLayout;
    serial->addWidget(new QLabel(QStringLiteral("序号:"), editPage));
    serial->addWidget(lblXH, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(fields, 2);
    columns->addWidget(fraCL, 1, Qt::AlignTop);
    auto* editLayout = new QVBoxLayout(editPage);
    editLayout->addLayout(serial);
    editLayout->addLayout(columns, 1);
    Grid = new ui::FlexGrid(St);
    Grid->setObjectName(QStringLiteral("Grid"));
    setPages(editPage, Grid, kManagementStates, {980, 560});

    connect(ucBSR, &core::UCCommand::Click, this, ui::guarded(this, &FrmHPGL::ucBSR_Click));
    // pickedRow is given this flag together with the grid. setUpGrid clears it, so a click made
    // before the grid was refilled does not count as a choice among the new rows.
    connect(Grid, &ui::FlexGrid::click, this, [this] { m_rowChosen = true; });
}

void FrmHPGL::Form_Load()
{
    loadFrame();
    fields->setDates(gWorkDate);
    DraftRegisterStore store(*gConn);
    fields->limitToColumns(*gConn);
    fields->setBanks(store.banks());
    setUpGrid();
    DraftGrids::fillRegister(*Grid, store.registerRows({}));
}

void FrmHPGL::stateChanging(bool editing)
{
    // The first key is 编辑 while browsing and 保存 while editing.
    QAction* first = TB->actions().value(0);
    // The object name changes along with the caption because kManagementStates lists "edit" only
    // in its first set and "save" only in its second.
    first->setObjectName(editing ? QStringLiteral("save") : QStringLiteral("edit"));
    first->setText(editing ? QStringLiteral("保存") : QStringLiteral("编辑"));
}

void FrmHPGL::setUpGrid()
{
    DraftGrids::setUpRegister(*Grid, 500);
    m_rowChosen = false;
}

// These keys write nothing. Each passes its state to choose, and pressing another one before
// saving simply replaces the pending state.
void FrmHPGL::otherKey(const QString& key)
{
    if (key == u"tx")
        choose(draft_state::kDiscounted);
    else if (key == u"jf")
        choose(draft_state::kPaid);
    else if (key == u"zr")
        choose(draft_state::kTransferred);
    else if (key == u"wdq")
        choose(draft_state::kNotDue);
}

void FrmHPGL::editCurrent()
{
    const int row = DraftGrids::pickedRow(*Grid, m_rowChosen, QStringLiteral("请选择你要编辑的记录!"), this);
    if (row == 0)
        return;
    // The fields show the draft as stored now, which is what the save compares; the list may be older.
    const std::optional<DraftRead> read = DraftRegisterStore(*gConn).read(Grid->cellAs<int>(row, DraftGrids::Serial).value_or(0));
    // If the draft is no longer found, the stamp is a default one and the row keeps its listed
    // values; the edit still opens, and changeState decides when it is saved.
    m_read = read ? read->stamp : db::ReadStamp();
    if (read)
        DraftGrids::writeRegisterRow(*Grid, row, read->row);
    // Taken after the row was rewritten, so the question below names the stored state and not an
    // outdated one. Drafts in transit or not yet due open at once; a 贴现 draft first asks "此汇票已 贴现
    // 是否要更改?", with No as the default answer.
    const QString state = Grid->textMatrix(row, DraftGrids::State);
    if (state != draft_state::kInTransit && state != draft_state::kNotDue
        && ui::message(QStringLiteral("此汇票已 ") + state + QStringLiteral(" 是否要更改?"), ui::Icon::Question,
                       ui::Buttons::YesNo, ui::Answer::No, QStringLiteral("提示"), this)
               != ui::Answer::Yes)
        return;
    m_row = row;
    m_shownState = state;
    lblXH->setText(Grid->textMatrix(row, DraftGrids::Serial));
    fields->fillFrom(*Grid, row);
    fields->tBSR->setText(Grid->textMatrix(row, DraftGrids::Endorser));
    txtStates->setText(state);
    txtJBR->setText(gUserName);
    DTPjbrq->setDate(gWorkDate);
    // An empty pending state makes save refuse until a state key has been pressed, even if the
    // inquiry fields were changed.
    m_pending.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{lblHYM, txtHXM, ucBSR})
        w->hide();
    enter(EditBrowseFrame::Pending::Edit);
}

void FrmHPGL::choose(const QString& state)
{
    m_pending = state;
    txtStates->setText(state);
    // One text box serves two purposes: a typed amount for 贴现, a picked partner's name for 转让. It
    // is cleared on entering either, so that an amount cannot be left standing as a name or the
    // other way round.
    if (state == draft_state::kDiscounted) {
        lblHYM->setText(QStringLiteral("贴现金额"));
        lblHYM->show();
        txtHXM->show();
        txtHXM->clear();
        txtHXM->setReadOnly(false);
        ucBSR->hide();
    } else if (state == draft_state::kPaid) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblHYM, txtHXM, ucBSR})
            w->hide();
    } else if (state == draft_state::kTransferred) {
        lblHYM->setText(QStringLiteral("转让单位"));
        lblHYM->show();
        txtHXM->show();
        txtHXM->clear();
        txtHXM->setReadOnly(true);
        ucBSR->show();
        // The id goes together with the cleared name. Otherwise a partner picked earlier in this
        // edit could be saved while the box looks empty.
        m_transferee = 0;
    }
}

void FrmHPGL::ucBSR_Click()
{
    // The id is what save checks, and the name goes along with it. Both are set together, and the
    // box is read-only under 转让, so they cannot drift apart.
    if (const auto partner = common::frmQI::pick(QStringLiteral("往来单位"))) {
        m_transferee = partner->id;
        txtHXM->setText(partner->name);
    }
}

void FrmHPGL::save()
{
    if (m_pending.isEmpty())
        return managementRefusal(this, QStringLiteral("状态未发生改变！请改变状态后，再保存！"), ui::Icon::Exclamation, {});
    // Initialised by position: the discount, the transferee's id and the transferee's name start
    // empty, and only the branch for the pending state fills its own. 解付 and 未到期 therefore carry
    // none of them.
    DraftStateChange change{m_pending, fields->inquiry(), {}, 0, txtJBR->text(), DTPjbrq->date(), {}};
    if (m_pending == draft_state::kDiscounted) {
        const std::optional<core::Money> discount = common::AmountBox::amountOf(txtHXM->text());
        // Text that cannot be read as an amount gets AmountBox's own refusal. An empty box passes
        // this test, becomes a zero amount and is refused by the sign test below.
        if (!discount && !txtHXM->text().trimmed().isEmpty())
            return refuseDiscount(common::AmountBox::refusal(txtHXM->text()));
        change.discount = discount.value_or(core::Money());
        if (change.discount.sign() <= 0)
            return refuseDiscount(QStringLiteral("贴现金额不能为零！"));
    } else if (m_pending == draft_state::kTransferred) {
        if (m_transferee == 0)
            return managementRefusal(this, QStringLiteral("转让单位不能为空！"), ui::Icon::Exclamation, {});
        change.transferee = m_transferee;
        change.transfereeName = txtHXM->text();
    }
    // The stamp and the shown state let the store compare the draft with what the user saw. On
    // failure the window stays in editing with all entries kept.
    if (const common::StoreResult saved =
            DraftRegisterStore(*gConn).changeState(lblXH->text().toInt(), m_read, change, m_shownState);
        !saved)
        return managementRefusal(this, saved.message, saved.icon);
    refreshRow(m_row);
    browse();
}

// The keyboard goes back to the refused amount, whichever box the save was pressed from.
void FrmHPGL::refuseDiscount(const QString& text)
{
    managementRefusal(this, text, ui::Icon::Exclamation, {});
    txtHXM->setFocus(Qt::OtherFocusReason);
    txtHXM->selectAll();
}

// The serial must still match the label, so that values are never written into a row that now
// shows another draft.
void FrmHPGL::refreshRow(int row)
{
    if (row <= 0 || row >= Grid->rows() || Grid->textMatrix(row, DraftGrids::Serial) != lblXH->text())
        return;
    const std::optional<DraftInquiry> inquiry = fields->inquiry();
    Grid->setTextMatrix(row, DraftGrids::Bank, inquiry ? inquiry->bank : QString());
    // Each date cell gets both the display text and the date itself. An invalid date, or no
    // inquiry at all, gives an empty text.
    for (const auto& [column, day] : {std::pair{DraftGrids::Accepted, inquiry ? inquiry->accepted : QDate()},
                                      std::pair{DraftGrids::Answered, inquiry ? inquiry->answered : QDate()}})
        Grid->setCell(row, column, day.isValid() ? core::dateText(day) : QString(), day);
    // Three outcomes are kept apart: "1" for yes, "0" for no, and an empty cell when there is no
    // inquiry.
    Grid->setTextMatrix(row, DraftGrids::Yes, inquiry ? QString::number(inquiry->yes ? 1 : 0) : QString());
    Grid->setTextMatrix(row, DraftGrids::DepositVoucher, fields->tJZPZH->text());
    Grid->setTextMatrix(row, DraftGrids::State, m_pending);
}

void FrmHPGL::query()
{
    frmHPGLQuery& dialog = ui::form<frmHPGLQuery>();
    ui::showModal(dialog);
    // On cancel the grid and the chosen row stay untouched. On confirmation the list is limited to
    // drafts not yet due or in transit, so those already 贴现, 解付 or 转让 do not appear in a query
    // result.
    if (dialog.SelOK) {
        setUpGrid();
        DraftGrids::fillRegister(
            *Grid, DraftRegisterStore(*gConn).registerRows(
                       {dialog.texts(), TextMatch::Prefix, TextMatch::Prefix, {draft_state::kNotDue, draft_state::kInTransit}}));
    }
    ui::unload<frmHPGLQuery>();
}

} // namespace qm::documents
