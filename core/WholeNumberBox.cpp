#include "core/WholeNumberBox.h"

#include "core/NumberText.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPointer>

namespace qm::core {

namespace {

std::optional<qint64> refused(QLineEdit& box, const QString& field, qint64 lowest, qint64 highest)
{
    const QPointer<QLineEdit> watched(&box);
    ui::message(wholeNumberRefusal(field, lowest, highest), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {},
                box.window());
    if (watched) {
        watched->setFocus();
        watched->selectAll();
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> wholeNumberOfBox(QLineEdit& box, const QString& field, qint64 lowest, qint64 highest,
                                       std::optional<qint64> empty)
{
    if (box.text().trimmed().isEmpty() && empty)
        return empty;
    return numberOfBox(box, BoxReading::WholeNumber, field, lowest, highest);
}

std::optional<qint64> numberOfBox(QLineEdit& box, BoxReading reading, const QString& field, qint64 lowest, qint64 highest)
{
    const QString text = box.text();
    const std::optional<qint64> value = reading == BoxReading::WholeNumber     ? wholeNumberIn(text, lowest, highest)
                                        : reading == BoxReading::LeadingNumber ? leadingWholeNumberIn(text, lowest, highest)
                                                                               : leadingDigitsIn(text, lowest, highest);
    return value ? value : refused(box, field, lowest, highest);
}

} // namespace qm::core
