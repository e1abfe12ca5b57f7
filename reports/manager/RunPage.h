#pragma once

// A run page of the report window, the base of the generate and the consolidation page: the
// report's date with its date texts, the name the run saves under with its choice in the file
// dialog, the page opened for the selected report from its stored settings with its template
// book fetched, one run with its progress, and the return that stores the settings on request.
// A page describes what differs: its controls' names, its texts, the name part of its save name
// and what it fills, runs and stores besides.

#include "platform/office/Workbook.h"
#include "reports/common/ReportDefStore.h"
#include "reports/manager/ReportPageHost.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace qm::error {
class NumberedError;
} // namespace qm::error
namespace qm::formula {
class FormulaContext;
} // namespace qm::formula
namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::reports {

struct RunPageKind {
    const char* frame; // the page's frame
    const char16_t* title;
    const char* dateBox;      // the report date
    const char* dateTexts;    // its date texts, one of which names the files
    const char* saveBox;      // the save name
    const char* chooseButton; // the save name's choice
    const char16_t* saveLabel;
    const char16_t* leaveQuestion;
};

class RunPage : public QGroupBox {
    Q_OBJECT
public:
    ~RunPage() override;

    // Opens the page for the selected report; false, after the message, when its definition or
    // its template book is missing (the list stays).
    bool open();
    // The date texts of a date in the date-format list.
    void DateText(const QDate& date);
    // A date text chosen or typed: the save name follows it.
    void dateTextChosen();
    // A new date: its date texts in the form chosen before, and the save name.
    void dateChanged();
    // The save name's folder chosen in the file dialog.
    void chooseSaveName();
    // The return: the office ended and, on Yes, the settings stored (an empty text as one blank)
    // before the list comes back; a refused store stays on the page.
    void leave();

    QDateEdit* dateBox;
    QComboBox* dateTextBox;
    QLineEdit* saveBox;
    QPushButton* chooseButton;

protected:
    RunPage(ReportPageHost& host, const RunPageKind& kind);

    ReportPageHost& host() const { return m_host; }
    QFormLayout* form() const { return m_form; }
    // The row of the run and return buttons; the return leaves the page.
    void addRunButtons(QPushButton* run, QPushButton* back);
    // The report the page works on: the one selected in the tree, which stays while the page is
    // open; empty names when none is selected.
    ReportName report() const;
    // The report's definition, as read when the page opened.
    const ReportDefRow& definition() const { return m_definition; }
    // The save name: `namePart` between the current one's folder and the chosen date text.
    void setSaveName(const QString& namePart);
    void setContext(formula::FormulaContext& context, bool postedOnly) const;

    // One run: the office started anew, the pages off with the progress shown while `work`
    // runs, then handed back; the workbook it finished is shown, none ends the office; a failure
    // ends the office and says so.
    using Work = std::function<std::optional<office::Workbook>(office::Application&, const ReportPageHost::Progress&)>;
    void run(const Work& work);

    // What the save name carries between its folder and its date text.
    virtual QString namePart() const = 0;
    // The date texts were filled anew.
    virtual void dateTextsFilled() {}
    // Fills the page's own controls for the report, before its book is fetched.
    virtual void fillPage() {}
    // The book is there: the page opens.
    virtual void enter() = 0;
    // The settings were stored on the return.
    virtual void settingsStored() {}

private:
    void showStoredDate(const RunSettings& settings);
    bool bookIsThere();
    bool storeSettings();
    void endFailedRun(const error::NumberedError& failure);

    ReportPageHost& m_host;
    const RunPageKind& m_kind;
    QFormLayout* m_form;
    ReportDefRow m_definition;
};

} // namespace qm::reports
