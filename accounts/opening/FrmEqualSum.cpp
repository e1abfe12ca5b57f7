/*
 * Shows the opening trial balance as a heading with three lines below it. The constructor only
 * lays out the four labels with their standing captions; Form_Load runs the checks and gives a
 * line the result text and colour of its check.
 */
#include "accounts/opening/FrmEqualSum.h"

#include "accounts/opening/OpeningTrialBalance.h"
#include "core/DataConnection.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace qm::accounts {

namespace {

const QColor kPassed(0, 192, 0);
const QColor kFailed(255, 0, 0);

} // namespace

FrmEqualSum::FrmEqualSum()
{
    setObjectName(QStringLiteral("FrmEqualSum"));
    setWindowTitle(QStringLiteral("试算平衡"));
    const char16_t* texts[] = {u"期初试算结果", u"余额方向检查", u"恒等式检查", u"损益科目余额检查"};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(480), ui::twips(240), ui::twips(480), ui::twips(240));
    layout->setSpacing(ui::twips(360));
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromUtf16(texts[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        QFont font = Label1[i]->font();
        // Label 0 is the heading: larger, bold and centred.
        font.setPointSizeF(i == 0 ? 15 : 10.5);
        font.setBold(i == 0);
        Label1[i]->setFont(font);
        layout->addWidget(Label1[i], 0, i == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    resize(ui::twips(8760), ui::twips(3400));
}

void FrmEqualSum::Form_Load()
{
    const QVector<TrialCheck> checks = OpeningTrialBalance(core::SharedConnection()).all();
    for (int i = 0; i < checks.size(); ++i) {
        // Check 0 goes to label 1, below the heading; the four labels leave room for three checks
        // at most.
        QLabel* line = Label1[static_cast<size_t>(i) + 1];
        line->setText(checks[i].text);
        QPalette p = line->palette();
        p.setColor(QPalette::WindowText, checks[i].passed ? kPassed : kFailed);
        line->setPalette(p);
    }
}

} // namespace qm::accounts
