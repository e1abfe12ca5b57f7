#pragma once

#include <QByteArray>
#include <QString>

namespace qm::testing {

// Points the program folder (and so its data folder) somewhere else while it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& folder) : m_saved(qgetenv("QUILLMARK_APPDIR"))
    {
        qputenv("QUILLMARK_APPDIR", folder.toUtf8());
    }
    ~ProgramFolder() { qputenv("QUILLMARK_APPDIR", m_saved); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

private:
    QByteArray m_saved;
};

} // namespace qm::testing
