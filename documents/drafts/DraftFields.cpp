/*
 * Builds the two stacked group boxes of a draft and moves values between them and a register grid
 * row. fillFrom() loads a row into the widgets, while inquiry() and amount() read back what the
 * widgets hold at the moment of the call. The endorser is the one value kept outside the widgets:
 * its id sits in m_endorser and only its name in tBSR, so both are set together. The bank text in
 * cbSLYH decides whether the draft has an inquiry at all.
 */
#include "documents/drafts/DraftFields.h"

#include "common/widgets/AmountBox.h"
#include "core/ColumnLimit.h"
#include "core/DateText.h"
#include "core/UCCommand.h"
#include "documents/drafts/DraftGrids.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::documents {

namespace {

QLineEdit* draftLineEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

QDateEdit* draftDatePicker(QWidget* parent, const QString& name)
{
    return ui::dateBox(parent, name);
}

QDate draftDateOf(const QString& text)
{
    // The month and day need two digits, as in "2024-03-05". Text of another shape gives an
    // invalid QDate, not an error, so callers test isValid().
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

void DraftFields::showAcceptors()
{
    // Leaving here on an empty list also means that the row height below is measured from a row
    // that exists.
    if (CDDWList->count() == 0) {
        CDDWList->hide();
        return;
    }
    // Over the fields below the box, not a row of the form: the form stays where it is.
    const QRect box = tCDDW->geometry();
    const int rows = std::min(CDDWList->count(), 5);
    // Two limits apply: at most five rows, then at most 90 pixels. With rows 16 high and a frame
    // of 1, three acceptors give 16 * 3 + 2 = 50; five rows 20 high would give 102 and are cut to
    // 90.
    const int height = CDDWList->sizeHintForRow(0) * rows + 2 * CDDWList->frameWidth();
    // tCDDW and the list share the parent fraDJ, so the box's geometry can be used as it is.
    // QRect::bottom() is the last pixel row inside the box, hence the + 1.
    CDDWList->setGeometry(box.left(), box.bottom() + 1, box.width(), std::min(height, 90));
    // The pickers and boxes created after the list lie above it in the stacking order and would
    // cover it without this.
    CDDWList->raise();
    CDDWList->show();
}

DraftFields::DraftFields(QWidget* parent) : QWidget(parent)
{
    fraDJ = new QGroupBox(QStringLiteral("登记"), this);
    fraDJ->setObjectName(QStringLiteral("fraDJ"));
    tPJHM = draftLineEdit(fraDJ, QStringLiteral("tPJHM"));
    dtpSDRQ = draftDatePicker(fraDJ, QStringLiteral("dtpSDRQ"));
    tCDDW = draftLineEdit(fraDJ, QStringLiteral("tCDDW"));
    CDDWList = new QListWidget(fraDJ);
    CDDWList->setObjectName(QStringLiteral("CDDWList"));
    CDDWList->setMaximumHeight(90);
    CDDWList->hide();
    dtpCPRQ = draftDatePicker(fraDJ, QStringLiteral("dtpCPRQ"));
    tBSR = draftLineEdit(fraDJ, QStringLiteral("tBSR"));
    // The name is shown, not typed: typing here would leave m_endorser on another id.
    tBSR->setReadOnly(true);
    ucBSR = new core::UCCommand(fraDJ);
    ucBSR->setObjectName(QStringLiteral("ucBSR"));
    dtpDQRQ = draftDatePicker(fraDJ, QStringLiteral("dtpDQRQ"));
    tCPYH = draftLineEdit(fraDJ, QStringLiteral("tCPYH"));
    tJE = draftLineEdit(fraDJ, QStringLiteral("tJE"));
    tJE->setAlignment(Qt::AlignRight);
    common::AmountBox::watch(*tJE);
    auto* endorserRow = new QHBoxLayout;
    endorserRow->addWidget(tBSR, 1);
    endorserRow->addWidget(ucBSR);
    auto* registration = new QFormLayout(fraDJ);
    registration->addRow(QStringLiteral("汇票号码:"), tPJHM);
    registration->addRow(QStringLiteral("收到日期:"), dtpSDRQ);
    registration->addRow(QStringLiteral("承兑单位:"), tCDDW);
    registration->addRow(QStringLiteral("出票日期:"), dtpCPRQ);
    registration->addRow(QStringLiteral("被书人:"), endorserRow);
    registration->addRow(QStringLiteral("到期日期:"), dtpDQRQ);
    registration->addRow(QStringLiteral("出票银行:"), tCPYH);
    registration->addRow(QStringLiteral("金  额:"), tJE);

    fraCX = new QGroupBox(QStringLiteral("汇票查询"), this);
    fraCX->setObjectName(QStringLiteral("fraCX"));
    cbSLYH = new QComboBox(fraCX);
    cbSLYH->setObjectName(QStringLiteral("cbSLYH"));
    // Lets a bank be typed that is not in the list. limitToColumns() depends on this too, since
    // only an editable combo box has a lineEdit().
    cbSLYH->setEditable(true);
    dtpSLRQ = draftDatePicker(fraCX, QStringLiteral("dtpSLRQ"));
    dtpHDRQ = draftDatePicker(fraCX, QStringLiteral("dtpHDRQ"));
    cbKF = new QCheckBox(QStringLiteral("可否"), fraCX);
    cbKF->setObjectName(QStringLiteral("cbKF"));
    tJZPZH = draftLineEdit(fraCX, QStringLiteral("tJZPZH"));
    tJZPZH->setReadOnly(true);
    auto* inquiryForm = new QFormLayout(fraCX);
    inquiryForm->addRow(QStringLiteral("受理银行:"), cbSLYH);
    inquiryForm->addRow(QStringLiteral("受理日期:"), dtpSLRQ);
    inquiryForm->addRow(QStringLiteral("回电日期:"), dtpHDRQ);
    inquiryForm->addRow(QString(), cbKF);
    inquiryForm->addRow(QStringLiteral("进账凭证号:"), tJZPZH);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraDJ);
    layout->addWidget(fraCX);
}

void DraftFields::setDates(const QDate& day)
{
    for (QDateEdit* picker : {dtpSDRQ, dtpCPRQ, dtpDQRQ, dtpSLRQ, dtpHDRQ})
        picker->setDate(day);
}

void DraftFields::setBanks(const QStringList& banks)
{
    cbSLYH->clear();
    cbSLYH->addItems(banks);
    // Filling an empty combo box makes its first item current. Without the reset, inquiry() would
    // report a bank that nobody chose.
    cbSLYH->setCurrentIndex(-1);
    cbSLYH->setEditText(QString());
}

void DraftFields::limitToColumns(db::Connection& connection)
{
    core::limitToColumns(
        connection, QStringLiteral("HuiPiao"),
        {{tPJHM, "HuiPiaoHM"}, {tCDDW, "ChengDuiDW"}, {tCPYH, "ChuPiaoYH"}, {cbSLYH->lineEdit(), "ShouLiYH", u"受理银行"}});
}

void DraftFields::fillFrom(const ui::FlexGrid& grid, int row)
{
    // Texts come from what the cell shows, dates from the value stored behind it.
    const auto cell = [&](int column) { return grid.textMatrix(row, column); };
    const auto date = [&](int column) { return core::cellDate(grid.cellValue(row, column)); };
    tPJHM->setText(cell(DraftGrids::Number));
    tCDDW->setText(cell(DraftGrids::Acceptor));
    dtpSDRQ->setDate(date(DraftGrids::Received));
    dtpCPRQ->setDate(date(DraftGrids::Issued));
    // The endorser's cell shows "id-name" and keeps the id.
    const std::optional<int> endorser = grid.cellAs<int>(row, DraftGrids::Endorser);
    // 0 stands for no endorser, the same value m_endorser starts with.
    m_endorser = endorser.value_or(0);
    // Takes everything after the first dash, so "12-A-B" shows as "A-B" and a name may itself
    // contain dashes.
    tBSR->setText(endorser ? cell(DraftGrids::Endorser).section(u'-', 1) : QString());
    dtpDQRQ->setDate(date(DraftGrids::Due));
    tCPYH->setText(cell(DraftGrids::IssuingBank));
    const std::optional<core::Money> amount = grid.cellAs<core::Money>(row, DraftGrids::Amount);
    tJE->setText(amount ? amount->text() : QString());
    // A row without a bank has no inquiry. The bank, the check box and the voucher are cleared so
    // that nothing of the row shown before remains; the two inquiry dates stay as they are, and
    // inquiry() does not report them while the bank is empty.
    if (cell(DraftGrids::Bank).isEmpty()) {
        cbSLYH->setEditText(QString());
        cbKF->setChecked(false);
        tJZPZH->clear();
        return;
    }
    cbSLYH->setEditText(cell(DraftGrids::Bank));
    dtpSLRQ->setDate(date(DraftGrids::Accepted));
    dtpHDRQ->setDate(date(DraftGrids::Answered));
    // An empty cell converts to 0 and so leaves the box unchecked.
    cbKF->setChecked(cell(DraftGrids::Yes).toInt() == 1);
    tJZPZH->setText(cell(DraftGrids::DepositVoucher));
}

void DraftFields::setEndorser(int id, const QString& name)
{
    // The id and the shown name change together; endorser() returns the id alone.
    m_endorser = id;
    tBSR->setText(name);
}

std::optional<DraftInquiry> DraftFields::inquiry() const
{
    if (cbSLYH->currentText().isEmpty())
        return std::nullopt;
    // The voucher number in tJZPZH is for display and is not part of the result.
    return DraftInquiry{cbSLYH->currentText(), dtpSLRQ->date(), dtpHDRQ->date(), cbKF->isChecked()};
}

std::optional<core::Money> DraftFields::amount() const
{
    return common::AmountBox::amountOf(tJE->text());
}

} // namespace qm::documents
