#pragma once

#include "core/SiteOptions.h"
#include "platform/db/SiteSettings.h"

#include <QString>

namespace qm::brenvio {

// Brenvio's application title: the caption of its message boxes and its per-user settings.
inline const QString kApplicationTitle = QStringLiteral("Orvamesh");
// The per-user setting that names the database server, also the credential service's host.
inline const QString kLinkSection = QStringLiteral("LinkSetting");
inline const QString kServerKey = QStringLiteral("Server");

// What the Brenvio process starts from: the site's settings, and the wait for the credential
// message (steps of a given length; the start-up stops at the end of the step in which the
// message arrived).
struct BrenvioConfig {
    static constexpr int kWaitSteps = 20;
    static constexpr int kWaitStepMs = 1000;

    core::SiteOptions options = core::SiteOptions::load();
    db::SiteSettings site = db::SiteSettings::current();
    int waitSteps = kWaitSteps;
    int waitStepMs = kWaitStepMs;
};

} // namespace qm::brenvio
