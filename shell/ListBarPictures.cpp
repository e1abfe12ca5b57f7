#include "shell/ListBarPictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace qm::shell {

ListBarPictures::ListBarPictures()
{
    QPixmap granted(32, 32);
    granted.fill(Qt::transparent);
    {
        QPainter p(&granted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(46, 139, 87));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 28, 28, 6, 6);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 22), QPoint(23, 10)}));
    }
    QPixmap refused(32, 32);
    refused.fill(Qt::transparent);
    {
        QPainter p(&refused);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(170, 170, 170));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 28, 28, 6, 6);
        p.setBrush(Qt::white);
        p.drawRect(10, 15, 12, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3));
        p.drawArc(11, 7, 10, 14, 0, 180 * 16);
    }
    m_granted = QIcon(granted);
    m_refused = QIcon(refused);
}

} // namespace qm::shell
