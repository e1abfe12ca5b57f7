#pragma once

#include <QString>

#include <memory>

namespace qm::shell {

// The outside customer-data component of an account set, created by its identifier (the set's
// "WBObjString"). Only its creation and OpenSource are used here: OpenSource opens the outside
// data source that a connection text names, and throws a DbError when it can't.
class OutsideComponent {
public:
    virtual ~OutsideComponent() = default;
    virtual void OpenSource(QString& connectionText) = 0;

    // Throws DbError 429 for an identifier that names no component of this installation.
    static std::unique_ptr<OutsideComponent> create(const QString& identifier);
};

} // namespace qm::shell
