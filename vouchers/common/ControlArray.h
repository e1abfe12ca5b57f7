#pragma once

#include "platform/ui/HandlerGuard.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

namespace qm::vouchers {

// A control array of the voucher windows: buttons of one kind sharing a name and told apart by
// their index ("Command1(0)", "Command1(1)"), each click reaching the window's handler with the
// button's index.
template <class Button, std::size_t N, class Handler>
std::array<Button*, N> buttonArray(QWidget* parent, const char* name, const std::array<QString, N>& captions, Handler onClick)
{
    std::array<Button*, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        auto* b = new Button(parent);
        b->setText(captions[i]);
        b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        const int index = static_cast<int>(i);
        QObject::connect(b, &QAbstractButton::clicked, parent, ui::guarded(parent, [onClick, index] { onClick(index); }));
        buttons[i] = b;
    }
    return buttons;
}

} // namespace qm::vouchers
