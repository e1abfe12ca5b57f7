#include "platform/ui/Messages.h"

#include <QMessageBox>

namespace qm::ui {

namespace {

class DialogHandler : public MessageHandler {
public:
    Answer show(const MessageRequest& r, QWidget* parent) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        switch (r.icon) {
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        }
        QMessageBox::StandardButtons buttons;
        switch (r.buttons) {
        case Buttons::Ok: buttons = QMessageBox::Ok; break;
        case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        box.setStandardButtons(buttons);
        box.setDefaultButton(toButton(r.defaultAnswer));
        return fromButton(box.exec());
    }

private:
    static QMessageBox::StandardButton toButton(Answer a)
    {
        switch (a) {
        case Answer::Ok: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    }
    static Answer fromButton(int b)
    {
        switch (b) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
};

DialogHandler g_dialogs;
MessageHandler* g_handler = &g_dialogs;
QString g_title = QStringLiteral("Tessaloon");

} // namespace

MessageHandler* setMessageHandler(MessageHandler* handler)
{
    MessageHandler* previous = g_handler;
    g_handler = handler ? handler : &g_dialogs;
    return previous;
}

QString applicationTitle()
{
    return g_title;
}

void setApplicationTitle(const QString& title)
{
    g_title = title;
}

Answer message(const QString& text, Icon icon, Buttons buttons, Answer defaultAnswer, const QString& caption,
               QWidget* parent)
{
    return g_handler->show({text, caption.isEmpty() ? g_title : caption, icon, buttons, defaultAnswer}, parent);
}

QString errorText(int number, const QString& description)
{
    return QStringLiteral("错误: ") + QString::number(number) + QStringLiteral(" - ") + description;
}

QString connectionErrorText(int number, const QString& description)
{
    return QStringLiteral("数据连接错误:[") + QString::number(number) + QStringLiteral("] ") + description;
}

} // namespace qm::ui
