#pragma once

#include "platform/db/SiteSettings.h"

namespace qm::testing {

// Makes a test site the one that connections opened without explicit settings use (the shared
// connection, the counterpart set), and restores the previous site when it goes.
class CurrentSite {
public:
    explicit CurrentSite(const db::SiteSettings& site) : m_saved(db::SiteSettings::current())
    {
        db::SiteSettings::setCurrent(site);
    }
    ~CurrentSite() { db::SiteSettings::setCurrent(m_saved); }
    CurrentSite(const CurrentSite&) = delete;
    CurrentSite& operator=(const CurrentSite&) = delete;

private:
    db::SiteSettings m_saved;
};

} // namespace qm::testing
