#pragma once
// Whether a database transaction is open anywhere in the program. The database layer answers; the desktop
// of tests asks, because no dialog may wait on the person while a transaction holds the write lock that
// every other workstation's saves wait for.
namespace rt {

using TransactionProbe = bool (*)();

void SetTransactionProbe(TransactionProbe probe);
// False when no database layer has said how to know.
bool TransactionOpen();

} // namespace rt
