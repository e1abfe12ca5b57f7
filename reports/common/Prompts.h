#pragma once

// The report windows' messages: a notice (no icon, OK), a warning (exclamation, OK), a question
// (question icon, Yes and No, No the default), a store's refusal and a run's notice.

#include "common/lists/StoreResult.h"
#include "reports/common/RunNotice.h"

#include <QString>

class QWidget;

namespace qm::reports {

void tell(const QString& text, QWidget* parent);
void warn(const QString& text, QWidget* parent);
bool confirmed(const QString& question, QWidget* parent);
// A store's refusal shown with its message and icon as it gives them (an empty message was
// answered already); true when the store went on.
bool shown(const common::StoreResult& result, QWidget* parent);

// A run's notice, with its icon and caption, and OK.
void showNotice(const RunNotice& notice, QWidget* parent);

// What a run tells of a report whose template book (or a unit's book) is not there.
QString missingBookText(const QString& book);

} // namespace qm::reports
