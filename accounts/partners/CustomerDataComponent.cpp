/*
 * Keeps a process-wide table of factories for customer-data components, from which create() makes
 * a new one per call. Both add() and create() go through keyOf(), so differently cased or padded
 * identifiers meet on one key.
 */
#include "accounts/partners/CustomerDataComponent.h"

#include "accounts/partners/clsCostmer.h"
#include "platform/db/DbError.h"

#include <QMap>

namespace qm::accounts {

namespace {

QString keyOf(const QString& identifier)
{
    return identifier.trimmed().toLower();
}

QMap<QString, std::pair<QString, CustomerDataComponents::Factory>>& registry()
{
    // The lower-cased key finds the entry, while the pair keeps the identifier as written for the
    // error text and identifiers().
    static QMap<QString, std::pair<QString, CustomerDataComponents::Factory>> components = {
        {keyOf(CustomerDataComponents::kDefaultIdentifier),
         {CustomerDataComponents::kDefaultIdentifier, [] { return std::make_unique<clsCostmer>(); }}},
    };
    return components;
}

} // namespace

const QString CustomerDataComponents::kDefaultIdentifier = QStringLiteral("Ferrowick.clsCostmer");

std::unique_ptr<CustomerDataComponent> CustomerDataComponents::create(const QString& identifier)
{
    const auto found = registry().constFind(keyOf(identifier));
    if (found == registry().constEnd())
        throw db::DbError(429, QStringLiteral("外部单位数据组件 <%1> 不存在，无法创建(可用: %2)")
                                   .arg(identifier.trimmed(), identifiers().join(QStringLiteral(", "))));
    return found->second();
}

void CustomerDataComponents::add(const QString& identifier, Factory factory)
{
    registry().insert(keyOf(identifier), {identifier.trimmed(), std::move(factory)});
}

QStringList CustomerDataComponents::identifiers()
{
    QStringList out;
    // QMap iterates by key, so the list comes sorted by the lower-cased identifier.
    for (const auto& entry : std::as_const(registry()))
        out << entry.first;
    return out;
}

} // namespace qm::accounts
