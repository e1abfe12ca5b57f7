// The double-click pickers of the header and line dimensions: in edit state, and only where the
// template puts the dimension, each opens FrmSupport on its table and keeps the item chosen. The
// kind's caption code goes to the pickers of the two dimension grids only; the boxes' pickers get
// none.

#include "documents/control/DocumentControlBase.h"

#include "documents/control/DetailAccountReader.h"
#include "documents/control/DocumentPickers.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace qm::documents {

namespace {

// A chosen row's key as an item ID: nothing for a key that is no whole number.
std::optional<int> pickedId(const ItemChoice& choice)
{
    // toInt leaves ok false for empty text, letters or a number beyond int, so " 12 " gives 12
    // while "A01" gives nothing; a real key of 0 still counts as chosen.
    bool ok = false;
    const int id = choice.number.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

} // namespace

// The header's warehouse. Cancelling the picker, or a key that is no whole number, returns before
// the first assignment, so the former ID, name and box text stay together as a set.
void DocumentControlBase::PJ_CKMC_DblClick()
{
    if (!EditFlag || !m_kc)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("DBck_ID"), QString(), QStringLiteral("仓库选择"));
    if (!choice || !pickedId(*choice))
        return;
    m_ckId = *pickedId(*choice);
    m_ckmc = choice->name;
    PJ_CKMC->setText(m_ckmc);
}

void DocumentControlBase::PJ_wldw_DblClick()
{
    if (!EditFlag || !m_wldw)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("IDWldw"), QString(), QStringLiteral("往来核算"));
    if (!choice || !pickedId(*choice))
        return;
    m_wldwId = *pickedId(*choice);
    m_wldwmc = choice->name;
    PJ_wldw->setText(m_wldwmc);
}

// The grid row itself says what to pick: column 0 holds the dimension's name, column 2 its item
// table, and column 1 receives the chosen item's name. One handler thus serves the bank account,
// the project and the template's registered dimensions, told apart by name.
void DocumentControlBase::PJHSGrid_DblClick()
{
    const int r = PJHSGrid->row();
    // GridFin's 0 means "no such row", so dimension rows start at 1; a row with an empty name
    // carries no dimension and opens nothing.
    if (!EditFlag || r < 1 || PJHSGrid->textMatrix(r, 0).isEmpty())
        return;
    const QString name = PJHSGrid->textMatrix(r, 0);
    const QString table = PJHSGrid->textMatrix(r, 2);
    const auto choice = pickers().pickSupportItem(table, m_kind.pickerCaptionCode, name);
    if (!choice)
        return;
    if (name == u"银行科目" && m_yhkm) {
        // m_yhkmId keeps an account code as text, as showHeader loads it from bankCode, so the
        // row's numeric key must first be turned into that code. The line picker for the bank
        // account takes its code from the choice's third value instead.
        m_yhkmId = DetailAccountReader(connection()).codeOf(choice->number.trimmed().toInt());
        m_yhkmmc = choice->name;
    }
    if (name == u"项目核算" && m_xmhs && pickedId(*choice)) {
        m_item = *pickedId(*choice);
        m_xmhsmc = choice->name;
    }
    // Slots count from 1 to m_pCount. The search goes by name and does not stop at the first hit,
    // so slots sharing a name would all take the item.
    for (int i = 1; i <= m_pCount; ++i) {
        LineDimension& slot = m_header[i];
        if (slot.on && slot.name == name && pickedId(*choice)) {
            // showHeader later finds a stored item by this field, so it has to stay the table name
            // the item was picked from.
            slot.field = table;
            slot.id = *pickedId(*choice);
            slot.item = choice->name;
        }
    }
    PJHSGrid->setCellAlignment(r, PJHSGrid->col(), Qt::AlignLeft | Qt::AlignVCenter);
    PJHSGrid->setTextMatrix(r, 1, choice->name);
}

