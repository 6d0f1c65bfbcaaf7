#pragma once

#include "bake/Job.h"

#include <vector>

// Each kind of content has a step, which looks at the names of the sources and says which jobs there are.
namespace Orbek::Bake {

std::vector<Job> PlanAtlases(const SourceTree& sources);
std::vector<Job> PlanDictionaries(const SourceTree& sources);
std::vector<Job> PlanFonts(const SourceTree& sources);
std::vector<Job> PlanIcon(const SourceTree& sources);
std::vector<Job> PlanPlainFiles(const SourceTree& sources);
std::vector<Job> PlanSkeletons(const SourceTree& sources);
std::vector<Job> PlanSounds(const SourceTree& sources);
std::vector<Job> PlanTables(const SourceTree& sources);
std::vector<Job> PlanTemplates(const SourceTree& sources);

} // namespace Orbek::Bake
