#include "platform/ui/DateBox.h"

#include "platform/ui/NamedWidget.h"

#include <QDateEdit>

namespace qm::ui {

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = named(new QDateEdit(parent), name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

} // namespace qm::ui
