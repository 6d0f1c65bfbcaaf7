#pragma once

#include "bake/Diagnostics.h"
#include "bake/SourceTree.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orbek::Bake {

class Catalogue;

/// What a running job works with. Each job has its own, so it needs no locks.
struct JobContext {
    const SourceTree& sources;
    /// Null unless the job `checksReferences`.
    const Catalogue* catalogue;
    Diagnostics diagnostics;
    /// Bytes by path below "Assets/GameMain/". They reach the disk only when the job reports no error.
    std::map<std::string, std::string> outputs;
};

/// A piece of the bake that runs beside the others, and only when something it reads has changed.
struct Job {
    /// Unique. By custom the job's main source, because a failure that has no line of its own is reported there.
    std::string name;
    /// The path prefixes of all the sources it reads, such as "tables/".
    std::vector<std::string> inputs;
    /// Gives the job the catalogue, and runs it again when that changes.
    bool checksReferences = false;
    std::function<void(JobContext&)> run;
};

} // namespace Orbek::Bake
