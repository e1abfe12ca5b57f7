// Template binding: a change of the template code lays the control out by its bill type, and the
// template picker behind the template button.

#include "documents/control/DocumentControlBase.h"

#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentPickers.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::documents {

namespace {

const QString kPickerTip = QStringLiteral("双击修改");

// A box the template uses shows the menu colour (and the double-click tip where a double-click
// fills it); one it does not use shows the window colour, no tip and no text.
void lookInUse(QLineEdit* box, bool used, bool doubleClick = true)
{
    // Only Base is replaced, so the Button and Window colours read from the box's own palette stay
    // right however often its look changes.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, used ? box->palette().color(QPalette::Button) : box->palette().color(QPalette::Window));
    box->setPalette(p);
    box->setToolTip(used && doubleClick ? kPickerTip : QString());
    // Read-only in both looks: the user cannot type here, while setText from code still works.
    box->setReadOnly(true);
}

// The lay steps that begin with this wipe what the former template left before they decide whether
// the new one uses the box.
void lookUnused(QLineEdit* box)
{
    lookInUse(box, false);
    box->clear();
}

} // namespace

void DocumentControlBase::setTPzdrq(bool enabled)
{
    DTPzdrq->setEnabled(enabled);
}

// Runs in a fixed order: both dimension grids are set up afresh, the lines are cut and painted,
// and only then is the new layout applied, since the lay steps add their rows to those grids.
void DocumentControlBase::bindTemplate()
{
    const QString code = tMbBh->text();
    initDimensionGrid(*PJHSGrid, {QStringLiteral("票据核算名称"), QStringLiteral("票据核算内容"), QStringLiteral("票据核算表")},
                      {m_kind.headerGridWidths[0], m_kind.headerGridWidths[1], 0});
    initDimensionGrid(*FZHSGrid, {QStringLiteral("明细核算名称"), QStringLiteral("明细核算内容"), QStringLiteral("明细核算表")},
                      {m_kind.lineGridWidths[0], m_kind.lineGridWidths[1], 0});
    m_lines.cutToTemplate();
    paintLines();
    if (std::optional<BillTypeRecord> type = BillTypeReader(connection()).find(code)) {
        const DocumentLayout layout = DocumentLayout::of(*type);
        // Checked before anything is laid, because layDimensions writes into the slot arrays
        // without a bound check of its own.
        if (layout.fits(m_kind.slotCount))
            applyLayout(layout);
        else
            ui::message(DocumentLayout::capacityRefusal(code, m_kind.slotCount), ui::Icon::Exclamation);
    }
    // Reached whether or not the type was found and fitted. The name is read only now, so after
    // applyLayout it is the layout's name.
    finishBinding(code, tMbMc->text());
}

// The order of the steps is the order of the rows added to PJHSGrid: bank account, project, then
// the registered dimensions.
void DocumentControlBase::applyLayout(const DocumentLayout& layout)
{
    tMbMc->setText(layout.name);
    gDocTitle = m_kind.printTitle + u'(' + layout.name + u')';
    layBasis(layout);
    layQuantity(layout);
    layBank(layout);
    layProject(layout);
    layDimensions(layout);
    layPartner(layout);
    layWarehouse(layout);
}

void DocumentControlBase::layBasis(const DocumentLayout& l)
{
    lookUnused(TxtFZHS_YJLB);
    lookUnused(TxtFZHS_YJBH);
    // m_yj tells whether the basis applies; m_yjCode is written only when it does, so test m_yj
    // before using the code.
    m_yj = l.basis;
    if (!l.basis)
        return;
    m_yjCode = l.basisCode;
    TxtFZHS_YJLB->setText(l.basisName);
    lookInUse(TxtFZHS_YJLB, true, false);
    lookInUse(TxtFZHS_YJBH, true);
}

// Everything is emptied and the sums zeroed first. A template with quantities then starts its two
// boxes at "0", one without leaves them blank.
void DocumentControlBase::layQuantity(const DocumentLayout& l)
{
    lookUnused(TxtFZHS_SL);
    lookUnused(TxtFZHS_JE);
    lblFZHS_unit->clear();
    m_hjSl = {};
    m_hjJe = {};
    TxtHjSL->clear();
    TxtHjJE->clear();
    m_quantity = l.quantity;
    m_unit = l.unit;
    if (!l.quantity)
        return;
    TxtFZHS_SL->setText(QStringLiteral("0"));
    TxtFZHS_JE->setText(QStringLiteral("0"));
    lblFZHS_unit->setText(l.unit);
    lookInUse(TxtFZHS_SL, true, false);
    lookInUse(TxtFZHS_JE, true, false);
}

