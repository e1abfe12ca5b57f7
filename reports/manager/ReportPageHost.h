#pragma once

// What the pages of the report window take from the window: the area and the report selected
// in its tree, the stores, the window's office and report list, and the switches between the
// report list and a page. While a page is open the tree is off and its selection stays, so a
// page works on the report it was opened for.

#include "reports/manager/ReportTree.h"

#include <QString>

#include <functional>
#include <optional>

namespace qm::reports {

class ReportDefStore;
class ReportList;
class ReportMoldStore;
class ReportOffice;
struct ReportDefRow;

// The pages a command opens: a definition edited with its book, the generate page below the
// report's definition, the consolidation page.
enum class ReportPage { Edit, Generate, Consolidation };

class ReportPageHost {
public:
    virtual ~ReportPageHost() = default;

    // The report area: 1 finance, 2 business, 3 statistical ledger.
    virtual int area() const = 0;
    virtual std::optional<ReportName> selectedReport() const = 0;
    virtual ReportDefStore& store() = 0;
    virtual ReportMoldStore& books() = 0;
    virtual ReportOffice& excel() = 0;
    virtual ReportList& list() = 0;

    // Opens a page over the list: the tree off, the toolbar in the page's state, the other pages
    // off (the view page stays).
    virtual void enterPage(ReportPage page) = 0;
    // Back to the list of the selected report, the tree on again.
    virtual void closePage() = 0;
    // The list shown over an open page (the tree stays off).
    virtual void showList() = 0;
    // Fills the list anew for the selected node, its report's row current.
    virtual void refreshList() = 0;
    // Builds the tree anew and selects the node at the selected one's place.
    virtual void reloadTree() = 0;
    // The generate page shows the report's definition above it.
    virtual void showDefinition(const ReportDefRow& row) = 0;

    // The progress of a run: the pages off while it runs; handBackPage ends it.
    using Progress = std::function<void(int value, int maximum)>;
    virtual Progress runProgress() = 0;
    virtual void handBackPage() = 0;
};

} // namespace qm::reports
