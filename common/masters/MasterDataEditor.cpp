#include "common/masters/MasterDataEditor.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::common {

MasterDataEditor::MasterDataEditor(QWidget* parent) : QWidget(parent)
{
}

void MasterDataEditor::buildToolBar()
{
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{Add.data(), u"增加"},
                                    {Delete.data(), u"删除"},
                                    {Edit.data(), u"编辑"},
                                    ui::separator,
                                    {Save.data(), u"保存"},
                                    {Cancel.data(), u"取消"},
                                    ui::separator,
                                    {Print.data(), u"打印"},
                                    ui::separator,
                                    {Close.data(), u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
}

void MasterDataEditor::buildToolBar(std::initializer_list<ui::ToolButton> buttons, const ToolKeys& keys)
{
    m_keys = keys;
    ToolBar =
        new ui::KeyedToolBar(this, QStringLiteral("ToolBar"), buttons, [this](const QString& key) { ToolBar_ButtonClick(key); });
}

QAction* MasterDataEditor::button(const QString& key) const
{
    return ToolBar->button(key);
}

void MasterDataEditor::ToolBar_ButtonClick(const QString& key)
{
    beforeButton(key);
    if (key == m_keys.add) {
        addClicked();
    } else if (key == m_keys.del) {
        deleteClicked();
    } else if (key == m_keys.edit) {
        editClicked();
    } else if (key == m_keys.save) {
        if (editing() && saveClicked(m_pending))
            enterBrowse();
    } else if (key == m_keys.cancel) {
        cancelClicked();
        enterBrowse();
    } else if (key == m_keys.print) {
        printClicked();
    } else if (key == m_keys.close) {
        closeClicked();
    }
}

void MasterDataEditor::closeClicked()
{
    ui::unload(*this);
}

void MasterDataEditor::setBrowseControls(const QList<QWidget*>& controls)
{
    m_browseControls.clear();
    for (QWidget* w : controls)
        m_browseControls << w;
}

void MasterDataEditor::setEditFrame(QWidget* frame, QWidget* keyBox)
{
    m_editFrame = frame;
    m_keyBox = keyBox;
}

void MasterDataEditor::enterEdit(Pending mark)
{
    m_pending = mark;
    applyState();
}

void MasterDataEditor::enterBrowse()
{
    m_pending = Pending::None;
    applyState();
    browseEntered();
    applyState();
}

void MasterDataEditor::applyState()
{
    const bool edit = editing();
    setEnabledAt(m_keys.add, !edit && canAdd());
    setEnabledAt(m_keys.del, !edit && canChange());
    setEnabledAt(m_keys.edit, !edit && canChange());
    setEnabledAt(m_keys.save, edit);
    setEnabledAt(m_keys.cancel, edit);
    setEnabledAt(m_keys.print, !edit && canPrint());
    setEnabledAt(m_keys.close, !edit || canCloseWhile(m_pending));
    for (const QPointer<QWidget>& w : m_browseControls)
        if (w)
            w->setEnabled(!edit);
    if (m_editFrame)
        m_editFrame->setEnabled(edit);
    if (m_keyBox)
        m_keyBox->setEnabled(false);
    ui::setUnsavedWork(*this, edit);
}

void MasterDataEditor::setEnabledAt(const QString& key, bool on)
{
    if (QAction* a = button(key))
        a->setEnabled(on);
}

// Each activation takes the Close command away again: the window is left through 关闭.
void MasterDataEditor::showEvent(QShowEvent* event)
{
    core::DisableCloseButton(this);
    QWidget::showEvent(event);
}

void MasterDataEditor::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

bool MasterDataEditor::confirm(const QString& question)
{
    return ui::message(question, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

QFormLayout* MasterDataEditor::propertyFrame(QGroupBox*& frame, QLineEdit** boxes, int count)
{
    frame = new QGroupBox(QStringLiteral("属性"), this);
    frame->setObjectName(QStringLiteral("FGrid"));
    auto* form = new QFormLayout(frame);
    for (int i = 0; i < count; ++i) {
        boxes[i] = new QLineEdit(frame);
        boxes[i]->setObjectName(QStringLiteral("TxtPro%1").arg(i));
    }
    return form;
}

void MasterDataEditor::layOutBeside(QWidget* list, QWidget* frame)
{
    auto* body = new QHBoxLayout;
    body->addWidget(list, 1);
    body->addWidget(frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addLayout(body);
}

ui::FlexGrid* MasterDataEditor::listGrid(QWidget* parent, const QString& name, const QStringList& heads, const QList<int>& widths)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setCols(static_cast<int>(heads.size()));
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < heads.size(); ++c) {
        grid->setTextMatrix(0, c, heads.at(c));
        grid->setColWidth(c, widths.value(c));
    }
    return grid;
}

} // namespace qm::common
