#pragma once

// The program's hold on its account set: the shared sign-in lock, taken at sign-in and on a set
// switch, let go at the end; the year-end trades it for the exclusive one.

#include "platform/db/SignInLock.h"

#include <QString>

#include <memory>

namespace qm {

inline std::unique_ptr<db::SignInLock> gSignInLock; // this program works in the current set

namespace core {

inline const QString kYearEndRunning = QStringLiteral("本帐套正在进行年度结转,请稍后登录!");

// Takes the shared sign-in lock of the set `connectionString` names in place of the one held;
// while the set's year-end runs the user is told kYearEndRunning, the lock held stays and the
// result is false.
bool HoldSignIn(const QString& connectionString);

} // namespace core

} // namespace qm
