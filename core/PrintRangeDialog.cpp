/*
 * Asks for all pages or a range and leaves the answer in SelOK, the option buttons and the two
 * page boxes, which the caller reads once the dialog is hidden. Each showing runs Form_Activate(),
 * which proposes the last page from the derived class's lineCount(). Both buttons only hide the
 * dialog, so its boxes can still be read afterwards.
 */
#include "core/PrintRangeDialog.h"

#include "core/DisableCloseButton.h"
#include "core/NumberText.h"
#include "core/SheetPaginator.h"
#include "core/WholeNumberBox.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace qm::core {

namespace {

constexpr int kLargestPrintPage = 32767;

int printPageOf(const QLineEdit& box)
{
    // Limited while still a double, because converting a double beyond the int range is undefined.
    // 70000 becomes 32767 and -2 becomes 0. This matters when all pages are chosen, as
    // cmdYes_Click() then leaves the boxes unchecked.
    return static_cast<int>(std::clamp(leadingNumber(box.text()), 0.0, double(kLargestPrintPage)));
}

} // namespace

PrintRangeDialog::PrintRangeDialog(const Design& design, QWidget* parent) : QDialog(parent), m_design(design)
{
    setObjectName(design.objectName);
    setWindowTitle(design.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ui::twips(design.widthTwips), ui::twips(design.heightTwips));

    Label1 = new QLabel(design.label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OptQB = new QRadioButton(QStringLiteral("全部"), this);
    OptQB->setObjectName(QStringLiteral("OptQB"));
    Option1 = new QRadioButton(QStringLiteral("范围"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // The two radio buttons share a parent, so Qt unchecks one when the other is checked; the
    // dialog opens on the range.
    Option1->setChecked(true);
    tStart = new QLineEdit(QStringLiteral("1"), this);
    tStart->setObjectName(QStringLiteral("tStart"));
    tEnd = new QLineEdit(QStringLiteral("1"), this);
    tEnd->setObjectName(QStringLiteral("tEnd"));
    for (QLineEdit* box : {tStart, tEnd}) {
        box->setAlignment(design.pageAlignment);
        ui::acceptDigitsOnly(*box);
    }
    cmdYes = new QPushButton(QStringLiteral("确定"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setDefault(true);
    cmdNo = new QPushButton(QStringLiteral("取消"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    connect(cmdYes, &QPushButton::clicked, this, ui::guarded(this, &PrintRangeDialog::cmdYes_Click));
    connect(cmdNo, &QPushButton::clicked, this, ui::guarded(this, &PrintRangeDialog::cmdNo_Click));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 4);
    layout->addWidget(OptQB, 1, 0);
    layout->addWidget(Option1, 2, 0);
    layout->addWidget(tStart, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 2, 2);
    layout->addWidget(tEnd, 2, 3);
    layout->addWidget(cmdYes, 3, 2);
    layout->addWidget(cmdNo, 3, 3);
}

void PrintRangeDialog::Form_Load()
{
    DisableCloseButton(this);
    // Clears a yes left from an earlier use, so that only a new click on cmdYes counts.
    SelOK = false;
}

void PrintRangeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // lineCount() is pure virtual and can't be called from the constructor, so the last page is
    // worked out here. An end page typed before an earlier hiding is replaced.
    ui::runGuarded(this, [this] { Form_Activate(); });
}

void PrintRangeDialog::Form_Activate()
{
    const int lines = lineCount();
    if (lines == 0 && m_design.warnWithoutLines) {
        ui::message(QStringLiteral("当前单据/报表无明细"), ui::Icon::Exclamation);
        return;
    }
    // 13 lines at six a page propose page 3. No lines, without the warning, propose page 0.
    tEnd->setText(QString::number(SheetPaginator(SheetPaginator::kDocumentLines).pageCount(lines)));
}

void PrintRangeDialog::cmdYes_Click()
{
    // The print routines take the pages in 16 bits: a larger page is refused, not cut down to
    // another.
    if (Option1->isChecked())
        for (QLineEdit* box : {tStart, tEnd})
            if (!numberOfBox(*box, BoxReading::LeadingNumber, QStringLiteral("页数"), 0, kLargestPrintPage))
                return;
    // Both boxes now lie within 0 to 32767, or all pages are wanted and the boxes were not looked
    // at. That the range runs forwards and fits the page count is not tested here;
    // SheetPaginator::pagesToPrint() holds that rule.
    SelOK = true;
    // Hiding ends a running exec() without setting an accepted result, so SelOK is what tells yes
    // from no.
    hide();
}

void PrintRangeDialog::cmdNo_Click()
{
    SelOK = false;
    hide();
}

// QDialog brings both the Escape key and a request to close the window here, so the empty body
// keeps the dialog open for either.
void PrintRangeDialog::reject()
{
    // Only the two buttons close the dialog.
}

bool PrintRangeDialog::allPages() const
{
    return OptQB->isChecked();
}

int PrintRangeDialog::firstPage() const
{
    // May be 0, which pagesToPrint() counts as page 1.
    return printPageOf(*tStart);
}

int PrintRangeDialog::lastPage() const
{
    return printPageOf(*tEnd);
}

} // namespace qm::core
