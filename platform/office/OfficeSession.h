#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace qm::office {

class OfficeConnection;
class Worksheet;

struct OfficeOptions {
    QString programFolder; // where soffice.bin lives
    bool headless = false; // never show an office window, even with a display

    // The LibreOffice the program was built with (or UNO_PATH's), headless when there is no
    // display or QUILLMARK_OFFICE_HEADLESS is 1.
    static OfficeOptions fromEnvironment();
};

// One LibreOffice process and the connection to it, started on first use, started again when it
// has died, and ended with the program. Every spreadsheet of the program goes through shared().
class OfficeSession {
public:
    static OfficeSession& shared();

    explicit OfficeSession(OfficeOptions options = OfficeOptions::fromEnvironment());
    ~OfficeSession();
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;

    // Starts the office, or starts it again when it has gone; throws OfficeError (kCannotStart)
    // when LibreOffice is missing or doesn't come up.
    void ensureStarted();
    // Ends the office: its documents are dropped unsaved and the process is waited for.
    void shutdown();

    qint64 processId() const; // 0 while no office runs
    // Whether the office can show windows: a display, no headless request, and a LibreOffice
    // built with a desktop front end.
    bool showsWindows() const;
    // Why the office shows no window here, as the user is told, with what to install; empty
    // where it shows windows.
    QString noWindowsReason() const;

    // Print jobs become PDF files in this folder instead of going to the printer (sites without
    // a printer, tests); empty sends them to the default printer again.
    void setPrintFolder(const QString& folder);
    QString printFolder() const;

    // Sees every sheet just before it is printed, previewed or exported, so that a test can read
    // what goes out; an empty function stops it.
    using OutputWatcher = std::function<void(const Worksheet&)>;
    void setOutputWatcher(OutputWatcher watcher);
    const OutputWatcher& outputWatcher() const;
    // Sees the number of cells of every block whose values are set, so that a test can count
    // what reaches the office; an empty function stops it.
    using WriteWatcher = std::function<void(int cells)>;
    void setWriteWatcher(WriteWatcher watcher);
    const WriteWatcher& writeWatcher() const;

    OfficeConnection& connection(); // the started office, for the layer's own classes

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qm::office
