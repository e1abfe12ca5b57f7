#pragma once

// The report windows' two kinds of message: a warning (exclamation, OK) and a question
// (question icon, Yes and No, No the default).

#include <QString>

class QWidget;

namespace qm::reports {

void warn(const QString& text, QWidget* parent);
bool confirmed(const QString& question, QWidget* parent);

} // namespace qm::reports
