/*
 * Builds the four kinds of settlement document that the shared control works from. Each kind is
 * put together from a side, which sets the proposed price and the basis documents, and a form,
 * which sets the line columns, slot count and grid widths; the classes and texts are its own. The
 * finished kinds sit in one table made on first use, and the public functions hand out constant
 * references into it. Code that reads a kind finds its columns by line field, since the two forms
 * place the same field differently.
 */
#include "documents/control/DocumentKind.h"

#include <QStringList>

#include <initializer_list>

namespace qm::documents {

// Two classes, as for the payment, give "jxcPiaojuLX.type = '4' or jxcPiaojuLX.type = '5'". There
// are no brackets around it, so a caller joining it with "and" must add them. No classes give an
// empty text.
QString DocumentKind::classCondition() const
{
    QStringList parts;
    for (int c : classes)
        parts << QStringLiteral("jxcPiaojuLX.type = '%1'").arg(c);
    return parts.join(QStringLiteral(" or "));
}

int DocumentKind::columnOf(LineField field) const
{
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].field == field)
            return c;
    // A settlement has no YK or JCJG column, so callers must expect -1 and not use it as an index.
    return -1;
}

// hasGainLoss recognises this form by its ten columns, so adding or removing one here changes how
// the kind is treated. The width shares add up to 1.00.
QVector<DocumentColumn> DocumentKind::columnsWithGainLoss()
{
    return {
        {QStringLiteral("明细/品名"), 0.12, false, LineField::PingZhong},
        {QStringLiteral("规  格"), 0.14, false, LineField::GuiGe},
        {QStringLiteral("型  号"), 0.10, false, LineField::XingHao},
        {QStringLiteral("单 位"), 0.06, false, LineField::JLdw},
        {QStringLiteral("数量"), 0.08, true, LineField::SL},
        {QStringLiteral("盈亏量"), 0.07, true, LineField::YK},
        {QStringLiteral("单价"), 0.08, true, LineField::DJ},
        {QStringLiteral("奖惩价"), 0.08, true, LineField::JCJG},
        {QStringLiteral("金 额"), 0.11, true, LineField::JinE},
        {QStringLiteral("备   注"), 0.16, false, LineField::BeiZhu},
    };
}

// Without YK and JCJG the later columns move up: JinE stands in column 6 here and in column 8 of
// the other form, so a column number must go through fieldAt. The shares add up to 0.90.
QVector<DocumentColumn> DocumentKind::columnsWithoutGainLoss()
{
    return {
        {QStringLiteral("明细/名称"), 0.15, false, LineField::PingZhong},
        {QStringLiteral("规  格"), 0.14, false, LineField::GuiGe},
        {QStringLiteral("型  号"), 0.10, false, LineField::XingHao},
        {QStringLiteral("单 位"), 0.06, false, LineField::JLdw},
        {QStringLiteral("数量"), 0.08, true, LineField::SL},
        {QStringLiteral("单价"), 0.08, true, LineField::DJ},
        {QStringLiteral("金 额"), 0.11, true, LineField::JinE},
        {QStringLiteral("备   注"), 0.18, false, LineField::BeiZhu},
    };
}

namespace {

// What the side of a document sets: the price it proposes and its basis documents.
struct SideRow {
    core::DocumentSide side;
    const char16_t* priceColumn;
    int pickerPriceColumn;
    const char16_t* basisIndex;
    const char16_t* basisIndexName;
};
constexpr SideRow kSalesSide{core::DocumentSide::Sales, u"xs_price", 9, u"jxcXiaoShouMaster", u"销售收款"};
constexpr SideRow kPurchaseSide{core::DocumentSide::Purchase, u"cg_price", 8, u"jxcCaiGouMaster", u"采购付款"};

// A bill has the gain/loss columns and 50 slots; a settlement neither, 20 slots and wider name
// columns in its dimension grids.
enum class Form { Bill, Settlement };

// Serves only as an argument to kindOf. It refers to its side and its class list without owning
// them, so a row should not be kept beyond the call.
struct KindRow {
    const SideRow& side;
    std::initializer_list<int> classes;
    Form form;
    const char16_t* title;
    const char16_t* printTitle;
    const char16_t* menuTitle;
    const char16_t* pickerCaptionCode; // none: FrmSupport's own
};

// Copies everything the row refers to into the kind's own strings and vectors, so the result does
// not depend on the row.
DocumentKind kindOf(const KindRow& row)
{
    DocumentKind k;
    k.side = row.side.side;
    k.classes = QVector<int>(row.classes);
    k.priceColumn = QString::fromUtf16(row.side.priceColumn);
    k.pickerPriceColumn = row.side.pickerPriceColumn;
    k.basisIndex = QString::fromUtf16(row.side.basisIndex);
    k.basisIndexName = QString::fromUtf16(row.side.basisIndexName);
    k.title = QString::fromUtf16(row.title);
    k.printTitle = QString::fromUtf16(row.printTitle);
    k.menuTitle = QString::fromUtf16(row.menuTitle);
    // Only the receipt has a code; for the other kinds the text stays empty, which the pickers of
    // the dimension grids pass on.
    if (row.pickerCaptionCode)
        k.pickerCaptionCode = QString::fromUtf16(row.pickerCaptionCode);
    if (row.form == Form::Bill) {
        k.columns = DocumentKind::columnsWithGainLoss();
        k.slotCount = 50;
    } else {
        k.columns = DocumentKind::columnsWithoutGainLoss();
        k.slotCount = 20;
        // A bill keeps the default widths of DocumentKind; the name column grows here from 0.2 to
        // 0.27 on the header and from 0.1 to 0.15 on the lines.
        k.headerGridWidths = {0.27, 0.7};
        k.lineGridWidths = {0.15, 0.4};
    }
    return k;
}

// The values index the table in kind(), so both must keep the same order.
enum Kind { SalesBill, PurchaseBill, Receipt, Payment };

const DocumentKind& kind(Kind which)
{
    // Built once, at the first call, and kept until the program ends, so references to the kinds
    // stay valid.
    static const DocumentKind kinds[] = {
        kindOf({kSalesSide, {1}, Form::Bill, u" 销售(应收款)单  ", u"应收单", u"应收单据内容导入", nullptr}),
        kindOf({kPurchaseSide, {2}, Form::Bill, u"采购(应付款)单", u"应付单", u"应付单据内容导入", nullptr}),
        kindOf({kSalesSide, {3}, Form::Settlement, u"收  款  单", u"收款单", u"收款单据内容导入", u"业务单据"}),
        kindOf({kPurchaseSide, {4, 5}, Form::Settlement, u"付  款  单", u"付款单", u"付款单据内容导入", nullptr}),
    };
    return kinds[which];
}

} // namespace

const DocumentKind& DocumentKind::salesBill()
{
    return kind(SalesBill);
}

const DocumentKind& DocumentKind::purchaseBill()
{
    return kind(PurchaseBill);
}

const DocumentKind& DocumentKind::receipt()
{
    return kind(Receipt);
}

const DocumentKind& DocumentKind::payment()
{
    return kind(Payment);
}

} // namespace qm::documents
