// What the generate and consolidation pages of the report window share: their report date with
// its date texts, the progress of a run, the end of a run that failed, and the stored settings.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/error/NumberedError.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/ui/Messages.h"
#include "reports/common/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace qm::reports {

void FrmReport::showStoredDate(QDateEdit* dateBox, QComboBox* textBox, const RunSettings& settings,
                               const std::function<void(const QDate&)>& fillTexts)
{
    {
        // Keeps the dateChanged handler from running while the stored values are still being put
        // in. Without a valid stored date the work date is used.
        const QSignalBlocker quietDate(dateBox);
        dateBox->setDate(settings.date.isValid() ? settings.date : gWorkDate);
    }
    fillTexts(dateBox->date());
    // The box is editable, so a stored text is shown even if the list lacks it. If the list has
    // it, the index is set too, because refillDateTexts goes by the index.
    textBox->setCurrentText(settings.dateText);
    if (const int at = textBox->findText(settings.dateText); at >= 0)
        textBox->setCurrentIndex(at);
}

// Keeps the chosen position, not the text: if the third entry was selected, the third text for the
// new date is shown. Without a selection it takes the first. The combo box is silent meanwhile, so
// callers update the save name themselves.
void FrmReport::refillDateTexts(QDateEdit* dateBox, QComboBox* textBox, const std::function<void(const QDate&)>& fillTexts)
{
    const int chosen = textBox->currentIndex();
    const QSignalBlocker quiet(textBox);
    fillTexts(dateBox->date());
    textBox->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

// Disables the pages for the run and returns the callback that reports progress. Each call needs a
// later handBackPage.
std::function<void(int, int)> FrmReport::runProgress()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    SSTab1->setEnabled(false);
    return [this](int value, int maximum) {
        // A maximum of 0 would turn the bar into Qt's busy display, so it is at least 1. A report
        // of 5 out of 3 is shown as 3.
        ProgressBar1->setMaximum(std::max(maximum, 1));
        ProgressBar1->setValue(std::min(value, std::max(maximum, 1)));
    };
}

void FrmReport::handBackPage()
{
    ProgressBar1->hide();
    SSTab1->setEnabled(true);
}

void FrmReport::showFinishedBook()
{
    if (office::OfficeSession::shared().showsWindows())
        xlApp->setVisible(true);
    else
        xlBook->printPreview();
}

// Lets go of the workbook before Excel is reset, and hands the page back before the message
// appears.
void FrmReport::endFailedRun(const error::NumberedError& failure)
{
    xlBook.reset();
    ResetExcel(false);
    handBackPage();
    ui::message(ui::errorText(failure.number(), failure.description()), ui::Icon::Exclamation, ui::Buttons::Ok,
                ui::Answer::Ok, {}, this);
}

// Stores the trimmed values and returns false after a warning if the store refuses; the boxes are
// changed only on success. Empty values are stored empty but shown as a single blank.
bool FrmReport::storeRunSettings(QComboBox* textBox, QLineEdit* saveBox, const QDate& date)
{
    const QTreeWidgetItem* node = CashrunTree->selectedNode();
    const QString dateText = textBox->currentText().trimmed();
    const QString saveName = saveBox->text().trimmed();
    const common::StoreResult stored =
        store().saveRunSettings(selectedGroup(), node ? node->text(0) : QString(), frmType, {saveName, dateText, date});
    if (!stored) {
        warn(stored.message, this);
        return false;
    }
    textBox->setCurrentText(dateText.isEmpty() ? QStringLiteral(" ") : dateText);
    saveBox->setText(saveName.isEmpty() ? QStringLiteral(" ") : saveName);
    return true;
}

} // namespace qm::reports
