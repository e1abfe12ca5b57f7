#pragma once

#include "documents/control/DocumentKind.h"
#include "documents/control/shiFK.h"
#include "documents/control/shiSK.h"
#include "documents/control/yingFK.h"
#include "documents/control/yingSK.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm::documents::testing {

// One kind of the document family as the tests meet it: its control, the code of its template
// (whose first digit is its bill class), the template's name and the tables it is kept in.
struct FamilyKind {
    const char* name;
    const DocumentKind& kind;
    std::function<std::unique_ptr<DocumentControlBase>()> make;
    QString code;
    QString templateName;
    QString master;
    QString child;

    bool sales() const { return master == u"jxcXiaoShouMaster"; }
};

// The sales bill ("1001" 销售), the purchase bill ("2001" 采购), the receipt ("3001" 收款) and the
// payment ("4001" 付款).
inline const std::vector<FamilyKind>& familyKinds()
{
    static const std::vector<FamilyKind> kinds = {
        {"yingSK", DocumentKind::salesBill(), [] { return std::make_unique<yingSK>(); }, QStringLiteral("1001"),
         QStringLiteral("销售"), QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("jxcXiaoShouChild")},
        {"yingFK", DocumentKind::purchaseBill(), [] { return std::make_unique<yingFK>(); }, QStringLiteral("2001"),
         QStringLiteral("采购"), QStringLiteral("jxcCaiGouMaster"), QStringLiteral("jxcCaiGouChild")},
        {"shiSK", DocumentKind::receipt(), [] { return std::make_unique<shiSK>(); }, QStringLiteral("3001"),
         QStringLiteral("收款"), QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("jxcXiaoShouChild")},
        {"shiFK", DocumentKind::payment(), [] { return std::make_unique<shiFK>(); }, QStringLiteral("4001"),
         QStringLiteral("付款"), QStringLiteral("jxcCaiGouMaster"), QStringLiteral("jxcCaiGouChild")},
    };
    return kinds;
}

inline const FamilyKind& familyKind(const char* name)
{
    for (const FamilyKind& k : familyKinds())
        if (std::string(k.name) == name)
            return k;
    throw std::logic_error(name);
}

} // namespace qm::documents::testing
