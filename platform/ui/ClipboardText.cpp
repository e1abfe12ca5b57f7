#include "platform/ui/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qm::ui {

QString clipboardText()
{
    QString text = QGuiApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    return text;
}

void setClipboardText(const QString& text)
{
    QString rows = text;
    rows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rows.replace(u'\r', u'\n');
    QGuiApplication::clipboard()->setText(rows);
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace qm::ui