// The header flag sits in the control and the line flag in the template row. At most one of them
// is true, as both compare the same placement; for an unused bank account both are false.
void DocumentControlBase::layBank(const DocumentLayout& l)
{
    DocumentLine& t = m_lines.templateRow();
    m_yhkm = l.bank == Placement::Header;
    t.pzyhkm = l.bank == Placement::Lines;
    lookInUse(TxtFZHS_YH, t.pzyhkm);
    lookInUse(TxtFZHS_Yhmc, t.pzyhkm);
    if (m_yhkm)
        addGroupingRow(*PJHSGrid, QStringLiteral("银行科目"), QStringLiteral("Category"));
    // Values picked under the former template are dropped on the header and in the template row
    // alike, wherever the new one places the account.
    m_yhkmId.clear();
    m_yhkmmc.clear();
    t.pzyhkm_ID.clear();
    t.pzYHkm_mc.clear();
    TxtFZHS_YH->clear();
    TxtFZHS_Yhmc->clear();
}

void DocumentControlBase::layProject(const DocumentLayout& l)
{
    DocumentLine& t = m_lines.templateRow();
    lookUnused(TxtFZHS_XM);
    // Same split as in layBank: the header flag here, the line flag in the template row.
    m_xmhs = l.project == Placement::Header;
    t.PZxmhs = l.project == Placement::Lines;
    if (m_xmhs)
        addGroupingRow(*PJHSGrid, QStringLiteral("项目核算"), QStringLiteral("XMHS_ID"));
    lookInUse(TxtFZHS_XM, t.PZxmhs);
    m_item = 0;
    m_xmhsmc.clear();
    t.PZItem = 0;
    t.PZxmhsmc.clear();
}

void DocumentControlBase::layDimensions(const DocumentLayout& l)
{
    // Both arrays are emptied first, so going from three header dimensions to one leaves no slot
    // of the old two switched on.
    m_header.fill(LineDimension());
    DocumentLine& t = m_lines.templateRow();
    t.dims.fill(LineDimension());
    m_pCount = static_cast<int>(l.headerDimensions.size());
    m_cCount = static_cast<int>(l.lineDimensions.size());
    for (int i = 0; i < m_pCount; ++i) {
        // Slots count from 1 and the layout's list from 0: two header dimensions fill m_header[1]
        // and m_header[2], m_pCount is 2, and m_header[0] stays empty.
        m_header[i + 1] = {true, l.headerDimensions[i].table, l.headerDimensions[i].name, 0, {}};
        addGroupingRow(*PJHSGrid, l.headerDimensions[i].name, l.headerDimensions[i].table);
    }
    for (int j = 0; j < m_cCount; ++j) {
        t.dims[j + 1] = {true, l.lineDimensions[j].table, l.lineDimensions[j].name, 0, {}};
        addGroupingRow(*FZHSGrid, l.lineDimensions[j].name, l.lineDimensions[j].table);
    }
}

// The partner has a box of its own on the header and one for the lines, so no grouping row is
// added; the two flags decide which box looks in use.
void DocumentControlBase::layPartner(const DocumentLayout& l)
{
    DocumentLine& t = m_lines.templateRow();
    m_wldw = l.partner == Placement::Header;
    t.PZwldw = l.partner == Placement::Lines;
    lookInUse(PJ_wldw, m_wldw);
    lookInUse(TxtFZHS_WL, t.PZwldw);
    t.pzwldw_ID = 0;
    t.pzwldwmc.clear();
    m_wldwId = 0;
    m_wldwmc.clear();
    PJ_wldw->clear();
    TxtFZHS_WL->clear();
}

void DocumentControlBase::layWarehouse(const DocumentLayout& l)
{
    DocumentLine& t = m_lines.templateRow();
    m_kc = l.warehouse == Placement::Header;
    t.PZKC = l.warehouse == Placement::Lines;
    lookInUse(PJ_CKMC, m_kc);
    lookInUse(TxtFZHS_CKMC, t.PZKC);
    if (l.warehouse != Placement::Unused) {
        // Placed on the header, the warehouse shows label 1 and hides label 5; placed on the
        // lines, the reverse.
        lblFZHS[1]->setVisible(m_kc);
        lblFZHS[5]->setVisible(t.PZKC);
    }
    m_ckId = 0;
    m_ckmc.clear();
    t.PZCKID = 0;
    t.PZCKMC.clear();
    PJ_CKMC->clear();
    TxtFZHS_CKMC->clear();
}

// The picker is limited to the bill classes of this kind of document and is given the current
// code; when nothing is chosen, code and name stay as they are.
void DocumentControlBase::UComMB_Click()
{
    const std::optional<BillTypeChoice> choice = pickers().chooseBillType(m_kind.classCondition(), tMbBh->text());
    if (!choice)
        return;
    tMbBh->setText(choice->code);
    tMbMc->setText(choice->name);
}

} // namespace qm::documents
