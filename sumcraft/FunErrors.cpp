/*
 * Builds the errors that callers throw: each function returns a db::DbError holding a number and a
 * message, and throws nothing itself.
 */
#include "sumcraft/FunErrors.h"

namespace qm::sumcraft::FunErrors {

db::DbError notOpen()
{
    return db::DbError(3704, QStringLiteral("对象关闭时，不允许操作。"));
}

db::DbError noCurrentRow()
{
    return db::DbError(db::DbError::kNoCurrentRecord,
                       QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除，所要求的操作需要一个当前记录。"));
}

db::DbError nullValue()
{
    return db::DbError(94, QStringLiteral("无效使用 Null"));
}

db::DbError overflow()
{
    return db::DbError(6, QStringLiteral("溢出"));
}

db::DbError duplicateName(const QString& name)
{
    return db::DbError(5, QStringLiteral("无效的过程调用或参数：核算项目重名 ") + name);
}

db::DbError emptyCondition()
{
    // emptyGroup, loopedTree and tooDeepTree carry this number too, so only the text tells the
    // four apart.
    return db::DbError(db::DbError::kGenericFailure, QStringLiteral("筛选名称均无法识别，条件为空"));
}

db::DbError emptyGroup()
{
    return db::DbError(db::DbError::kGenericFailure, QStringLiteral("分组下没有明细项目"));
}

db::DbError loopedTree(const QString& table)
{
    return db::DbError(db::DbError::kGenericFailure, QStringLiteral("项目层次循环引用：") + table);
}

db::DbError tooDeepTree(const QString& table, int levels)
{
    // Chained arg() calls fill the lowest marker left, so levels must come before table.
    return db::DbError(db::DbError::kGenericFailure, QStringLiteral("项目层次超过 %1 级：%2").arg(levels).arg(table));
}

db::DbError missingSwitchRow(const QString& code)
{
    // The number is noCurrentRow's as well; the message names the code.
    return db::DbError(db::DbError::kNoCurrentRecord, QStringLiteral("类型不存在：") + code);
}

} // namespace qm::sumcraft::FunErrors
