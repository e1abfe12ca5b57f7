#pragma once

// A command on an entry form's record that is no longer stored (another workstation deleted it
// since the form read it): refused with the number and text the system has always shown for a
// current record that is gone, "错误3021:BOF 或 EOF ...".

#include "platform/db/DbError.h"
#include "platform/error/FailureText.h"

#include <QString>

namespace qm::common {

inline constexpr int kEntryRecordGone = db::DbError::kNoCurrentRecord;

inline QString entryRecordGoneText()
{
    return error::numberedText(
        kEntryRecordGone, QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
}

} // namespace qm::common
