#include "shell/OutsideComponent.h"

#include "accounts/partners/CustomerDataComponent.h"

namespace qm::shell {

namespace {

// The options window only opens the source; the partner import reads it through the same
// component.
class RegisteredComponent final : public OutsideComponent {
public:
    explicit RegisteredComponent(std::unique_ptr<accounts::CustomerDataComponent> component) : m_component(std::move(component))
    {
    }
    void OpenSource(QString& connectionText) override { m_component->OpenSource(connectionText); }

private:
    std::unique_ptr<accounts::CustomerDataComponent> m_component;
};

} // namespace

std::unique_ptr<OutsideComponent> OutsideComponent::create(const QString& identifier)
{
    return std::make_unique<RegisteredComponent>(accounts::CustomerDataComponents::create(identifier));
}

} // namespace qm::shell
