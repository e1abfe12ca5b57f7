/*
 * Turns share lists into the texts that the history keeps, and tests an entered change before it
 * is stored. The test first gathers every completeness failure and looks for differences from the
 * loaded card only when there are none.
 */
#include "assets/register/AssetChange.h"

#include "assets/register/ShareNumber.h"

namespace qm::assets {

// Among several rows the first name gets a blank before it too: A and B give " A B". No rows give
// an empty text in both forms.
QString departmentText(bool single, const QVector<DepartmentShare>& rows)
{
    if (single)
        return rows.isEmpty() ? QString() : rows.first().name.trimmed();
    QString text;
    for (const DepartmentShare& row : rows)
        text += u' ' + row.name.trimmed();
    return text;
}

QString accountText(bool single, const QVector<AccountShare>& rows)
{
    if (single)
        return rows.isEmpty() ? QString() : rows.first().code.trimmed();
    QString text;
    for (const AccountShare& row : rows)
        text += u' ' + row.code.trimmed();
    return text;
}

ChangeCheck ValidateAssetChange(const AssetChangeEntry& e)
{
    ChangeCheck check;
    auto fail = [&check](bool fails, const char* message) {
        if (fails)
            check.failures << QString::fromUtf8(message);
    };
    fail(e.singleDepartment && e.department.trimmed().isEmpty(), "变动信息中  <使用部门> 为空,请检查");
    fail(e.singleAccount && e.account.trimmed().isEmpty(), "变动信息中  <科目代码> 为空,请检查");
    fail(!e.singleDepartment && ShareNumber::of(e.departmentTotal) != ShareNumber::full(),
         "变动信息中  <使用部门多部门>比例合计不为 100%,请检查");
    fail(!e.singleAccount && ShareNumber::of(e.accountTotal) != ShareNumber::full(),
         "变动信息中  <多折旧费用科目>比例合计不为 100%,请检查");
    // An incomplete entry leaves here with changed still false, so that flag means something only
    // when failures is empty.
    if (!check.failures.isEmpty())
        return check;
    // Blanks at the ends are ignored, and a box left blank counts as no difference.
    auto differs = [](const QString& typed, const QString& card) {
        return !typed.trimmed().isEmpty() && typed.trimmed() != card.trimmed();
    };
    check.changed = e.now.useState != e.loaded.useState || e.now.departments != e.loaded.departments
                    || e.now.accounts != e.loaded.accounts || differs(e.project, e.cardProject)
                    || differs(e.location, e.cardLocation) || differs(e.remark, e.cardRemark);
    return check;
}

} // namespace qm::assets
