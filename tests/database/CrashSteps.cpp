/*
 * Turns a step number into one change, made either to the real ledger or to a list in memory. Both
 * overloads choose by step and current record count, so they agree only while the two sides hold
 * equally many records.
 */
#include "CrashSteps.h"

namespace tallow::test {

namespace {
enum class Kind { Add, ModifyLast, DeleteFirst };
// Deletion is tested first, so step 35 deletes; with no records every step adds, even step 7.
Kind KindOf(int step, int count) {
    if (count > 0 && step % 7 == 0)
        return Kind::DeleteFirst;
    if (count > 0 && step % 5 == 0)
        return Kind::ModifyLast;
    return Kind::Add;
}
QString NoteOf(int step) {
    return QStringLiteral("改") + QString::number(step);
}
} // namespace

bool ApplyStep(RecordDatabase& db, int step) {
    switch (KindOf(step, db.recordCount())) {
    case Kind::Add:
        return db.add(Gift(step));
    case Kind::ModifyLast: {
        QList<std::optional<FieldValue>> note(gift::Note + 1);
        note[gift::Note] = NoteOf(step);
        return db.goTo(db.recordCount()) && db.modify(note);
    }
    case Kind::DeleteFirst:
        db.beginBatch();
        db.goFirst();
        db.remove();
        db.purge();
        return db.commitBatch();
    }
    return false;
}

void ApplyStep(Records& model, int step) {
    switch (KindOf(step, int(model.size()))) {
    case Kind::Add:
        model << Gift(step);
        break;
    case Kind::ModifyLast:
        model.last()[gift::Note] = NoteOf(step);
        break;
    case Kind::DeleteFirst:
        model.removeFirst();
        break;
    }
}

} // namespace tallow::test
