/*
 * Fills the list of bill types and preselects one of them. Form_Load must run before
 * GridInitialze, since it creates the query object that GridInitialze uses. The rows then pass
 * through billTypeList into showList, and the condition left in Text2 decides the classes.
 */
#include "common/pickers/FrmSupportYSF.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace qm::common {

PickerList billTypeList(const QVector<common::BillTypeRow>& rows)
{
    PickerList list;
    list.columns = {pickerColumn(0, QStringLiteral("单据类别编码"), 0.2), pickerColumn(1, QStringLiteral("单据类别名称"), 0.6),
                    pickerColumn(2, QStringLiteral("收/付"), 0.2, {})};
    list.margin = 100;
    for (const common::BillTypeRow& r : rows)
        list.rows << QStringList{r.code, r.name, r.typeName};
    return list;
}

FrmSupportYSF::FrmSupportYSF()
    : ListPicker({QStringLiteral("应收(付)单据选择"), 8745, 4995, 0, /*escapeCancels=*/false,
                  /*chooseReportsSelected=*/true})
{
    setObjectName(QStringLiteral("FrmSupportYSF"));
    Text2->setText(QStringLiteral("mbbh"));
}

void FrmSupportYSF::Form_Load()
{
    m_query = std::make_unique<common::BillTypeQuery>(core::SharedConnection());
    Form_Activate();
}

void FrmSupportYSF::GridInitialze(const QString& MrdanjuID)
{
    // The condition names classes only; its text never reaches the database.
    const std::optional<QVector<int>> classes = common::BillTypeQuery::classesOf(Text2->text());
    // When no class list can be had from the condition there are no rows, and the grid shows only
    // its titles.
    const QVector<common::BillTypeRow> rows =
        classes ? m_query->permittedTypes(gUserCode, *classes) : QVector<common::BillTypeRow>{};
    showList(billTypeList(rows));
    const int preselected = common::BillTypeQuery::rowOf(rows, MrdanjuID);
    if (preselected >= 0) {
        Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
        // Row 0 of the grid holds the titles, so entry 0 is grid row 1. A negative result keeps
        // the first entry current, as showList left it.
        Grid->setRow(preselected + 1);
        updateChooseButton();
    }
    setWindowTitle(QStringLiteral("应收(付)单据选择"));
}

} // namespace qm::common
