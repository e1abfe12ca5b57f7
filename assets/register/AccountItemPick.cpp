/*
 * Looks up which registered dimensions an account has switched on and shows the item picker once
 * for each of them. The choices are collected as parallel comma-terminated lists, so the same
 * position in each list belongs to the same dimension.
 */
#include "assets/register/AccountItemPick.h"

#include "accounts/chart/AccountReader.h"
#include "common/pickers/FrmSupport.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/FlexGrid.h"
#include "schema/DimensionRegistry.h"

#include <QAction>

namespace qm::assets {

namespace {

// An unknown account and an account without dimensions both give an empty list. The order is that
// of the registry, which fixes the order of the pickers and of the collected lists.
QVector<schema::Dimension> carried(db::Connection& connection, const QString& code)
{
    const QVector<schema::Dimension> all = schema::DimensionRegistry(connection).dimensions();
    QVector<schema::Dimension> out;
    const std::optional<accounts::AccountRow> account = accounts::AccountReader(connection, all).find(code.trimmed());
    if (!account)
        return out;
    for (const schema::Dimension& d : all) {
        if (account->settings.dimensions.value(d.field))
            out.append(d);
    }
    return out;
}

} // namespace

bool AccountItemPick::carriesDimension(db::Connection& connection, const QString& code)
{
    return !carried(connection, code).isEmpty();
}

std::optional<AccountItems> AccountItemPick::pick(db::Connection& connection, const QString& code)
{
    const QVector<schema::Dimension> dimensions = carried(connection, code);
    if (dimensions.isEmpty())
        return std::nullopt;
    AccountItems items;
    try {
        for (const schema::Dimension& d : dimensions) {
            common::FrmSupport& picker = ui::form<common::FrmSupport>();
            picker.GridInitialze(d.field, code, d.name);
            ui::showModal(picker);
            common::FrmSupport& shown = ui::form<common::FrmSupport>();
            // A disabled xz button counts as no choice. Skipping all three lists together keeps
            // them aligned: with the second of three dimensions skipped, each list holds two
            // entries.
            if (!shown.button(QStringLiteral("xz"))->isEnabled())
                continue;
            const int row = shown.Grid->row();
            items.kinds += d.field + u',';
            items.ids += shown.Grid->textMatrix(row, 0) + u',';
            items.names += shown.Grid->textMatrix(row, 1) + u',';
        }
    } catch (...) {
        // The form is unloaded on failure as well as on success.
        ui::unload<common::FrmSupport>();
        throw;
    }
    ui::unload<common::FrmSupport>();
    // If all pickers were left without a choice, this is a value with three empty texts, not
    // nullopt.
    return items;
}

} // namespace qm::assets
