#pragma once

// The controls the book print windows share: named for tests and scripts, boxes with their text
// centred, and a box's number read by its leading digits (empty or letters: 0).

#include "core/NumberText.h"

#include <QLineEdit>
#include <QString>

namespace qm::books::printcontrols {

template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

inline QLineEdit* box(QWidget* parent, const QString& name, const QString& text, int maxLength = 32767)
{
    auto* box = named(new QLineEdit(text, parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

inline int number(const QLineEdit* box)
{
    return core::leadingWholeNumber(box->text().trimmed());
}

} // namespace qm::books::printcontrols