void DocumentControlBase::FZHSGrid_DblClick()
{
    // The grid row doubles as the slot index, so row j must describe dims[j]. dims has slotCount +
    // 1 entries: with 20 slots, j = 20 is the last valid index, and the upper bound below keeps
    // longer grids from reaching past it.
    const int j = FZHSGrid->row();
    DocumentLine* line = currentLine();
    if (!EditFlag || !line || j < 1 || j > m_kind.slotCount || FZHSGrid->textMatrix(j, 0).isEmpty())
        return;
    const auto choice =
        pickers().pickSupportItem(FZHSGrid->textMatrix(j, 2), m_kind.pickerCaptionCode, FZHSGrid->textMatrix(j, 0));
    if (!choice || !pickedId(*choice))
        return;
    // The slot belongs to the current line alone; the template row keeps its definitions without
    // this choice. Field and name are taken from the same grid row as the picker's table, so the
    // ID is stored beside the table it belongs to.
    LineDimension& slot = line->dims[j];
    slot.field = FZHSGrid->textMatrix(j, 2);
    slot.name = FZHSGrid->textMatrix(j, 0);
    slot.id = *pickedId(*choice);
    slot.item = choice->name;
    FZHSGrid->setCellAlignment(j, FZHSGrid->col(), Qt::AlignLeft | Qt::AlignVCenter);
    FZHSGrid->setTextMatrix(j, 1, choice->name);
}

void DocumentControlBase::TxtFZHS_CKMC_DblClick()
{
    DocumentLine* line = currentLine();
    // currentLine is null when the grid's row is no entered line, so it has to be tested before
    // the line's own flag is read.
    if (!EditFlag || !line || !line->PZKC)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("DBck_ID"), QString(), QStringLiteral("仓库选择"));
    if (!choice || !pickedId(*choice))
        return;
    line->PZCKID = *pickedId(*choice);
    line->PZCKMC = choice->name;
    TxtFZHS_CKMC->setText(choice->name);
}

// The partner of the current line, kept apart from the header's partner in m_wldwId: the line's
// flag PZwldw decides here, m_wldw there.
void DocumentControlBase::TxtFZHS_WL_DblClick()
{
    DocumentLine* line = currentLine();
    if (!EditFlag || !line || !line->PZwldw)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("IDWldw"), QString(), QStringLiteral("往来核算"));
    if (!choice || !pickedId(*choice))
        return;
    line->pzwldw_ID = *pickedId(*choice);
    line->pzwldwmc = choice->name;
    TxtFZHS_WL->setText(choice->name);
}

void DocumentControlBase::TxtFZHS_XM_DblClick()
{
    DocumentLine* line = currentLine();
    if (!EditFlag || !line || !line->PZxmhs)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("XMHS_ID"), QString(), QStringLiteral("项目核算"));
    if (!choice || !pickedId(*choice))
        return;
    line->PZItem = *pickedId(*choice);
    line->PZxmhsmc = choice->name;
    TxtFZHS_XM->setText(choice->name);
}

void DocumentControlBase::TxtFZHS_YH_DblClick()
{
    DocumentLine* line = currentLine();
    if (!EditFlag || !line || !line->pzyhkm)
        return;
    const auto choice = pickers().pickSupportItem(QStringLiteral("Category"), QString(), QStringLiteral("银行科目"));
    if (!choice)
        return;
    // The bank account is identified by the text in the choice's third value, not by its numeric
    // key, which is why no pickedId test stands before this. The code goes to one box and the name
    // to the other.
    line->pzyhkm_ID = choice->third;
    line->pzYHkm_mc = choice->name;
    TxtFZHS_YH->setText(choice->third);
    TxtFZHS_Yhmc->setText(choice->name);
}

void DocumentControlBase::TxtFZHS_YJBH_DblClick()
{
    if (!EditFlag || !m_yj)
        return;
    // Table and title come from the document's kind, and m_yjCode from the template or stored
    // document narrows nothing here but is handed on to the picker. A receipt, for example, opens
    // on jxcXiaoShouMaster under the title 销售收款.
    const auto choice = pickers().pickSupportItem(m_kind.basisIndex, m_yjCode, m_kind.basisIndexName);
    if (!choice)
        return;
    // Only the text of the basis document is kept, so a key that is no whole number does not
    // matter here.
    m_yjBianhao = choice->name;
    TxtFZHS_YJBH->setText(m_yjBianhao);
}

} // namespace qm::documents
