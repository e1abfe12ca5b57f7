#pragma once

#include <QString>

namespace qm::office {

// The lock an office keeps on a document it has open for editing: the file ".~lock.<name>#"
// beside the document, which names the machine and the office's profile. A lock that an office
// of this program left behind when it ended (killed, crashed) holds nothing; a lock of any other
// office, or one that can't be read, is taken as held.
class DocumentLock {
public:
    explicit DocumentLock(const QString& documentPath);

    // Whether an office holds the document open for editing, so that writing over the file
    // would pull it from under the user's work.
    bool isHeld() const;
    QString lockFilePath() const { return m_lockFile; }

private:
    QString m_lockFile;
};

} // namespace qm::office
