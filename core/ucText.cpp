/*
 * Builds a text box above a thin line, with a button laid over its right end, and lets the host
 * see and alter keys before the box gets them. An event filter on the box turns key events into
 * signals whose int arguments are references, so the host answers by writing to them. A changed
 * key press goes back to the box as a new event, and m_forwarding lets that one pass the filter.
 * Colour and font live in the box itself; readProperties and writeProperties carry them, with the
 * other stored settings, between the control and a map.
 */
#include "core/ucText.h"

#include "core/ControlError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace qm::core {

namespace {

const QSize kButton(ui::twips(270), ui::twips(270));
const QSize kDesign(ui::twips(2250), ui::twips(300));
const int kBottomGap = ui::twips(10); // between the text box and the control's bottom

const QString kForeColor = QStringLiteral("ForeColor");
const QString kEnabled = QStringLiteral("Enabled");
const QString kFont = QStringLiteral("Font");
const QString kTableName = QStringLiteral("TableName");

} // namespace

ucText::ucText(QWidget* parent)
    : QWidget(parent), m_text(new QLineEdit(this)), m_line(new QFrame(this)), m_find(new QToolButton(this))
{
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFrame(false);
    // Key events go to the child that has the focus, not to this control, so they have to be
    // caught at the box.
    m_text->installEventFilter(this);
    m_line->setObjectName(QStringLiteral("Line1"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Plain);
    m_find->setObjectName(QStringLiteral("cmdFind"));
    m_find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // A click on the button must not take the focus out of the box; cmdFind_Click then puts it
    // there if it was elsewhere.
    m_find->setFocusPolicy(Qt::NoFocus);
    connect(m_find, &QToolButton::clicked, this, &ucText::cmdFind_Click);

    // The layout of the design; resizing moves the parts only where the control has room.
    resize(kDesign);
    // A widget that isn't shown yet gets its resize event only when it is shown, so the parts are
    // placed by hand here.
    m_text->setGeometry(0, 0, kDesign.width(), kDesign.height() - kBottomGap);
    m_line->setGeometry(0, kDesign.height() - kBottomGap, kDesign.width(), 1);
    m_find->setGeometry(kDesign.width() - kButton.width(), kDesign.height() - kButton.height(), kButton.width(),
                        kButton.height());
    m_find->raise();
    m_text->clear();
}

QSize ucText::sizeHint() const
{
    return kDesign;
}

void ucText::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // Width and height are handled apart, so one can follow the control while the other stays.
    // With a button 18 wide, widths up to 54 leave the horizontal layout as it was.
    if (w > 3 * m_find->width()) {
        m_text->resize(w, m_text->height());
        // QRect::right() is left + width - 1, hence the + 1: a box 150 wide at 0 has right() 149,
        // and a button 18 wide lands at 132.
        m_find->move(m_text->geometry().right() + 1 - m_find->width(), m_find->y());
        m_line->resize(w, m_line->height());
    }
    if (h >= m_find->height()) {
        m_text->resize(m_text->width(), h - kBottomGap);
        m_find->move(m_find->x(), h - m_find->height());
        m_line->move(0, h - kBottomGap);
    }
}

void ucText::cmdFind_Click()
{
    m_text->setFocus();
}

QColor ucText::defaultForeColor()
{
    return QApplication::palette().color(QPalette::WindowText);
}

QColor ucText::ForeColor() const
{
    return m_text->palette().color(QPalette::Text);
}

void ucText::setForeColor(const QColor& color)
{
    QPalette p = m_text->palette();
    // Without a colour group, setColor changes the active, inactive and disabled groups alike, so
    // a disabled box shows the colour too.
    p.setColor(QPalette::Text, color);
    m_text->setPalette(p);
    emit propertyChanged(kForeColor);
}

// QWidget::setEnabled isn't virtual: a call through a QWidget pointer bypasses this method and its
// signal.
void ucText::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    emit propertyChanged(kEnabled);
}

QFont ucText::Font() const
{
    return m_text->font();
}

void ucText::setFont(const QFont& font)
{
    m_text->setFont(font);
    emit propertyChanged(kFont);
}

void ucText::setTableName(const QString&)
{
    // Thrown on each call, whatever the value; m_tableName is filled by readProperties alone.
    throw ControlError(ControlError::kDesignTimeOnly, QStringLiteral("不能在运行时设置 TableName 属性"));
}

void ucText::readProperties(const QVariantMap& stored)
{
    // The base method and the box are called directly, so loading a stored design emits no
    // propertyChanged.
    QWidget::setEnabled(stored.value(kEnabled, true).toBool());
    const QColor color = stored.value(kForeColor).value<QColor>();
    QPalette p = m_text->palette();
    p.setColor(QPalette::Text, color.isValid() ? color : defaultForeColor());
    m_text->setPalette(p);
    // Without a stored font the box takes its container's.
    m_text->setFont(stored.contains(kFont) ? stored.value(kFont).value<QFont>() : QWidget::font());
    m_tableName = stored.value(kTableName).toString();
}

void ucText::writeProperties(QVariantMap& stored) const
{
    // Removing a default, and not just skipping it, clears an older value that the map may still
    // hold.
    const auto put = [&stored](const QString& name, const QVariant& value, bool isDefault) {
        if (isDefault)
            stored.remove(name);
        else
            stored.insert(name, value);
    };
    put(kForeColor, ForeColor(), ForeColor() == defaultForeColor());
    put(kEnabled, Enabled(), Enabled());
    // The comparison uses the same container font that readProperties falls back to, so a font
    // left out here comes back equal under the same container.
    put(kFont, Font(), Font() == QWidget::font());
    put(kTableName, m_tableName, m_tableName.isEmpty());
}

bool ucText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && !m_forwarding) {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease)
            return keyReleased(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool ucText::keyPressed(QKeyEvent* event)
{
    int key = event->key();
    int shift = ui::FlexGrid::shiftMask(event->modifiers());
    emit KeyDown(key, shift);
    // A key set to 0 ends here: the event counts as handled, and KeyPress isn't raised for its
    // characters.
    if (key == 0)
        return true;
    QString typed;
    // KeyPress is raised once for each UTF-16 unit of the text, so a key without text, such as an
    // arrow, raises none.
    for (QChar ch : event->text()) {
        int code = ch.unicode();
        emit KeyPress(code);
        if (code != 0)
            typed += QChar(static_cast<char16_t>(code));
    }
    // Nothing changed, so false lets the box take the original event. If the host turns 97 (a)
    // into 65 (A), the texts differ and the original is swallowed in favour of a new event.
    if (key == event->key() && typed == event->text())
        return false;
    // The host changed the key or the character: the box receives the changed one.
    QKeyEvent changed(QEvent::KeyPress, key, event->modifiers(), typed, event->isAutoRepeat());
    // The new event passes through this same filter and would raise the signals again without the
    // flag. sendEvent returns after delivery, so the flag can be cleared at once and the event can
    // live on the stack.
    m_forwarding = true;
    QCoreApplication::sendEvent(m_text, &changed);
    m_forwarding = false;
    return true;
}

bool ucText::keyReleased(QKeyEvent* event)
{
    int key = event->key();
    int shift = ui::FlexGrid::shiftMask(event->modifiers());
    emit KeyUp(key, shift);
    // True stops the release here; for a key other than 0 the box gets the original event.
    return key == 0;
}

} // namespace qm::core
