/*
 * Turns a bill type into the layout a document control follows, without touching the control or
 * the database. of() sorts the type's dimensions into the four built-in placements and the
 * registered lists for header and lines. From that result headerRows gives the rows of the header
 * grid, while fits tells whether the registered lists stay within a kind's slots and
 * capacityRefusal words the message if they do not.
 */
#include "documents/control/DocumentLayout.h"

#include "documents/common/BillTypeRecord.h"

namespace qm::documents {

namespace {

Placement placementOf(const BillTypeDimension& d)
{
    // A dimension switched off is unused whatever its header switch says.
    if (!d.on)
        return Placement::Unused;
    return d.header ? Placement::Header : Placement::Lines;
}

} // namespace

DocumentLayout DocumentLayout::of(const BillTypeRecord& type)
{
    DocumentLayout l;
    l.name = type.name;
    l.basis = type.ddlr;
    l.basisCode = type.ddCode;
    l.basisName = type.ddName;
    l.quantity = type.quantity;
    l.unit = type.quantity ? type.unit : QString();
    // The built-in dimensions come first, under their own tags; the rest are registered ones.
    for (const BillTypeDimension& d : type.dimensions) {
        // The built-in tags are tested before the placement, so a built-in dimension never lands
        // in the registered lists. A registered one that is unused is dropped.
        const Placement p = placementOf(d);
        if (d.tag == u"DBck_ID")
            l.warehouse = p;
        else if (d.tag == u"wldw")
            l.partner = p;
        else if (d.tag == u"yhkm")
            l.bank = p;
        else if (d.tag == u"xmhs")
            l.project = p;
        else if (p == Placement::Header)
            l.headerDimensions.push_back({d.caption, d.tag});
        else if (p == Placement::Lines)
            l.lineDimensions.push_back({d.caption, d.tag});
    }
    return l;
}

// Partner and warehouse are left out, having boxes of their own. The two fixed names must match
// those that PJHSGrid_DblClick and showHeader look for.
QVector<DimensionRow> DocumentLayout::headerRows() const
{
    QVector<DimensionRow> rows;
    if (bank == Placement::Header)
        rows.push_back({QStringLiteral("银行科目"), QStringLiteral("Category")});
    if (project == Placement::Header)
        rows.push_back({QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")});
    rows += headerDimensions;
    return rows;
}

bool DocumentLayout::fits(int slotCount) const
{
    // Bank and project take no slot: 20 registered header dimensions plus the bank account make 21
    // grid rows and still fit 20 slots.
    return headerDimensions.size() <= slotCount && lineDimensions.size() <= slotCount;
}

QString DocumentLayout::capacityRefusal(const QString& code, int slotCount)
{
    return QStringLiteral("单据模板 [") + code + QStringLiteral("] 的辅助核算超过 ") + QString::number(slotCount)
           + QStringLiteral(" 项，不能使用！");
}

} // namespace qm::documents
