#pragma once

#include <QWidget>

namespace qm::reports {

// Turns a widget's painting off while it is filled, and on again however the filling ends.
class PaintPause {
public:
    explicit PaintPause(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
    ~PaintPause() { m_widget->setUpdatesEnabled(true); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* m_widget;
};

} // namespace qm::reports
