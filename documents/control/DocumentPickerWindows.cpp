// The document controls' pickers over the real shared windows, each in its calling order and
// unloaded afterwards, also when it fails.

#include "documents/control/DocumentPickers.h"

#include "accounts/chart/AccountWindows.h"
#include "common/pickers/FrmSupportYSF.h"
#include "documents/goods/FrmProdacts.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>

namespace qm::documents {

namespace {

template <class Window, class Read>
auto withLoadedPicker(Window& window, Read read)
{
    try {
        auto result = read(window);
        ui::unload(window);
        return result;
    } catch (...) {
        ui::unload(window);
        throw;
    }
}

class DocumentPickerWindows final : public DocumentPickers {
public:
    std::optional<BillTypeChoice> chooseBillType(const QString& condition, const QString& preselect) override
    {
        auto& picker = ui::form<common::FrmSupportYSF>();
        return withLoadedPicker(picker, [&](common::FrmSupportYSF& p) -> std::optional<BillTypeChoice> {
            p.button(QStringLiteral("xz"))->setEnabled(true);
            p.button(QStringLiteral("clo"))->setEnabled(true);
            p.Text2->setText(condition);
            p.GridInitialze(preselect);
            ui::showModal(p);
            if (!p.Selected)
                return std::nullopt;
            const int row = p.Grid->row();
            return BillTypeChoice{p.Grid->textMatrix(row, 0), p.Grid->textMatrix(row, 1)};
        });
    }

    std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode, const QString& indexName) override
    {
        // A document's code names a bill type or stands in the caption; it never narrows the
        // projects to those of an account.
        return accounts::chooseItem(index, cateCode, indexName, common::ProjectList::All);
    }

    std::optional<QStringList> chooseGoods(const GoodsCondition& condition) override
    {
        auto& picker = ui::form<FrmProdacts>();
        return withLoadedPicker(picker, [&](FrmProdacts& p) -> std::optional<QStringList> {
            p.cxTJ = condition;
            ui::showModal(p);
            if (!p.Selected)
                return std::nullopt;
            QStringList cells;
            for (int c = 0; c < FrmProdacts::kColumns; ++c)
                cells << p.Grid->textMatrix(p.Grid->row(), c);
            return cells;
        });
    }
};

} // namespace

DocumentPickers& defaultDocumentPickers()
{
    static DocumentPickerWindows windows;
    return windows;
}

} // namespace qm::documents
