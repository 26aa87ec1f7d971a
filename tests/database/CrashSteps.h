#pragma once
// The changes the crash test's child makes, step by step, and the same steps on a list of
// records, so that the test knows what the ledger must hold after each reported step.
#include "DatabaseFixture.h"

namespace tallow::test {

// One durable change of the ledger: an add, a modify of the last record, or the deletion of
// the first one (remove and purge saved together).
bool ApplyStep(RecordDatabase& db, int step);
void ApplyStep(Records& model, int step);

} // namespace tallow::test
