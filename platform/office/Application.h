#pragma once

#include "platform/office/Workbook.h"

#include <QString>

#include <memory>

namespace qm::office {

class OfficeSession;

// What a caller holds while it works with spreadsheets: the workbooks it opened in the shared
// office. Ending it (quit() or the destructor) closes those workbooks unsaved; the office itself
// stays for the next caller.
class Application {
public:
    Application(); // the program's shared office, started when needed
    explicit Application(OfficeSession& session);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows this application's workbooks in office windows, where the office can show any.
    bool visible() const;
    void setVisible(bool visible);

    // Opens a workbook read-only: it can be changed and saved under another name, never into
    // the file it came from. kFileNotFound when there is no such file.
    Workbook openWorkbook(const QString& path);
    // Opens a workbook to change it in place: a template file opens as itself, not as a new
    // workbook made from it, and save() writes it back in its own format.
    Workbook openWorkbookForEditing(const QString& path);
    Workbook addWorkbook();
    void quit();

private:
    Workbook open(const QString& path, bool readOnly);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qm::office
