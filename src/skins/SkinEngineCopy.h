#pragma once
// Putting a copy of the skin engine library into the system directory.
#include <QString>

namespace tallow {

struct Services;

// Copies source to destination; with failIfExists an existing destination is never touched.
// The copy appears whole or not at all. No result: a failure passes silently.
void CopyOneFile(const QString& source, const QString& destination, bool failIfExists);

// When the system directory has no library, copies it there from the run directory's "Data"
// folder, never overwriting.
void EnsureSkinEngineCopy(const Services& services);

} // namespace tallow
