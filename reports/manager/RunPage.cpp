/*
 * Carries a run page from opening to return. open reads the selected report's definition and run
 * settings from the store, fills the controls, gets the template book and only then lets the
 * derived page enter. From there the date fills the list of date texts, and a change to either
 * rebuilds the save name around its folder. run hands the host's office to the derived page's
 * work, and leave ends that office, stores the settings if wanted and closes the page.
 */
#include "reports/manager/RunPage.h"

#include "core/SignInContext.h"
#include "platform/error/NumberedError.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/PeriodTexts.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportFiles.h"
#include "reports/manager/ReportOffice.h"
#include "vouchers/formula/FormulaContext.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qm::reports {

// kind is kept by reference and leave still reads its question text, so the object passed in must
// outlive the page.
RunPage::RunPage(ReportPageHost& host, const RunPageKind& kind) : m_host(host), m_kind(kind)
{
    setObjectName(QString::fromLatin1(kind.frame));
    setTitle(QString::fromUtf16(kind.title));
    dateBox = ui::dateBox(nullptr, QString::fromLatin1(kind.dateBox));
    dateTextBox = ui::named(new QComboBox, QString::fromLatin1(kind.dateTexts));
    dateTextBox->setEditable(true);
    saveBox = ui::named(new QLineEdit, QString::fromLatin1(kind.saveBox));
    chooseButton = ui::named(new QPushButton(QStringLiteral("选择")), QString::fromLatin1(kind.chooseButton));

    m_form = new QFormLayout(this);
    m_form->addRow(QStringLiteral("报表日期"), dateBox);
    m_form->addRow(QStringLiteral("日期格式"), dateTextBox);
    auto* save = new QHBoxLayout;
    save->addWidget(saveBox, 1);
    save->addWidget(chooseButton);
    m_form->addRow(QString::fromUtf16(kind.saveLabel), save);

    // Both signals are connected because editTextChanged covers typing and other changes of the
    // text, while activated also reports the user picking the entry that is already current, which
    // changes no text.
    connect(dateTextBox, &QComboBox::activated, this, ui::guarded(this, [this] { dateTextChosen(); }));
    connect(dateTextBox, &QComboBox::editTextChanged, this, ui::guarded(this, [this] { dateTextChosen(); }));
    connect(dateBox, &QDateEdit::dateChanged, this, ui::guarded(this, [this] { dateChanged(); }));
    connect(chooseButton, &QPushButton::clicked, this, ui::guarded(this, &RunPage::chooseSaveName));
}

RunPage::~RunPage() = default;

void RunPage::addRunButtons(QPushButton* run, QPushButton* back)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(back);
    m_form->addRow(buttons);
    connect(back, &QPushButton::clicked, this, ui::guarded(this, &RunPage::leave));
}

ReportName RunPage::report() const
{
    return m_host.selectedReport().value_or(ReportName{});
}

bool RunPage::open()
{
    const std::optional<ReportName> chosen = m_host.selectedReport();
    if (!chosen)
        return false;
    const std::optional<ReportDefRow> row = m_host.store().find(chosen->group, chosen->name, m_host.area());
    const std::optional<RunSettings> settings = m_host.store().runSettings(chosen->group, chosen->name, m_host.area());
    if (!row || !settings) {
        warn(kReportMissing, this);
        return false;
    }
    m_definition = *row;
    // Without a stored save name the folder of the template book is the start. dateTextChosen
    // rebuilds the name a few lines below, so what a stored save name passes on is its folder.
    saveBox->setText(settings->saveName.isEmpty() ? PeriodNames::fileName(folderOfPath(row->book), namePart(), settings->dateText)
                                                  : settings->saveName);
    showStoredDate(*settings);
    dateTextChosen();
    fillPage();
    if (!bookIsThere())
        return false;
    enter();
    return true;
}

void RunPage::showStoredDate(const RunSettings& settings)
{
    {
        // Blocked so that setting the stored date does not run dateChanged, which would refill the
        // list and rebuild the save name before the stored date text is in place; DateText is
        // called directly instead.
        const QSignalBlocker quietDate(dateBox);
        dateBox->setDate(settings.date.isValid() ? settings.date : gWorkDate);
    }
    DateText(dateBox->date());
    // On an editable box setCurrentText changes the text but not the index. Selecting the found
    // entry sets the index too, which dateChanged needs to keep the chosen form; a text that is
    // not in the list stays as if typed.
    dateTextBox->setCurrentText(settings.dateText);
    if (const int at = dateTextBox->findText(settings.dateText); at >= 0)
        dateTextBox->setCurrentIndex(at);
}

