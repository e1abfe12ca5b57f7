#include "documents/settlement/SettlementEntrySettings.h"

#include "documents/control/DocumentKind.h"
#include "documents/control/shiFK.h"
#include "documents/control/shiSK.h"
#include "documents/control/yingFK.h"
#include "documents/control/yingSK.h"

namespace qm::documents {

namespace {

template <class Control>
DocumentControlBase* makeSettlementControl(QWidget* parent)
{
    return new Control(parent);
}

} // namespace

const SettlementEntrySettings& SettlementEntrySettings::receipt()
{
    static const SettlementEntrySettings s{"frmshiSKinput", QStringLiteral("收款单录入"), DocumentKind::receipt(),
                                           QStringLiteral("收款单据查询跳转"), makeSettlementControl<shiSK>};
    return s;
}

const SettlementEntrySettings& SettlementEntrySettings::payment()
{
    static const SettlementEntrySettings s{"frmshiFKinput", QStringLiteral("付款单录入"), DocumentKind::payment(),
                                           QStringLiteral("付款单据查询跳转"), makeSettlementControl<shiFK>};
    return s;
}

const SettlementEntrySettings& SettlementEntrySettings::salesBill()
{
    static const SettlementEntrySettings s{"frmyinSKinput", QStringLiteral("应收单录入"), DocumentKind::salesBill(),
                                           QStringLiteral("应收单据查询跳转"), makeSettlementControl<yingSK>};
    return s;
}

const SettlementEntrySettings& SettlementEntrySettings::purchaseBill()
{
    static const SettlementEntrySettings s{"frmyinFKinput", QStringLiteral("应付单录入"), DocumentKind::purchaseBill(),
                                           QStringLiteral("应付单据查询跳转"), makeSettlementControl<yingFK>};
    return s;
}

} // namespace qm::documents
