#include "core/WholeNumberBox.h"

#include "core/NumberText.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPointer>

namespace qm::core {

std::optional<qint64> wholeNumberOfBox(QLineEdit& box, const QString& field, qint64 lowest, qint64 highest,
                                       std::optional<qint64> empty)
{
    if (box.text().trimmed().isEmpty() && empty)
        return empty;
    if (const std::optional<qint64> value = wholeNumberIn(box.text(), lowest, highest))
        return value;
    const QPointer<QLineEdit> watched(&box);
    ui::message(wholeNumberRefusal(field, lowest, highest), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {},
                box.window());
    if (watched) {
        watched->setFocus();
        watched->selectAll();
    }
    return std::nullopt;
}

} // namespace qm::core
