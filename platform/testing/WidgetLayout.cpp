/*
 * Collects layout findings as text, an empty list meaning none. Both checks run on the same
 * recursive walk, which hands each parent and its shown children to a visitor; the visitor
 * compares rectangles and appends names to its list.
 */
#include "platform/testing/WidgetLayout.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWidget>

#include <functional>

namespace qm::testing {

namespace {

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool composite(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w);
}

// The controls directly inside `parent` that show: visible, of some size, and not a
// mouse-transparent decoration.
QList<const QWidget*> shownChildren(const QWidget& parent)
{
    QList<const QWidget*> children;
    for (const QObject* o : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // A child window's geometry is in screen coordinates, so it can't be compared with its
        // siblings'. isHidden() asks about the control's own state: one merely waiting for its
        // parent to show still counts.
        if (w && !w->isWindow() && !w->isHidden() && !w->geometry().isEmpty()
            && !w->testAttribute(Qt::WA_TransparentForMouseEvents))
            children << w;
    }
    return children;
}

// Visits `window` and every shown control below it whose inside is the system's own.
void walk(const QWidget& window, const std::function<void(const QWidget&, const QList<const QWidget*>&)>& visit)
{
    const QList<const QWidget*> children = shownChildren(window);
    visit(window, children);
    // A composite control has already been visited as a child of `window`; only the descent into
    // it is skipped.
    for (const QWidget* child : children)
        if (!composite(child))
            walk(*child, visit);
}

} // namespace

QStringList overlappingControls(const QWidget& window)
{
    QStringList pairs;
    walk(window, [&pairs](const QWidget&, const QList<const QWidget*>& children) {
        // Starting j after i reports a pair once. Rectangles that merely touch don't intersect: x
        // 0 with width 10 ends at pixel 9, beside a neighbour at x 10.
        for (qsizetype i = 0; i < children.size(); ++i)
            for (qsizetype j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    pairs << nameOf(children[i]) + QStringLiteral(" | ") + nameOf(children[j]);
    });
    return pairs;
}

QStringList cutControls(const QWidget& window)
{
    QStringList cut;
    walk(window, [&cut](const QWidget& parent, const QList<const QWidget*>& children) {
        for (const QWidget* child : children)
            if (!parent.rect().contains(child->geometry()))
                cut << nameOf(child);
    });
    return cut;
}

} // namespace qm::testing
