#pragma once

// Where the template books live on this workstation. A book's stored key is the full path as it
// was chosen, shared by every workstation and every report of the book; each workstation writes
// the stored bytes there. So every local read and write of a book goes through here: the path
// is resolved ("\" and "/" alike, each component found without regard to letter case, since the
// register keeps its paths upper-cased) and refused when it leaves the site's report folder.

#include <QString>

#include <optional>

namespace qm::reports {

class ReportPaths {
public:
    explicit ReportPaths(QString folder);
    // The site's report folder (site.ini [reports] folder=).
    static ReportPaths site();

    const QString& folder() const { return m_folder; }

    // The local file of a stored path: its existing components as they are spelt on disk, the
    // rest as given. Empty when the path, once normalised (.., symlinks), is outside the folder.
    std::optional<QString> resolve(const QString& stored) const;
    // A file read where it lies, anywhere (unit books the user picked): its existing components
    // spelt as on disk, letter case aside.
    static QString located(const QString& stored);
    // Creates the missing folders of a resolved path inside the report folder.
    bool makeFolders(const QString& local) const;
    // The message for a path that resolve() refused.
    QString refusal(const QString& stored) const;

private:
    QString m_folder;
};

} // namespace qm::reports
