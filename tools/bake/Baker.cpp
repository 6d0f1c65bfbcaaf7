/*
 * Bakes the content folder into the output folder, running only the jobs whose inputs or code have
 * changed or whose outputs are missing. FindStaleJobs compares a fingerprint of each planned job
 * with its record in the manifest; threads then run the stale ones, and a job that ends without
 * errors writes its outputs and renews its record. Files that no record claims are deleted at the
 * end. `manifest` links these steps, so it must hold a record for each planned job before the
 * threads start.
 */
#include "bake/Baker.h"

#include "bake/Catalogue.h"
#include "bake/Manifest.h"
#include "bake/Steps.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Orbek::Bake {

namespace {

namespace fs = std::filesystem;

class Fingerprint {
public:
    void Add(std::string_view bytes) { value = (value ^ std::hash<std::string_view>()(bytes)) * 0x100000001B3 + 1; }

    void AddFiles(const SourceTree& tree, std::string_view prefix) {
        for (const SourceFile* file : tree.List(prefix)) {
            Add(file->path);
            Add(file->text);
        }
    }

    /// Not 0 even with nothing added, which would pass for the record of a job that failed or never ran.
    size_t value = 1;
};

struct StaleJob {
    Job job;
    size_t fingerprint;
    Diagnostics diagnostics = Diagnostics();
};

std::vector<Job> PlanJobs(const SourceTree& sources) {
    std::vector<Job> jobs;
    // The slow kinds go first, so that no long job is left running alone at the end.
    for (const auto plan : {PlanSounds, PlanAtlases, PlanTemplates, PlanSkeletons, PlanTables, PlanFonts,
                            PlanDictionaries, PlanIcon, PlanPlainFiles})
        std::ranges::move(plan(sources), std::back_inserter(jobs));
    return jobs;
}

// Returns when all jobs are done, because the jthreads are joined as their vector is destroyed.
// `next` is declared before the vector and so outlives the threads that use it. `work` must not
// throw, as an exception that leaves a thread ends the program.
void ForEachInParallel(std::vector<StaleJob>& jobs, const std::function<void(StaleJob&)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may give 0, which counts as 1 here. With 8 cores and 3 jobs there are 3
    // threads, and with no jobs there are none.
    std::vector<std::jthread> workers(std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), jobs.size()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < jobs.size(); index = next++)
                work(jobs[index]);
        });
    }
}

class Baker {
public:
    explicit Baker(const BakeOptions& bakeOptions)
        : options(bakeOptions), sources(options.contentFolder), assetFolder(options.outputFolder / AssetRoot),
          manifestFile(options.outputFolder / "bake-manifest.tsv") {}

    BakeResult Bake() {
        std::vector<StaleJob> stale = FindStaleJobs();
        // Saved first as well, so that a bake which is interrupted never passes half-written outputs as fresh.
        SaveManifest(manifest, manifestFile);
        // Built before the threads start, as they share it, and skipped when no stale job needs
        // it.
        if (std::ranges::any_of(stale, [](const StaleJob& entry) { return entry.job.checksReferences; }))
            catalogue.emplace(sources);
        ForEachInParallel(stale, [this](StaleJob& entry) { Run(entry); });
        SaveManifest(manifest, manifestFile);
        RemoveUnclaimedFiles();

        BakeResult result;
        // Merged in the order of planning, so that the messages do not depend on which thread
        // ended first.
        for (const StaleJob& entry : stale) {
            result.diagnostics.Merge(entry.diagnostics);
            result.jobsRun.push_back(entry.job.name);
        }
        return result;
    }

private:
    /// Also fills `manifest` with one record for each job there is now.
    std::vector<StaleJob> FindStaleJobs() {
        Fingerprint ofCode;
        for (const fs::path& folder : options.codeFolders)
            ofCode.AddFiles(SourceTree(folder), "");
        const Fingerprint ofCodeAndCatalogue = WithCatalogue(ofCode);

        Manifest previous = LoadManifest(manifestFile);
        std::vector<StaleJob> stale;
        for (Job& job : PlanJobs(sources)) {
            Fingerprint fingerprint = job.checksReferences ? ofCodeAndCatalogue : ofCode;
            for (const std::string& prefix : job.inputs)
                fingerprint.AddFiles(sources, prefix);
            // Only planned jobs take their record over, so the outputs of a job that is gone lose
            // their claim and are removed.
            BakedJob& baked = manifest[job.name] = std::move(previous[job.name]);
            if (baked.fingerprint != fingerprint.value || !HasOutputs(baked)) {
                // With 0 the job runs again in the next bake unless Run renews the record. The old
                // outputs stay listed, so a job that fails keeps its earlier files.
                baked.fingerprint = 0;
                stale.push_back({std::move(job), fingerprint.value});
            }
        }
        return stale;
    }

    Fingerprint WithCatalogue(Fingerprint fingerprint) const {
        fingerprint.Add(options.lenient ? "lenient" : "strict");
        // Adding, removing or renaming any file counts here, but a change of text counts only in
        // the folders that the catalogue reads.
        for (const SourceFile* file : sources.List(""))
            fingerprint.Add(file->path);
        for (const std::string_view folder : Catalogue::ReadFolders)
            fingerprint.AddFiles(sources, folder);
        return fingerprint;
    }

    bool HasOutputs(const BakedJob& baked) const {
        return std::ranges::all_of(baked.outputs, [&](const auto& output) { return fs::exists(assetFolder / output); });
    }

    void Run(StaleJob& stale) {
        const Job& job = stale.job;
        JobContext context{sources, job.checksReferences ? &*catalogue : nullptr, Diagnostics(options.lenient), {}};
        try {
            context.diagnostics.Guard([&] { job.run(context); });
            // The record is already there, so at() adds nothing to the map, and each thread writes
            // only to the record of its own job. This is what lets the threads share `manifest`
            // without a lock.
            if (context.diagnostics.Errors().empty())
                manifest.at(job.name) = {stale.fingerprint, WriteOutputs(context)};
        } catch (const std::exception& error) {
            // Also reached when WriteOutputs throws; the record is then not renewed and its
            // fingerprint is still 0.
            context.diagnostics.Error({job.name}, error.what());
        }
        stale.diagnostics = std::move(context.diagnostics);
    }

    std::vector<std::string> WriteOutputs(const JobContext& context) const {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : context.outputs) {
            WriteFile(assetFolder / path, bytes);
            paths.push_back(path);
        }
        return paths;
    }

    void RemoveUnclaimedFiles() const {
        std::set<std::string> claimed;
        for (const auto& [name, baked] : manifest)
            claimed.insert(baked.outputs.begin(), baked.outputs.end());

        // The iterator below throws for a folder that is not there, as when no job has written
        // anything yet.
        fs::create_directories(assetFolder);
        const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(assetFolder), {});
        // Backwards, so that a folder is judged after its files.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->is_directory() ? fs::is_empty(*entry)
                                      : !claimed.contains(entry->path().lexically_relative(assetFolder)))
                fs::remove(*entry);
        }
    }

    // A reference, so the options must outlive the baker, as they do in BakeContent.
    const BakeOptions& options;
    const SourceTree sources;
    const fs::path assetFolder;
    const fs::path manifestFile;
    std::optional<Catalogue> catalogue;
    Manifest manifest;
};

} // namespace

BakeResult BakeContent(const BakeOptions& options) {
    return Baker(options).Bake();
}

} // namespace Orbek::Bake
