/*
 * Paints the tree pictures in code on 16 by 16 pixmaps. draw prepares the canvas and runs the
 * painting callback it is given; box uses it for the folder and sheet shapes. The two marks are
 * kept after their first use, while the icons are painted anew on each call.
 */
#include "common/widgets/TreePictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace qm::common {

namespace {

constexpr int kSize = 16;

QPixmap draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap starts with undefined pixels, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pixmap;
}

QPixmap box(const QColor& fill, const QColor& edge, bool folded)
{
    return draw([&](QPainter& p) {
        p.setPen(edge);
        p.setBrush(fill);
        if (folded) {
            // The folder's body comes first and its tab second, so the tab's lower edge stays
            // visible over the body.
            p.drawRect(1, 4, 14, 10);
            p.drawRect(1, 2, 6, 3);
        } else {
            p.drawRect(3, 1, 10, 14);
            p.drawLine(5, 5, 11, 5);
            p.drawLine(5, 8, 11, 8);
            p.drawLine(5, 11, 9, 11);
        }
    });
}

} // namespace

QPixmap TreePictures::trueMark()
{
    // Painted on the first call, which needs a running GUI application; later calls return copies
    // that share the pixels.
    static const QPixmap mark = draw([](QPainter& p) {
        p.setPen(QPen(QColor(0, 128, 0), 2));
        QPainterPath tick;
        tick.moveTo(3, 8);
        tick.lineTo(7, 12);
        tick.lineTo(13, 3);
        p.drawPath(tick);
    });
    return mark;
}

QPixmap TreePictures::falseMark()
{
    static const QPixmap mark = draw([](QPainter& p) {
        p.setPen(QPen(QColor(192, 0, 0), 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
    });
    return mark;
}

QIcon TreePictures::summaryAccount()
{
    return QIcon(box(QColor(255, 236, 139), QColor(160, 120, 0), true));
}

QIcon TreePictures::detailAccount()
{
    return QIcon(box(Qt::white, QColor(60, 60, 60), false));
}

QIcon TreePictures::accountClass()
{
    return QIcon(box(QColor(135, 190, 250), QColor(30, 80, 160), true));
}

QIcon TreePictures::root()
{
    return QIcon(draw([](QPainter& p) {
        p.setPen(QColor(30, 80, 160));
        p.setBrush(QColor(70, 130, 220));
        p.drawEllipse(2, 2, 12, 12);
    }));
}

QIcon TreePictures::group()
{
    // Shares the yellow folder, so a change to summaryAccount changes groups too.
    return summaryAccount();
}

} // namespace qm::common
