// The race table of shell: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "platform/db/Connection.h"
#include "shell/CompanyStore.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::shell {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

const char* const kCompany = "INSERT INTO DWXX (Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, "
                             "ZZShuiLv) VALUES ('甲公司', '甲', '', '', '', '', '', '', '', '', '', 0.13)";

// The options window's company row, a new address typed.
QString companyAddressTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    const shell::CompanyRecord read = shell::CompanyStore::read(a).value();
    meanwhile();
    QStringList fields = read.fields;
    fields[2] = QStringLiteral("天津路1号");
    return shell::CompanyStore::write(a, read, fields, read.vatRate.toDouble()).message;
}

std::vector<qm::testing::StaleRows> staleRows()
{
    return {
        qm::testing::changedAndKeyTaken(
            {kCompany}, companyAddressTyped, kMoved,
            {"company: a new address over a new VAT rate", "UPDATE DWXX SET ZZShuiLv = 0.17", "SELECT ZZShuiLv FROM DWXX", 0.17},
            {"company: a new address over the company row stored again meanwhile",
             "DELETE FROM DWXX; INSERT INTO DWXX (Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, ZZShuiLv) "
             "VALUES ('乙公司', '乙', '', '', '', '', '', '', '', '', '', 0.13)",
             "SELECT rtrim(Name) || rtrim(Address) FROM DWXX", QStringLiteral("乙公司")}),
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"DWXX"};

class ShellStaleEditsTest : public qm::testing::StaleEditsTest {};

TEST_P(ShellStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    run(staleRows(), kEmptied);
}

QM_INSTANTIATE_ENGINES(ShellStaleEditsTest);

} // namespace
} // namespace qm::shell
