#pragma once

namespace qm::accounts {

// Registers the database procedures of the chart of accounts with the database layer:
// "gethzpy" (in "HZ": a name; out "ZJM": its mnemonic), and the SQL functions of dimension
// combinations (DimensionFunctions); it also lets the account editor open the dimension windows.
// The program calls it once at start-up,
// before any window asks for a mnemonic; calling it again changes nothing.
void registerAccountProcedures();

} // namespace qm::accounts
