#include "shell/GuardedApplication.h"

#include "platform/db/DbError.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/Messages.h"

#include <stdexcept>

namespace qm::shell {

namespace {

// Error numbers the system has always shown for these failures.
constexpr int kOverflow = 6;

void show(int number, const QString& description)
{
    ui::message(ui::errorText(number, description), ui::Icon::Critical);
}

} // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return guardedDelivery([&] { return QApplication::notify(receiver, event); });
}

bool GuardedApplication::guardedDelivery(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const db::DbError& e) {
        show(e.number(), e.description());
    } catch (const office::OfficeError& e) {
        show(e.number(), e.description());
    } catch (const std::overflow_error&) {
        show(kOverflow, QStringLiteral("溢出"));
    } catch (const std::exception& e) {
        show(db::DbError::kGenericFailure, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace qm::shell
