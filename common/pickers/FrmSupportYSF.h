#pragma once

#include "common/pickers/BillTypeQuery.h"
#include "common/pickers/ListPicker.h"

#include <memory>

namespace qm::common {

// The bill-type picker (应收(付)单据选择): the leaf bill types of one or more classes that the
// signed-in user may make. The caller writes its condition on the class into Text2, calls
// GridInitialze with the type to preselect and reads Selected and the current row of the grid.
class FrmSupportYSF : public ListPicker {
    Q_OBJECT
public:
    FrmSupportYSF();

    void Form_Load();
    void GridInitialze(const QString& MrdanjuID);

private:
    std::unique_ptr<common::BillTypeQuery> m_query;
};

// The grid columns of the bill-type lists.
PickerList billTypeList(const QVector<common::BillTypeRow>& rows);

} // namespace qm::common
