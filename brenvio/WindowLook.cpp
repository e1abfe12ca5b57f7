/*
 * Gives a window its shared frame, colour and font in one call.
 */
#include "brenvio/WindowLook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qm::brenvio {

void applyWindowLook(QWidget& window)
{
    // Replaces the window's flags as a whole; Qt hides a visible widget when they change, so call
    // this before showing.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xBC, 0xCC, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(QFont(QStringLiteral("新宋体"), 9));
}

} // namespace qm::brenvio
