/*
 * Builds the about dialog in code: the constructor creates the widgets, lays them out and connects
 * OK, then Form_Load fills in the texts that depend on the title and version. OK closes the dialog
 * through `accept`.
 */
#include "sumcraft/frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::sumcraft {

const QString frmAbout::kApplicationTitle = QStringLiteral("Sumcraft");

namespace {

QFrame* aboutLine(QWidget* parent)
{
    // The parent owns the line and deletes it, so the caller keeps no pointer.
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QString frmAbout::versionText()
{
    // File version 2.00.0246.
    return QStringLiteral("2.0.246");
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // Title and version labels stay empty until Form_Load.
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(QStringLiteral("App Description"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDisclaimer = new QLabel(QStringLiteral("Warning: ..."), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    // The inner layouts start without a parent; addLayout hands each to the layout around it, up
    // to the one installed on the dialog.
    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(aboutLine(this));
    layout->addLayout(bottom);
    // Ties the dialog to its size hint: the user can't resize it, and it still grows to fit the
    // texts set afterwards.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is also the cancel button: Escape ends the dialog as QDialog does.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Must come after the labels are created, since it writes through their pointers.
    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    lblTitle->setText(kApplicationTitle);
    lblVersion->setText(QStringLiteral("Version ") + versionText());
}

void frmAbout::cmdOK_Click()
{
    // Makes exec return 1, where Escape gives 0; showAbout turns both into exit code 0.
    accept();
}

} // namespace qm::sumcraft
