#pragma once

// The sign-in context: the program-wide values that start-up and sign-in set and every window
// reads. One program, one user-interface thread: plain globals, as every window expects.

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace qm {

namespace core {
class BrenvioLink;
} // namespace core

inline std::unique_ptr<db::Connection> gConn; // the shared account-set connection
inline QString gUidPwd;                       // "user;pwd=password" of the last connection string
inline core::BrenvioLink* gLink = nullptr;    // Brenvio's ClsMain, owned by the start-up code

inline QString gCentralConnStr; // central database
inline QString gZTConnStr;      // current account set
inline QString gUserCode;
inline QString gUserName;
inline QString gPassword;
inline QStringList gQX;   // the user's rights codes, last entry empty
inline QString gKJZG;     // the accounting supervisor's name
inline QString gZT;       // the account-set name
inline QDate gWorkDate;   // the business date
inline QString gYearText; // its year followed by "年"
inline QString gCompanyName;
inline QString gCompanyShortName;
inline double gVatRate = 0.0;
inline QString gDefXT;       // active list bar: "CW", "YW" or "TZ"
inline QString gMenuKey;     // key of the last clicked list-bar item
inline QString gMenuCaption; // its caption
inline QString gWBConnStr;   // the outside data source
inline QString gWBObjString; // the outside component's identifier
inline int gSJHMLen = 0;     // receipt-number length
inline bool gSJQRsk = false; // receipt-confirmation switch
inline int gHpDaoQiJG = 0;   // draft reminder days
inline QStringList gZJFF;    // the five depreciation methods
inline QStringList gSYZT;    // the four asset states
inline QString gXlaPath;     // the add-in path
// The kinds of automatic-voucher definitions, as pzLX stores them.
enum class AutoVoucherKind { Routine = 0, PeriodEnd = 1, Custom = 2 };
inline QString gAutoCerCaption; // automatic-voucher handover
inline AutoVoucherKind gAutoCerKind = AutoVoucherKind::Routine;
inline QString gAutoCerID;   // the definition the definitions window shows first
inline QString gMasterTable; // print handover of the document forms
inline QString gChildTable;
inline QString gDocTitle;
inline bool gDJAuditMode = false;               // audit-mode flag of the document family
inline std::unique_ptr<db::Connection> gConnWN; // previous-year set
inline QString gZTWN;
inline QString gCompanyNameWN;
inline QString gYearTextWN;
inline QString gAppPath; // the program folder

} // namespace qm
