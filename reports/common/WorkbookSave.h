#pragma once

// A workbook file replaced only by a complete copy: the copy is written beside the target under
// a temporary name of this workstation's own and renamed over the target, so that a write that
// fails leaves the old file as it was, and workstations writing the same file at once never
// meet on one temporary file.

#include "common/lists/StoreResult.h"

#include <QString>

#include <functional>
#include <optional>

class QFile;

namespace qm::office {
class Workbook;
} // namespace qm::office

namespace qm::reports {

class WorkbookSave {
public:
    explicit WorkbookSave(QString target) : m_target(std::move(target)) {}

    const QString& target() const { return m_target; }

    // The book saved over the target; OfficeError (kPermissionDenied) when the copy can't be
    // written or renamed.
    void save(const office::Workbook& book) const;
    // The file `source` copied over the target as it is; refused when it can't be read, or the
    // copy can't be written or renamed.
    common::StoreResult copyFrom(const QString& source) const;

private:
    // Writes the temporary file through `write` (which gets it open and empty and answers its
    // failure), then renames it over the target; the failure's text, or nothing once it is done.
    std::optional<QString> replace(const std::function<std::optional<QString>(QFile&)>& write) const;
    QString failureText(const QString& reason) const;

    QString m_target;
};

} // namespace qm::reports
