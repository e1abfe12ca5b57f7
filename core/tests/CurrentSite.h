#pragma once

#include "platform/db/SiteSettings.h"

// Makes a test site the one that connections opened without explicit settings use (the shared
// connection, the counterpart set), and restores the previous site when it goes.
class CurrentSite {
public:
    explicit CurrentSite(const qm::db::SiteSettings& site) : m_saved(qm::db::SiteSettings::current())
    {
        qm::db::SiteSettings::setCurrent(site);
    }
    ~CurrentSite() { qm::db::SiteSettings::setCurrent(m_saved); }
    CurrentSite(const CurrentSite&) = delete;
    CurrentSite& operator=(const CurrentSite&) = delete;

private:
    qm::db::SiteSettings m_saved;
};
