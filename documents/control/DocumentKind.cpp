#include "documents/control/DocumentKind.h"

#include <QStringList>

namespace qm::documents {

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
    return -1;
}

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

DocumentKind makeSalesBill()
{
    DocumentKind k;
    k.side = core::DocumentSide::Sales;
    k.classes = {1};
    k.priceColumn = QStringLiteral("xs_price");
    k.pickerPriceColumn = 9;
    k.columns = DocumentKind::columnsWithGainLoss();
    k.slotCount = 50;
    k.title = QStringLiteral(" 销售(应收款)单  ");
    k.printTitle = QStringLiteral("应收单");
    k.menuTitle = QStringLiteral("应收单据内容导入");
    k.basisIndex = QStringLiteral("jxcXiaoShouMaster");
    k.basisIndexName = QStringLiteral("销售收款");
    return k;
}

DocumentKind makePurchaseBill()
{
    DocumentKind k;
    k.side = core::DocumentSide::Purchase;
    k.classes = {2};
    k.priceColumn = QStringLiteral("cg_price");
    k.pickerPriceColumn = 8;
    k.columns = DocumentKind::columnsWithGainLoss();
    k.slotCount = 50;
    k.title = QStringLiteral("采购(应付款)单");
    k.printTitle = QStringLiteral("应付单");
    k.menuTitle = QStringLiteral("应付单据内容导入");
    k.basisIndex = QStringLiteral("jxcCaiGouMaster");
    k.basisIndexName = QStringLiteral("采购付款");
    return k;
}

DocumentKind makeReceipt()
{
    DocumentKind k;
    k.side = core::DocumentSide::Sales;
    k.classes = {3};
    k.priceColumn = QStringLiteral("xs_price");
    k.pickerPriceColumn = 9;
    k.columns = DocumentKind::columnsWithoutGainLoss();
    k.slotCount = 20;
    k.title = QStringLiteral("收  款  单");
    k.printTitle = QStringLiteral("收款单");
    k.menuTitle = QStringLiteral("收款单据内容导入");
    k.basisIndex = QStringLiteral("jxcXiaoShouMaster");
    k.basisIndexName = QStringLiteral("销售收款");
    k.pickerCaptionCode = QStringLiteral("业务单据");
    k.headerGridWidths = {0.27, 0.7};
    k.lineGridWidths = {0.15, 0.4};
    return k;
}

DocumentKind makePayment()
{
    DocumentKind k;
    k.side = core::DocumentSide::Purchase;
    k.classes = {4, 5};
    k.priceColumn = QStringLiteral("cg_price");
    k.pickerPriceColumn = 8;
    k.columns = DocumentKind::columnsWithoutGainLoss();
    k.slotCount = 20;
    k.title = QStringLiteral("付  款  单");
    k.printTitle = QStringLiteral("付款单");
    k.menuTitle = QStringLiteral("付款单据内容导入");
    k.basisIndex = QStringLiteral("jxcCaiGouMaster");
    k.basisIndexName = QStringLiteral("采购付款");
    k.headerGridWidths = {0.27, 0.7};
    k.lineGridWidths = {0.15, 0.4};
    return k;
}

} // namespace

const DocumentKind& DocumentKind::salesBill()
{
    static const DocumentKind kind = makeSalesBill();
    return kind;
}

const DocumentKind& DocumentKind::purchaseBill()
{
    static const DocumentKind kind = makePurchaseBill();
    return kind;
}

const DocumentKind& DocumentKind::receipt()
{
    static const DocumentKind kind = makeReceipt();
    return kind;
}

const DocumentKind& DocumentKind::payment()
{
    static const DocumentKind kind = makePayment();
    return kind;
}

} // namespace qm::documents
