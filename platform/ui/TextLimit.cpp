/*
 * Gives a line edit a maximum length and stops a paste or drop that would pass it before the box
 * sees the event. The TextLimit is a direct child of its box, which is how apply and isApplied
 * find it and why it goes when the box goes. The paste key, a drop and the context menu's paste
 * all run through admits, which also shows the message when it refuses.
 */
#include "platform/ui/TextLimit.h"

#include "platform/ui/Messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace qm::ui {

namespace {

// QLineEdit's own default maximum, so taking the limit away leaves the box as Qt makes it.
constexpr int kNoLimit = 32767;

// The label left of the box in a grid of captions and boxes.
QLabel* gridCaption(const QWidget& parent, const QLineEdit& box)
{
    for (QGridLayout* grid : parent.findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(&box);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Walks left past empty cells to the nearest widget; if that is not a label, the cast
        // gives null and no caption is guessed from further away.
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
                return qobject_cast<QLabel*>(item->widget());
    }
    return nullptr;
}

} // namespace

void TextLimit::apply(QLineEdit& box, int width, const QString& field)
{
    auto* limit = box.findChild<TextLimit*>(QString(), Qt::FindDirectChildrenOnly);
    // A second call updates the same object, so a box never gathers two filters that would each
    // show a message.
    if (!limit)
        limit = new TextLimit(box);
    limit->m_width = width;
    limit->m_field = field;
    box.setMaxLength(width > 0 ? width : kNoLimit);
}

bool TextLimit::isApplied(const QLineEdit& box)
{
    return box.findChild<TextLimit*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

TextLimit::TextLimit(QLineEdit& box) : QObject(&box), m_box(box)
{
    box.installEventFilter(this);
}

QString TextLimit::refusal(const QString& field, int width, int length)
{
    return QStringLiteral("%1最多可输入 %2 个字，要粘贴的文字有 %3 个字，未粘贴。").arg(field).arg(width).arg(length);
}

QString TextLimit::fieldName() const
{
    const auto quoted = [](QString caption) {
        // A caption such as "名称(&N)：" comes out as “名称(N)”.
        caption.remove(u'&').remove(u' ').remove(u':').remove(u'：').remove(u'*');
        return QStringLiteral("“%1”").arg(caption);
    };
    if (!m_field.isEmpty())
        return quoted(m_field);
    // The caption beside the box in its form, or the label that names it as its buddy.
    if (QWidget* parent = m_box.parentWidget()) {
        for (QFormLayout* form : parent->findChildren<QFormLayout*>())
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(&m_box)); label && !label->text().isEmpty())
                return quoted(label->text());
        for (QLabel* label : parent->findChildren<QLabel*>())
            if (label->buddy() == &m_box)
                return quoted(label->text());
        if (QLabel* label = gridCaption(*parent, m_box); label && !label->text().isEmpty())
            return quoted(label->text());
    }
    return QStringLiteral("该栏");
}

bool TextLimit::admits(const QString& text)
{
    if (m_width <= 0 || m_box.isReadOnly())
        return true;
    QString inserted = text;
    inserted.remove(u'\r').remove(u'\n');
    // The selection is replaced, so it does not count: with a width of 10 and 8 characters of
    // which 3 are selected, pasting 5 gives 10 and passes, while 6 gives 11 and is refused.
    const int length = int(m_box.text().size() - m_box.selectedText().size() + inserted.size());
    if (length <= m_width)
        return true;
    // The box may be gone by the time the message returns, and this object with it, so after it
    // only the guarded pointer is used and no member.
    const QPointer<QLineEdit> box(&m_box);
    message(refusal(fieldName(), m_width, int(inserted.size())), Icon::Exclamation, Buttons::Ok, Answer::Ok, {}, m_box.window());
    if (box)
        box->setFocus();
    return false;
}

void TextLimit::installPasteAction(QObject* menu)
{
    for (QAction* action : menu->findChildren<QAction*>()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // The action comes already connected to the box's paste; left so, a refused text would
        // still go in and an admitted one would go in twice.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, &m_box, [this] {
            if (admits(QApplication::clipboard()->text()))
                m_box.paste();
        });
    }
}

bool TextLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box || m_width <= 0)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // True swallows the key on a refusal; otherwise the event goes on and the box pastes by
        // itself.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return !admits(QApplication::clipboard()->text());
        return false;
    case QEvent::Drop: {
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        return data && data->hasText() && !admits(data->text());
    }
    case QEvent::ContextMenu: {
        // The box's own menu, its 粘贴 checked like the key.
        QMenu* menu = m_box.createStandardContextMenu();
        installPasteAction(menu);
        // popup returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return false;
    }
}

} // namespace qm::ui
