/*
 * Runs a modal picker and carries the chosen row into the boxes of the calling window. pick serves
 * the code lists; pickCategory builds on it and then reads the category's defaults with the code
 * that pick has just stored in the field's property. The pick-list window is unloaded on each way
 * out, so its choice is read first.
 */
#include "assets/register/CodePickers.h"

#include "assets/common/AccountPick.h"
#include "assets/register/frmDMSelect.h"
#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace qm::assets {

namespace {

const char* const kTag = "tag";

} // namespace

QString CodePickers::code(const QLineEdit& field)
{
    return field.property(kTag).toString();
}

void CodePickers::setCode(QLineEdit& field, const QString& code, const QString& name)
{
    field.setProperty(kTag, code);
    field.setText(name);
}

bool CodePickers::pick(CodeList list, QLineEdit& field)
{
    frmDMSelect& picker = ui::form<frmDMSelect>();
    bool chosen = false;
    try {
        picker.GridRef(CodeLists(*gConn).rows(list));
        picker.setWindowTitle(CodeLists::caption(list));
        ui::showModal(picker);
        frmDMSelect& shown = ui::form<frmDMSelect>();
        if (shown.SelFlag) {
            setCode(field, shown.chosenCode(), shown.chosenName());
            chosen = true;
        }
    } catch (...) {
        ui::unload<frmDMSelect>();
        throw;
    }
    ui::unload<frmDMSelect>();
    return chosen;
}

bool CodePickers::pickCategory(QLineEdit& field, QComboBox& methods, QLineEdit& rate)
{
    if (!pick(CodeList::Categories, field))
        return false;
    // The names come from the method box itself, so the position found is also the box's index.
    QStringList names;
    for (int i = 0; i < methods.count(); ++i)
        names << methods.itemText(i);
    if (const std::optional<CategoryDefaults> d = CodeLists(*gConn).categoryDefaults(code(field).toInt(), names)) {
        // Going through -1 makes the index change even when the default is the method already
        // shown, so that currentIndexChanged reaches the host window again.
        methods.setCurrentIndex(-1);
        methods.setCurrentIndex(d->method);
        rate.setText(d->rate);
    }
    return true;
}

bool CodePickers::pickAccount(QLineEdit& field)
{
    const std::optional<QString> account = assets::pickAccount();
    if (account)
        field.setText(*account);
    return account.has_value();
}

} // namespace qm::assets
