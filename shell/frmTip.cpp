/*
 * Shows one random line of a text file in a dialog and stores whether tips are wanted at startup.
 * Form_Load reads the setting and loads the file; LoadTips splits it into TipLines and draws the
 * first tip, and the next-tip button draws again from the same list. TipIndex counts from 1, so 0
 * means that nothing has been drawn yet.
 */
#include "shell/frmTip.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/PerSetSettings.h"
#include "shell/ShellSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace qm::shell {

namespace {

// Form_Load reads this key and the check box writes it; renaming it would lose the stored choice.
const QString kShowTips = QStringLiteral("Show Tips at Startup");

// The tip file is plain text in the system's code page of the old installations (GBK), or UTF-8
// when it reads as such.
QString decodeTips(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // The error state is known only after the bytes have been decoded. Plain ASCII passes as
    // UTF-8.
    if (!utf8.hasError())
        return text;
    // GB18030 contains GBK. The decoder is looked up by name and may be missing from a Qt build,
    // hence the fallback to the local encoding.
    QStringDecoder gbk("GB18030");
    return gbk.isValid() ? gbk(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace

frmTip::frmTip(QWidget* parent) : QDialog(parent)
{
    buildWindow();
}

void frmTip::buildWindow()
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("每天提示"));
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    Label1 = new QLabel(QStringLiteral("您知道..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label1->setFont(heading);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inner = new QVBoxLayout(Picture1);
    inner->addWidget(Label1);
    inner->addWidget(lblTipText, 1);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("下次启动时显示提示(&S)"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = new QPushButton(QStringLiteral("下一提示(&N)"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdOK = new QPushButton(QStringLiteral("确定(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdNextTip, &QPushButton::clicked, this, ui::guarded(this, &frmTip::cmdNextTip_Click));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &frmTip::cmdOK_Click));
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, ui::guarded(this, &frmTip::chkLoadTipsAtStartup_Click));

    auto* side = new QVBoxLayout;
    side->addWidget(cmdOK);
    side->addWidget(cmdNextTip);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(chkLoadTipsAtStartup);
    resize(460, 240);
}

// The box starts unchecked, so a stored nonzero value toggles it and runs
// chkLoadTipsAtStartup_Click, while 0 changes nothing.
void frmTip::Form_Load()
{
    core::DisableCloseButton(this);
    ShowTipsFlag = PerSetSettings::wholeNumber(settings::getSetting(kProgramName, kOptionsSection, kShowTips), 1);
    // Setting the box stores its value at once, as a click does.
    chkLoadTipsAtStartup->setChecked(ShowTipsFlag != 0);
    if (!LoadTips(QDir(gAppPath).filePath(kTipFile)))
        lblTipText->setText(QStringLiteral("文件 ") + kTipFile + QStringLiteral(" 不存在 ") + QStringLiteral("\n\n")
                            + QStringLiteral("可用文本管理器新建一个 ") + kTipFile
                            + QStringLiteral(" 多行文本文件，用来随机提醒您所需要提示的内容。")
                            + QStringLiteral("请将其放在与应用程序同一文件夹中。 "));
}

// Returns false when the file is missing or can't be opened, leaving TipLines as it was. An empty
// file still returns true, with no tips and the label unchanged.
bool frmTip::LoadTips(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = decodeTips(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one final line break is dropped, so that it doesn't become a blank tip: "A\r\nB\r\n"
    // gives the two tips A and B. Blank lines elsewhere stay in the draw.
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Splitting an empty text would give one empty tip, not an empty list.
    TipLines = text.isEmpty() ? QStringList() : text.split(u'\n');
    PickNextTip();
    return true;
}

// With 5 lines, bounded(5) gives 0 to 4 and TipIndex becomes 1 to 5. The same tip can come up
// twice running. An empty list skips the draw, as there is no range to draw from.
void frmTip::PickNextTip()
{
    if (!TipLines.isEmpty())
        TipIndex = static_cast<qint32>(QRandomGenerator::global()->bounded(TipLines.size())) + 1;
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // value() returns an empty string for an index outside the list, so a TipIndex of 0 blanks the
    // label.
    if (!TipLines.isEmpty())
        lblTipText->setText(TipLines.value(TipIndex - 1));
}

void frmTip::cmdNextTip_Click()
{
    PickNextTip();
}

void frmTip::cmdOK_Click()
{
    if (ui::WindowRegistry::instance().isLoaded(*this))
        ui::unload(*this);
    else
        accept();
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    settings::saveSetting(kProgramName, kOptionsSection, kShowTips,
                          chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace qm::shell
