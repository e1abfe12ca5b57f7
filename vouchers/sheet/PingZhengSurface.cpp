// The surface of the voucher sheet: its controls in their fixed places and the events they raise.

#include "vouchers/sheet/PingZheng.h"

#include "platform/db/DbError.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "vouchers/common/VirtualKey.h"

#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace qm::vouchers {

namespace {

const QString kSheetFont = QStringLiteral("新宋体");

QRect place(int left, int top, int width, int height)
{
    return QRect(ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(height));
}

template <class W>
W* make(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    // Each control keeps its own font whatever font the sheet itself is given.
    w->setFont(ui::documentedFont(kSheetFont, 9));
    w->setGeometry(geometry);
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    QLabel* l = make<QLabel>(parent, name, geometry);
    l->setText(caption);
    return l;
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, const QRect& geometry, bool bold)
{
    QLineEdit* box = make<QLineEdit>(parent, name, geometry);
    box->setReadOnly(true);
    box->setFont(ui::documentedFont(kSheetFont, 9, bold));
    return box;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

void PingZheng::buildSurface()
{
    setFixedSize(ui::twips(13245), ui::twips(m_kind.heightTwips));
    setFont(ui::documentedFont(kSheetFont, 9));
    buildHeader();
    buildLines();
    buildPanel();
    buildPeople();
    buildWorkingControls();
    connectEvents();
}

void PingZheng::buildHeader()
{
    LblpzBT = label(this, QStringLiteral("LblpzBT"), QStringLiteral(" 记 账 凭 证 "), place(3645, 75, 3210, 495));
    QFont title = ui::documentedFont(QStringLiteral("黑体"), 24);
    title.setUnderline(true);
    LblpzBT->setFont(title);
    LblpzBT->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));

    Lblbc = label(this, QStringLiteral("Lblbc"), QStringLiteral("有错"), place(795, 105, 1200, 465));
    Lblbc->setFont(ui::documentedFont(kSheetFont, 24, true));
    Lblbc->setStyleSheet(QStringLiteral("color: red;"));
    Lblbc->hide();

    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("第"), place(585, 810, 240, 210));
    LblPZH = label(this, QStringLiteral("LblPZH"), QStringLiteral("0"), place(810, 795, 480, 210));
    LblPZH->setFont(ui::documentedFont(kSheetFont, 9, true));
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("号"), place(1305, 810, 240, 210));
    lblYH = label(this, QStringLiteral("lblYH"), QStringLiteral("1/1"), place(1695, 780, 705, 210));
    lblZDRQ = label(this, QStringLiteral("lblZDRQ"), QStringLiteral("制单日期:"), place(3915, 780, 960, 270));
    DTPzdrq = make<QDateEdit>(this, QStringLiteral("DTPzdrq"), place(4815, 720, 1755, 315));
    DTPzdrq->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPzdrq->setCalendarPopup(true);
    lblfj = label(this, QStringLiteral("lblfj"), QStringLiteral("附件:"), place(10980, 765, 570, 210));
    TxtFJS = make<QLineEdit>(this, QStringLiteral("TxtFJS"), place(11505, 720, 690, 300));
    TxtFJS->setText(QStringLiteral("0"));
    TxtFJS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtFJS->setFont(ui::documentedFont(kSheetFont, 9, true));
}

