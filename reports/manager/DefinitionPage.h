#pragma once

// The definition page of the report window: a report's name, template book and description,
// edited with its book checked out and saved with it checked in (the book chosen, shown to edit
// in the office, or made in the register of template books), the formula editor of the area;
// and 填表, the report's sheet filled by hand in the office with its book checked out and in.
// The generate page shows the report's definition here, not to be edited.

#include "reports/common/ReportDefStore.h"
#include "reports/manager/ReportTree.h"

#include <QWidget>

class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::reports {

class ReportPageHost;

class DefinitionPage : public QWidget {
    Q_OBJECT
public:
    explicit DefinitionPage(ReportPageHost& host);

    // The selected report's definition to edit, read again from the store, its book checked
    // out; nothing opens when the book cannot be checked out.
    void editDefinition();
    // Saves the edited definition with its book, or gives the book's lock back unstored.
    void saveDefinition();
    // 填表.
    void fillByHand();
    // Shows a definition above the generate page.
    void showDefinition(const ReportDefRow& row);

    void cmdSelectBook_Click();
    void cmdEditMold_Click();
    void Command1_Click();
    // The register of template books, shown modally.
    void creatMOLD();

    QLabel* lbReportName;
    QGroupBox* Frame1;
    QComboBox* ComboSheet;
    QLineEdit* TextBook;
    QPushButton* cmdSelectBook;
    QLineEdit* TextDesc;
    QPushButton* cmdEditMold;
    QPushButton* Command1;

private:
    void buildFrame();
    // The selected report's definition as stored; nothing after the message when it is gone.
    std::optional<ReportDefRow> storedDefinition();
    void showFor(const ReportDefRow& row);
    // A save refused because the report went or is no longer the one the edit began on: it can
    // never pass, so the edit ends.
    static bool endsTheEdit(const common::StoreResult& refused);
    bool CheckOutTemplateBook(const QString& book);
    bool CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook);
    // Stores the definition and the book in one locked transaction; false when the edit ends
    // without either (the lock was force-released meanwhile).
    bool storeWithBook(const ReportName& report, common::StoreResult& saved);
    // Back to the list, the tree built anew at the report.
    void endEdit();

    ReportPageHost& m_host;
    ReportDefRow m_edited; // the definition as the edit began, its book checked out
};

} // namespace qm::reports
