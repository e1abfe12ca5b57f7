#include "shell/ProgramIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace qm::shell {

namespace {

QPixmap drawn(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient blue(box.topLeft(), box.bottomLeft());
    blue.setColorAt(0, QColor(58, 150, 214));
    blue.setColorAt(1, QColor(26, 84, 150));
    p.setPen(QPen(QColor(18, 60, 110), size >= 32 ? 1.5 : 1.0));
    p.setBrush(blue);
    p.drawRoundedRect(box, size / 6.0, size / 6.0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(size * 3 / 4);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("Q"));
    return picture;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawn(size));
    return icon;
}

} // namespace qm::shell