void PingZheng::buildLines()
{
    PZGrid = make<ui::FlexGrid>(this, QStringLiteral("PZGrid"), place(120, 1050, 12495, 2400));
    PZGrid->setFixedCols(0);
    PZGrid->setFont(ui::documentedFont(kSheetFont, 9));
    FLMove[0] = make<QToolButton>(this, indexed("FLMove", 0), place(12645, 1530, 270, 1005));
    FLMove[0]->setArrowType(Qt::UpArrow);
    FLMove[1] = make<QToolButton>(this, indexed("FLMove", 1), place(12645, 2535, 270, 990));
    FLMove[1]->setArrowType(Qt::DownArrow);

    Shape1 = make<QFrame>(this, QStringLiteral("Shape1"), place(120, 3465, 12495, 525));
    Shape1->setFrameShape(QFrame::Box);
    lblHJ = label(this, QStringLiteral("lblHJ"), QStringLiteral("合     计"), place(3225, 3660, 2220, 330));
    lblHJ->setFont(ui::documentedFont(kSheetFont, 10.5));
    lblHJ->setAlignment(Qt::AlignCenter);
    TxtHJJf = make<QLineEdit>(this, QStringLiteral("TxtHJJf"), place(6015, 3630, 1680, 330));
    TxtHjdf = make<QLineEdit>(this, QStringLiteral("TxtHjdf"), place(8040, 3600, 1275, 330));
    for (QLineEdit* total : {TxtHJJf, TxtHjdf}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setText(QStringLiteral("0"));
    }
}

void PingZheng::buildPanel()
{
    Shape2 = make<QFrame>(this, QStringLiteral("Shape2"), place(120, 3990, 12495, 1485));
    Shape2->setFrameShape(QFrame::Box);
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("附记"), place(255, 4410, 315, 510));
    Label2->setFont(ui::documentedFont(kSheetFont, 10.5));
    Label2->setWordWrap(true);
    Line1 = make<QFrame>(this, QStringLiteral("Line1"), place(705, 4020, 15, 1050));
    Line1->setFrameShape(QFrame::VLine);

    // Label index and box index part ways for the bank bill number, the draft number and the
    // cash-flow item: each label stands beside the box it names.
    const struct {
        int label;
        const char16_t* caption;
        QRect labelPlace;
        int box;
        QRect boxPlace;
    } fields[] = {
        {0, u"数量:", place(870, 4110, 540, 240), 0, place(1290, 4095, 1080, 240)},
        {1, u"单价:", place(3810, 4095, 450, 180), 1, place(4290, 4080, 765, 255)},
        {3, u"银行票号:", place(5580, 4110, 870, 210), 4, place(6405, 4065, 2145, 240)},
        {4, u"汇票号:", place(8685, 4095, 1095, 210), 5, place(9735, 4065, 2715, 240)},
        {2, u"项目:", place(840, 4410, 540, 240), 2, place(1275, 4380, 2445, 270)},
        {5, u"现金流量:", place(3780, 4395, 870, 240), 3, place(4605, 4380, 4155, 270)},
        {6, u"仓库名:", place(8685, 4395, 1095, 210), 6, place(9735, 4380, 2715, 240)},
    };
    for (const auto& f : fields) {
        lblFZHS[f.label] = label(this, indexed("lblFZHS", f.label), QString::fromUtf16(f.caption), f.labelPlace);
        QLineEdit* box = readOnlyBox(this, indexed("TxtFZHS", f.box), f.boxPlace, true);
        if (f.box != 1)
            box->setToolTip(QStringLiteral("双击修改"));
        box->installEventFilter(this);
        TxtFZHS[f.box] = box;
    }
    unit = label(this, QStringLiteral("unit"), QStringLiteral("计量单位"), place(2520, 4080, 735, 255));

    FZHSGrid = make<ui::FlexGrid>(this, QStringLiteral("FZHSGrid"), place(705, 4680, 11910, 795));
    FZHSGrid->setFixedRows(0);
    FZHSGrid->setFixedCols(0);
    FZHSGrid->setCols(2);
    FZHSGrid->setRows(0);
    FZHSGrid->setFixedCols(1);
}

void PingZheng::buildPeople()
{
    const struct {
        const char16_t* caption;
        QRect labelPlace;
        QRect boxPlace;
    } people[] = {
        {u"记账", place(1470, 5565, 480, 255), place(1920, 5550, 1695, 285)},
        {u"审核", place(4815, 5565, 480, 255), place(5265, 5550, 1770, 285)},
        {u"制单", place(8385, 5580, 480, 255), place(8835, 5565, 1530, 285)},
    };
    for (int i = 0; i < 3; ++i) {
        Lblry[i] = label(this, indexed("Lblry", i), QString::fromUtf16(people[i].caption), people[i].labelPlace);
        txtRY[i] = readOnlyBox(this, indexed("txtRY", i), people[i].boxPlace, true);
    }
}

