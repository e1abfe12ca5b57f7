#pragma once

#include <QString>

class QDateEdit;
class QWidget;

namespace qm::ui {

// The date box of the windows: named, showing "yyyy-MM-dd", with a calendar that drops down.
QDateEdit* dateBox(QWidget* parent, const QString& name);

} // namespace qm::ui