bool RunPage::bookIsThere()
{
    // A warning (the book open in an office, or outside the report folder) leaves the page closed.
    // Without a stored copy, or after a failed copy, the local file is used as it stands.
    const common::StoreResult fetched = m_host.books().FetchTemplateBook(m_definition.book);
    shown(fetched, this);
    if (!fetched.message.isEmpty() && fetched.icon == ui::Icon::Exclamation)
        return false;
    const std::optional<QString> local = m_host.books().paths().resolve(m_definition.book);
    if (!local || !QFileInfo(*local).isFile()) {
        warn(QStringLiteral("模板册名不存在，请进行编辑检查。"), this);
        return false;
    }
    return true;
}

void RunPage::DateText(const QDate& date)
{
    dateTextBox->clear();
    dateTextBox->addItems(periodTexts(date));
    dateTextsFilled();
}

void RunPage::setSaveName(const QString& namePart)
{
    saveBox->setText(PeriodNames::fileName(folderOfPath(saveBox->text()), namePart, dateTextBox->currentText()));
}

void RunPage::dateTextChosen()
{
    setSaveName(namePart());
}

void RunPage::dateChanged()
{
    {
        // The index is read first because DateText clears the list. With the third text chosen,
        // index 2, the new date's third text is selected; index -1 falls back to the first. The
        // blocker holds back the signals of clearing and refilling, which would rebuild the save
        // name from passing texts.
        const int chosen = dateTextBox->currentIndex();
        const QSignalBlocker quiet(dateTextBox);
        DateText(dateBox->date());
        dateTextBox->setCurrentIndex(chosen >= 0 ? chosen : 0);
    }
    setSaveName(namePart());
}

void RunPage::chooseSaveName()
{
    // Of the picked path only the folder is used; its file name gives way to the name part and the
    // date text. An empty answer leaves the box unchanged.
    const QStringList chosen = chooseFile(QString(), saveBox->text(), false, false, this);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    saveBox->setText(PeriodNames::fileName(folderOfPath(chosen.constFirst()), namePart(), dateTextBox->currentText()));
}

void RunPage::setContext(formula::FormulaContext& context, bool postedOnly) const
{
    context.date = dateBox->date();
    context.user = gUserName;
    context.postedOnly = postedOnly;
}

void RunPage::run(const Work& work)
{
    const ReportPageHost::Progress progress = m_host.runProgress();
    ReportOffice& excel = m_host.excel();
    try {
        excel.ResetExcel(true);
        excel.xlBook = work(*excel.xlApp, progress);
        m_host.handBackPage();
        if (!excel.xlBook) {
            excel.ResetExcel(false);
            return;
        }
        excel.showFinishedBook();
    } catch (const error::NumberedError& e) {
        endFailedRun(e);
    }
}

void RunPage::endFailedRun(const error::NumberedError& failure)
{
    ReportOffice& excel = m_host.excel();
    // The book is let go before its office is ended, and the page is handed back before the
    // message, so the box appears over a page that is already back.
    excel.xlBook.reset();
    excel.ResetExcel(false);
    m_host.handBackPage();
    ui::message(ui::errorText(failure.number(), failure.description()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                {}, this);
}

void RunPage::leave()
{
    // The office ends whatever the answer is. After a Yes, a refused store returns before
    // closePage and the inputs stay on screen; a No closes without storing.
    m_host.excel().ResetExcel(false);
    if (ui::message(QString::fromUtf16(m_kind.leaveQuestion), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, {}, this)
        == ui::Answer::Yes) {
        if (!storeSettings())
            return;
        settingsStored();
    }
    m_host.closePage();
}

bool RunPage::storeSettings()
{
    const ReportName chosen = report();
    const QString dateText = dateTextBox->currentText().trimmed();
    const QString saveName = saveBox->text().trimmed();
    const common::StoreResult stored =
        m_host.store().saveRunSettings(chosen.group, chosen.name, m_host.area(), {saveName, dateText, dateBox->date()});
    if (!stored) {
        warn(stored.message, this);
        return false;
    }
    // The date text goes first: if trimming or the blank alters it, dateTextChosen runs and
    // rebuilds the save box, and the next line then puts the stored name back.
    dateTextBox->setCurrentText(dateText.isEmpty() ? QStringLiteral(" ") : dateText);
    saveBox->setText(saveName.isEmpty() ? QStringLiteral(" ") : saveName);
    return true;
}

} // namespace qm::reports
