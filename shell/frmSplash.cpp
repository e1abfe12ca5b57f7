/*
 * Paints the start picture in memory and shows it, scaled, in a frameless window centred on the
 * primary screen. The constructor does all the work; showing and closing the window is left to its
 * caller.
 */
#include "shell/frmSplash.h"

#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ShellSettings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace qm::shell {

namespace {

QPixmap splashPicture()
{
    QPixmap picture(450, 250);
    QPainter p(&picture);
    QLinearGradient shade(0, 0, 450, 250);
    shade.setColorAt(0, QColor(20, 60, 110));
    shade.setColorAt(1, QColor(90, 150, 200));
    // A new pixmap holds undefined pixels, so the gradient must cover the whole rectangle before
    // any text is drawn.
    p.fillRect(picture.rect(), shade);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 60, 450, 60), Qt::AlignCenter, QStringLiteral("Quillmark"));
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(0, 130, 450, 30), Qt::AlignCenter, QStringLiteral("正在准备工作环境，请稍候……"));
    p.drawText(QRect(0, 200, 440, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Ver ") + ProgramVersion::current().text());
    return picture;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    ui::setMdiChild(*this, false);
    setFixedSize(ui::twips(6570), ui::twips(4320));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(splashPicture());
    // The label is placed once, with no layout, so the fixed size must already be set when rect()
    // is read here.
    Image1->setGeometry(rect());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace qm::shell
