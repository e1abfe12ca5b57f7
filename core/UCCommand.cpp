#include "core/UCCommand.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace qm::core {

namespace {

// Twips of the design size (630 x 585) at 15 twips a pixel.
constexpr QSize kDesignSize(42, 39);

// Event arguments as the control's hosts receive them.
struct MouseArgs {
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
};

short buttonBits(Qt::MouseButtons buttons)
{
    short bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= 1;
    if (buttons & Qt::RightButton)
        bits |= 2;
    if (buttons & Qt::MiddleButton)
        bits |= 4;
    return bits;
}

short shiftBits(Qt::KeyboardModifiers modifiers)
{
    short bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

MouseArgs argsOf(const QMouseEvent* e, Qt::MouseButtons buttons)
{
    return {buttonBits(buttons), shiftBits(e->modifiers()), static_cast<float>(e->position().x()),
            static_cast<float>(e->position().y())};
}

// The control's picture: a small pick sign (a magnifier over a list) in the sixteen basic
// colours, on a transparent ground so that the back colour shows through.
QPixmap drawPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double u = size / 16.0;
    p.setPen(QPen(QColor(0, 0, 128), u));
    for (int row = 0; row < 3; ++row)
        p.drawLine(QPointF(2 * u, (3 + 3 * row) * u), QPointF(8 * u, (3 + 3 * row) * u));
    p.setBrush(QColor(0, 255, 255));
    p.setPen(QPen(Qt::black, u));
    p.drawEllipse(QRectF(7 * u, 6 * u, 5 * u, 5 * u));
    p.setPen(QPen(QColor(128, 0, 0), 2 * u));
    p.drawLine(QPointF(11.5 * u, 10.5 * u), QPointF(14 * u, 13 * u));
    return pixmap;
}

QPixmap picture()
{
    static const QPixmap large = drawPicture(32);
    return large;
}

} // namespace

UCCommand::UCCommand(QWidget* parent) : QWidget(parent), m_image(new QLabel(this))
{
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(picture());
    m_image->setScaledContents(true);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image->setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, defaultBackColor());
    setPalette(pal);
    setMouseTracking(true);
    resize(kDesignSize);
    m_image->setGeometry(rect());
}

QColor UCCommand::defaultBackColor()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor UCCommand::BackColor() const
{
    return palette().color(QPalette::Window);
}

void UCCommand::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    emit propertyChanged(QStringLiteral("BackColor"));
}

void UCCommand::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (!enabled)
        setPressedLook(false);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void UCCommand::readProperties(const QVariantMap& stored)
{
    const QVariant color = stored.value(QStringLiteral("BackColor"));
    setBackColor(color.isValid() ? color.value<QColor>() : defaultBackColor());
    setEnabled(stored.value(QStringLiteral("Enabled"), true).toBool());
}

void UCCommand::writeProperties(QVariantMap& stored) const
{
    stored.remove(QStringLiteral("BackColor"));
    stored.remove(QStringLiteral("Enabled"));
    if (BackColor() != defaultBackColor())
        stored.insert(QStringLiteral("BackColor"), BackColor());
    if (!Enabled())
        stored.insert(QStringLiteral("Enabled"), false);
}

QSize UCCommand::sizeHint() const
{
    return kDesignSize;
}

void UCCommand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_image->setGeometry(0, 0, width(), height());
}

void UCCommand::setPressedLook(bool pressed)
{
    m_image->setFrameStyle(pressed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    m_image->setLineWidth(1);
}

void UCCommand::mousePressEvent(QMouseEvent* event)
{
    setPressedLook(true);
    MouseArgs a = argsOf(event, event->button());
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void UCCommand::mouseMoveEvent(QMouseEvent* event)
{
    MouseArgs a = argsOf(event, event->buttons());
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void UCCommand::mouseReleaseEvent(QMouseEvent* event)
{
    setPressedLook(false);
    MouseArgs a = argsOf(event, event->button());
    emit MouseUp(a.button, a.shift, a.x, a.y);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace qm::core
