#pragma once

// The demo set's voucher template, so that 模板生成凭证 can be tried at once.

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Template "01", 从银行提取备用金: 库存现金 debited with the amount typed when it is filled in,
// 银行存款 credited with the same (JRow0). Both accounts ask for a cash-flow item when the
// voucher is generated. Needs the small-enterprise chart. Returns the number of lines.
int addDemoTemplate(db::Connection& connection);

} // namespace qm::tools
