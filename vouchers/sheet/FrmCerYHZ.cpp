/*
 * Builds a small fixed-size modal box for one bill number and leaves the typed text in txtPJHM for
 * the caller. Form_Load must run before each showing, since it empties the box, and a preset has
 * to come after it.
 */
#include "vouchers/sheet/FrmCerYHZ.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::vouchers {

namespace {

QRect place(int left, int top, int width, int height)
{
    // Measures are given in twips, 1440 to the inch: at 96 dpi a left of 1395 is 93 pixels.
    return QRect(ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(height));
}

} // namespace

FrmCerYHZ::FrmCerYHZ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerYHZ"));
    setWindowTitle(QStringLiteral("银行辅助账"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ui::twips(5445), ui::twips(1245));
    setFont(ui::documentedFont(QStringLiteral("宋体"), 9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(188, 204, 255));
    setPalette(p);

    txtPJHM = new QLineEdit(this);
    txtPJHM->setObjectName(QStringLiteral("txtPJHM"));
    txtPJHM->setGeometry(place(1395, 210, 3270, 345));
    ui::TextLimit::apply(*txtPJHM, kMaxLength, QStringLiteral("票据号码"));

    Label1 = new QLabel(QStringLiteral("票据号码:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(place(195, 255, 1170, 315));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setFont(ui::documentedFont(QStringLiteral("宋体"), 10.5));

    cmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(place(3120, 720, 1290, 360));
    // As the default button it is also pressed by Enter in the box.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &FrmCerYHZ::cmdOK_Click));

    setTabOrder(txtPJHM, cmdOK);
}

void FrmCerYHZ::Form_Load()
{
    core::DisableCloseButton(this);
    txtPJHM->setText(QString());
    txtPJHM->setFocus();
}

void FrmCerYHZ::cmdOK_Click()
{
    // Hiding ends the modal loop but keeps the dialog and its text alive, so the caller can still
    // read the number. The dialog's result code isn't set here and tells nothing.
    hide();
}

// QDialog sends both Esc and a close request here, and its own version would hide the dialog.
void FrmCerYHZ::reject()
{
}

} // namespace qm::vouchers
