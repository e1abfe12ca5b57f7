#include "common/widgets/PickerDialog.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTreeWidget>

namespace qm::common {

QColor pickerBackground()
{
    return QColor(188, 204, 255);
}

void applyPickerLook(QWidget& window)
{
    window.setFont(ui::documentedFont(QStringLiteral("新宋体"), 9));
    QPalette look = window.palette();
    look.setColor(QPalette::Window, pickerBackground());
    window.setPalette(look);
    window.setAutoFillBackground(true);
}

PickerDialog::PickerDialog(QWidget* parent, CloseBox closeBox) : QDialog(parent)
{
    applyPickerLook(*this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    if (closeBox == CloseBox::Removed)
        core::DisableCloseButton(this);
}

int PickerDialog::virtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // A chord with Ctrl or Alt types no letter or digit into a picker's search.
    const bool chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord && ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)))
        return 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event.modifiers().testFlag(Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_F3: return kF3;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Minus: return event.modifiers().testFlag(Qt::KeypadModifier) ? 109 : 189;
    default: return 0;
    }
}

void PickerDialog::setDesignSize(int widthTwips, int heightTwips)
{
    // Never smaller than the layout needs: a fixed size below it squeezes the controls over each
    // other (a larger font, a frame with more rows than the design counted on).
    setFixedSize(QSize(ui::twips(widthTwips), ui::twips(heightTwips)).expandedTo(minimumSizeHint()));
}

void PickerDialog::watchList(QWidget& list)
{
    m_list = &list;
    list.installEventFilter(this);
    if (auto* grid = qobject_cast<ui::FlexGrid*>(&list)) {
        connect(grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this, grid] {
                    if (grid->mouseRow() >= grid->fixedRows())
                        listDoubleClick();
                }));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(&list)) {
        connect(tree, &QTreeWidget::itemDoubleClicked, this, ui::guarded(this, [this] { listDoubleClick(); }));
    }
}

bool PickerDialog::listKeyDown(int)
{
    return false;
}

void PickerDialog::reject()
{
    // Esc outside the list does nothing: each picker names its way out.
}

void PickerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::runGuarded(this, [this] { Form_Activate(); });
}

void PickerDialog::closeEvent(QCloseEvent* event)
{
    hide();
    event->accept();
}

bool PickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = virtualKey(*static_cast<QKeyEvent*>(event));
        bool used = false;
        ui::runGuarded(this, [&] {
            used = listKeyDown(key);
            if (!used && key == kEnter)
                listEnter();
            else if (!used && key == kEscape)
                listEscape();
        });
        if (used || key == kEnter || key == kEscape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::common