void PingZheng::buildWorkingControls()
{
    Text1 = make<QLineEdit>(this, QStringLiteral("Text1"), place(3030, 5820, 1680, 315));
    ButtonCMD = make<QToolButton>(this, QStringLiteral("ButtonCMD"), place(0, 0, 255, 240));
    ButtonCMD->setText(QStringLiteral("…"));
    ButtonCMD->setFocusPolicy(Qt::NoFocus);
    FunctionCMD = make<QPushButton>(this, QStringLiteral("FunctionCMD"), place(3345, 4860, 255, 240));
    m_editor = new ui::CellEditor(*PZGrid, *Text1, ButtonCMD);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, TxtFJS, FunctionCMD})
        w->installEventFilter(this);
}

void PingZheng::connectEvents()
{
    connect(PZGrid, &ui::FlexGrid::leaveCell, this, [this] { guarded([this] { PZgrid_LeaveCell(); }); });
    connect(PZGrid, &ui::FlexGrid::enterCell, this, [this] { guarded([this] { PZgrid_EnterCell(); }); });
    connect(PZGrid, &ui::FlexGrid::rowColChange, this, [this] { guarded([this] { PZgrid_RowColChange(); }); });
    connect(PZGrid, &ui::FlexGrid::click, this, [this] { guarded([this] { PZgrid_Click(); }); });
    connect(PZGrid, &ui::FlexGrid::scroll, this, [this] { guarded([this] { PZgrid_Scroll(); }); });
    connect(PZGrid, &ui::FlexGrid::keyDown, this,
            [this](int& key, int shift) { guarded([&] { PZgrid_KeyDown(key, shift); }); });
    connect(FZHSGrid, &ui::FlexGrid::dblClick, this, [this] { guarded([this] { FZHSGrid_DblClick(); }); });
    for (int i = 0; i < 2; ++i)
        connect(FLMove[i], &QToolButton::clicked, this, [this, i] { guarded([this, i] { FLMove_Click(i); }); });
    connect(ButtonCMD, &QToolButton::clicked, this, [this] { guarded([this] { ButtonCMD_Click(); }); });
}

void PingZheng::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
    } catch (const std::exception& e) {
        ui::message(ui::errorText(0, QString::fromUtf8(e.what())), ui::Icon::Exclamation, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
    }
}

bool PingZheng::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 7; ++i)
            if (watched == TxtFZHS[i]) {
                guarded([this, i] { TxtFZHS_DblClick(i); });
                return true;
            }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    const int shift = ui::FlexGrid::shiftMask(key->modifiers());
    // A command key may have the host unload the window that holds the sheet.
    const QPointer<PingZheng> self(this);
    bool dropped = false;
    if (watched == Text1) {
        // Keys without a code of their own (typed symbols) only type their character.
        int code = virtualKey(*key);
        if (code != 0) {
            guarded([&] { Text1_KeyDown(code, shift); });
            dropped = !self || code == 0;
        }
        if (!dropped && keyAscii(*key) != 0) {
            int ascii = keyAscii(*key);
            guarded([&] { Text1_KeyPress(ascii); });
            dropped = ascii == 0;
        }
    } else if (watched == TxtFJS) {
        int ascii = keyAscii(*key);
        if (ascii != 0) {
            guarded([&] { TxtFJS_KeyPress(ascii); });
            dropped = ascii == 0;
        }
    } else if (watched == FunctionCMD) {
        int code = virtualKey(*key);
        guarded([&] { FunctionCMD_KeyDown(code, shift); });
        dropped = code == 0;
    } else {
        return QWidget::eventFilter(watched, event);
    }
    return dropped || !self;
}

} // namespace qm::vouchers
