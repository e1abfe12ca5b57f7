/*
 * Creates the command toolbar and arranges a form from it, two labels, the navigation buttons and
 * the control. Both functions are static and keep nothing: the new widgets belong to the form, and
 * the caller gets the label and button pointers through the arrays it passes in. The toolbar has
 * to be made first, as the layout takes it as an argument.
 */
#include "documents/settlement/EntryFormFrame.h"

#include "platform/ui/HandlerGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// The position is the index given to `move` and the suffix of the button's object name, so
// reordering the captions changes what a click does.
const char* const kNavigationCaptions[] = {"第一个", "前一个", "后一个", "最后一个", "跳转"};

} // namespace

ui::KeyedToolBar* EntryFormFrame::toolBar(QWidget* form, ui::KeyedToolBar::Handler click)
{
    // The letter after & is the command's mnemonic; the letters used here are all different, and a
    // new command needs a free one.
    return new ui::KeyedToolBar(form, QStringLiteral("ToolBar"),
                                {{"pri", u"打印(&P)", nullptr, QStyle::SP_DialogApplyButton},
                                 ui::separator,
                                 {"add", u"增加(&A)", nullptr, QStyle::SP_FileDialogNewFolder},
                                 {"del", u"删除(&D)", nullptr, QStyle::SP_TrashIcon},
                                 {"edi", u"编辑(&E)", nullptr, QStyle::SP_FileDialogDetailedView},
                                 ui::separator,
                                 {"sav", u"保存(&S)", nullptr, QStyle::SP_DialogSaveButton},
                                 {"can", u"取消(&C)", nullptr, QStyle::SP_DialogCancelButton},
                                 ui::separator,
                                 {"mb", u"模板(&M)", u"调入凭证模板", QStyle::SP_FileDialogListView},
                                 ui::separator,
                                 {"adh", u"插行(&I)", nullptr, QStyle::SP_ArrowDown},
                                 {"deh", u"删行(&R)", nullptr, QStyle::SP_DialogDiscardButton},
                                 ui::separator,
                                 {"Query", u"查询(&Q)", nullptr, QStyle::SP_FileDialogContentsView},
                                 ui::separator,
                                 {"clo", u"关闭(&X)", nullptr, QStyle::SP_DialogCloseButton}},
                                std::move(click));
}

void EntryFormFrame::layOut(QWidget* form, ui::KeyedToolBar* toolBar, QWidget* control, Labels& labels,
                            Navigation& navigation, std::function<void(int)> move)
{
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        labels[i] = new QLabel(i == 0 ? QStringLiteral("模板编号:") : QStringLiteral("模板名称:"), form);
        // The second label is named Label1_6, not Label1_1, which matters to a lookup by object
        // name.
        labels[i]->setObjectName(QStringLiteral("Label1_%1").arg(i == 0 ? 0 : 6));
        top->addWidget(labels[i]);
    }
    // The stretch takes the spare width, so the labels stay left and the buttons right.
    top->addStretch(1);
    for (int i = 0; i < DocumentListNavigator::kButtons; ++i) {
        navigation[i] = new QPushButton(QString::fromUtf8(kNavigationCaptions[i]), form);
        navigation[i]->setObjectName(QStringLiteral("MoveCMD_%1").arg(i));
        // In a dialog, Qt would otherwise let the Enter key press one of these buttons.
        navigation[i]->setAutoDefault(false);
        // `move` and `i` are captured by value because the clicks come after this function has
        // returned. With `form` as context the connection ends with the form.
        QObject::connect(navigation[i], &QPushButton::clicked, form, ui::guarded(form, [move, i] { move(i); }));
    }
    auto* rowMove = new QWidget(form);
    rowMove->setObjectName(QStringLiteral("RowMove"));
    auto* moves = new QHBoxLayout(rowMove);
    moves->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : navigation)
        moves->addWidget(b);
    top->addWidget(rowMove);
    auto* layout = new QVBoxLayout(form);
    // As the layout's menu bar, the toolbar sits above the content margins.
    layout->setMenuBar(toolBar);
    layout->addLayout(top);
    layout->addWidget(control, 1);
}

} // namespace qm::documents
