#pragma once

// The controls the book print windows share: named for tests and scripts, boxes with their text
// centred, a box's number read by its leading digits (empty or letters: 0), and a count a run
// writes back whole into a box that limits what is typed.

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

inline void writeBack(QLineEdit* box, int value)
{
    const QString text = QString::number(value);
    if (text.size() > box->maxLength())
        box->setMaxLength(static_cast<int>(text.size()));
    box->setText(text);
}

} // namespace qm::books::printcontrols
