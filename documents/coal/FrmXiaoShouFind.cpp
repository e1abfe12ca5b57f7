/*
 * Lets the clerk set the conditions of a report search and puts a picked partner or outbound
 * method into a text box. The window runs no search itself: its two buttons record the outcome in
 * SelOK and hide it, so the caller can read the boxes and their tags from the still living object
 * afterwards. The two pick functions stand apart from the window and work on whatever box they are
 * handed.
 */
#include "documents/coal/FrmXiaoShouFind.h"

#include "common/pickers/FrmSupport.h"
#include "common/pickers/frmQI.h"
#include "core/DisableCloseButton.h"
#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::documents {

void pickPartnerInto(QLineEdit* box)
{
    // A pick that returns nothing changes neither tag nor text. The key goes in before the text,
    // so a slot on the box's textChanged already finds the new key.
    if (const auto choice = common::frmQI::pick(QStringLiteral("往来单位"), 0)) {
        box->setProperty("tag", QString::number(choice->id));
        box->setText(choice->name);
    }
}

void pickOutboundMethodInto(QLineEdit* box)
{
    common::FrmSupport& picker = ui::form<common::FrmSupport>();
    picker.GridInitialze(QStringLiteral("DBCRK_FS"), QStringLiteral("出库"), QStringLiteral("DBCRK_FS"));
    ui::showModal(picker);
    common::FrmSupport& chosen = ui::form<common::FrmSupport>();
    // The method's ID is the one its row keeps, not its cell's text read back.
    if (const std::optional<int> id = chosen.currentId(); id && chosen.button(QStringLiteral("xz"))->isEnabled()) {
        box->setProperty("tag", QString::number(*id));
        box->setText(chosen.Grid->textMatrix(chosen.Grid->row(), 1));
    }
    // Runs whether or not a method was taken, and only after the last use of the row and its text:
    // the picker must not be touched past this point.
    ui::unload<common::FrmSupport>();
}

FrmXiaoShouFind::FrmXiaoShouFind()
{
    setObjectName(QStringLiteral("FrmXiaoShouFind"));
    setWindowTitle(QStringLiteral("销售查找"));
    // Gives the pointer back with its own type, so one statement creates, names and stores a
    // widget.
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    tWCDH = named(new QLineEdit(this), "tWCDH");
    tJSDW = named(new QLineEdit(this), "tJSDW");
    CKFS = named(new QLineEdit(this), "CKFS");
    tJSPH = named(new QLineEdit(this), "tJSPH");
    CKRK = named(new QCheckBox(QStringLiteral("未入库"), this), "CKRK");
    cmdOK = named(new QPushButton(QStringLiteral("确定(&O)"), this), "cmdOK");
    cmdCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), "cmdCancel");
    ucJSDW = named(new core::UCCommand(this), "ucJSDW");
    ucCKFS = named(new core::UCCommand(this), "ucCKFS");
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, [this] {
                SelOK = true;
                hide();
            }));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, [this] {
                SelOK = false;
                hide();
            }));
    connect(ucJSDW, &core::UCCommand::Click, this, ui::guarded(this, [this] { pickPartnerInto(tJSDW); }));
    connect(ucCKFS, &core::UCCommand::Click, this, ui::guarded(this, [this] { pickOutboundMethodInto(CKFS); }));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("完成单号:"), this), 0, 0);
    grid->addWidget(tWCDH, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("结算单位:"), this), 1, 0);
    grid->addWidget(tJSDW, 1, 1);
    grid->addWidget(ucJSDW, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("出库方式:"), this), 2, 0);
    grid->addWidget(CKFS, 2, 1);
    grid->addWidget(ucCKFS, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("结算批号:"), this), 3, 0);
    grid->addWidget(tJSPH, 3, 1, 1, 2);
    grid->addWidget(CKRK, 4, 1);
    grid->addWidget(cmdOK, 5, 1);
    grid->addWidget(cmdCancel, 5, 2);
}

void FrmXiaoShouFind::Form_Load()
{
    // The constructor leaves this out, so whoever shows the window has to call Form_Load() itself.
    core::DisableCloseButton(this);
}

} // namespace qm::documents
