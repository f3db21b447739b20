/*
 * Turns the paths named on the command line into an ordered list of source and target pairs.
 * AddPath expands each path, passing folders through ListFolder and AddFolder. PlanConversions
 * then drops repeated sources, decides the targets, and marks targets that equal their source or
 * are shared. One Identities cache is shared by the last three steps. An entry with a Problem
 * stays in the plan and is passed over by every later step.
 */
#include "cli/ConversionPlan.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace frx {

namespace {

namespace fs = std::filesystem;

// Case-insensitive for ASCII letters: each character must equal the lowercase one or its uppercase
// form, so ".FrF" matches ".frf". The four-iterator std::equal also requires equal lengths.
bool HasExtension(const fs::path& path, std::string_view lowerExtension) {
    const std::string extension = path.extension().string();
    return std::equal(extension.begin(), extension.end(), lowerExtension.begin(), lowerExtension.end(),
                      [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
}

bool HasFrfExtension(const fs::path& path) { return HasExtension(path, ".frf"); }

// An empty Problem marks the entry as convertible. Target is filled in later by PlanConversions.
PlannedConversion Convertible(fs::path source, fs::path subfolder = {}) {
    return {std::move(source), {}, {}, std::move(subfolder)};
}

PlannedConversion Failed(fs::path source, std::string problem) {
    return {std::move(source), {}, std::move(problem), {}};
}

// none means the status call itself failed, so the error's text is reported. Any other type, such
// as a device or socket, is neither.
std::string NotAFileProblem(const fs::file_status& status, const std::error_code& error) {
    if (status.type() == fs::file_type::not_found) return "no such file or folder";
    if (status.type() == fs::file_type::none) return error.message();
    return "neither a file nor a folder";
}

// The ".frf" entries of a folder (and of its subfolders when recursive), each
// keyed by its path relative to the folder.
template <class Iterator>
std::string ListFolder(const fs::path& folder, std::vector<std::pair<fs::path, PlannedConversion>>& found) {
    std::error_code error;
    // Any iteration error ends the listing and its message is returned. AddFolder then discards
    // what was found so far.
    for (Iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& source = it->path();
        if (!HasFrfExtension(source)) continue;
        std::error_code statusError;
        // status follows links, so a link to a file counts as a file. A folder named "x.frf" is
        // skipped. Broken links and other types are kept as failures so they are reported.
        const fs::file_status status = fs::status(source, statusError);
        if (fs::is_directory(status)) continue;
        // For example, folder "in" and source "in/a/b.frf" give "a/b.frf", whose subfolder is "a".
        fs::path relative = source.lexically_relative(folder);
        found.emplace_back(relative, fs::is_regular_file(status)
                                         ? Convertible(source, relative.parent_path())
                                         : Failed(source, NotAFileProblem(status, statusError)));
    }
    return error ? error.message() : std::string();
}

// A folder's ".frf" files in name order.
void AddFolder(const fs::path& folder, bool recursive, std::vector<PlannedConversion>& plan) {
    std::vector<std::pair<fs::path, PlannedConversion>> found;
    const std::string error = recursive ? ListFolder<fs::recursive_directory_iterator>(folder, found)
                                        : ListFolder<fs::directory_iterator>(folder, found);
    if (!error.empty()) {
        // The whole folder fails as a single entry.
        plan.push_back(Failed(folder, "cannot list the folder: " + error));
        return;
    }
    // A folder named for conversion that holds nothing to convert is most likely the
    // wrong folder: say so rather than report success.
    if (found.empty()) {
        plan.push_back(Failed(folder, recursive ? "no .frf files in this folder or its subfolders"
                                                : "no .frf files in this folder (its subfolders are not searched)"));
        return;
    }
    // Sorting by relative path makes the order independent of the order in which the file system
    // lists entries.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, planned] : found) plan.push_back(std::move(planned));
}

void AddPath(const fs::path& path, bool recursive, std::vector<PlannedConversion>& plan) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status))
        AddFolder(path, recursive, plan);
    else if (!fs::is_regular_file(status))
        plan.push_back(Failed(path, NotAFileProblem(status, error)));
    else if (!HasFrfExtension(path) && !IsFr3Source(path))
        plan.push_back(Failed(path, "not an .frf or .fr3 file"));
    else
        plan.push_back(Convertible(path));
}

// For example, source "in/a/b.frf" with subfolder "a" and outputDir "out" gives "out/a/b.fr3".
// Without outputDir it gives "in/a/b.fr3". A named ".fr3" source without outputDir gets its own
// path as target, which RejectTargetsOverSources then rejects.
fs::path TargetFor(const PlannedConversion& planned, const std::optional<fs::path>& outputDir) {
    fs::path name = planned.Source.filename();
    name.replace_extension(".fr3");
    if (!outputDir) return planned.Source.parent_path() / name;
    return planned.Subfolder.empty() ? *outputDir / name : *outputDir / planned.Subfolder / name;
}

// The file a path stands for, however it was spelled.
fs::path Identity(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    // weakly_canonical resolves the existing part of the path. If it fails, the absolute path is
    // normalised lexically instead.
    return error ? fs::absolute(path, error).lexically_normal() : canonical;
}

// Identities of many files in few folders: each folder is resolved once, and
// only a file that is itself a link is resolved whole. Resolving costs a
// system call per path component, and planning a batch runs before any
// conversion starts.
class Identities {
public:
    fs::path Of(const fs::path& path) {
        const fs::path name = path.filename();
        std::error_code error;
        // A path with no plain file name, or one that is itself a link, is resolved whole: joining
        // its name to the folder's identity would not name the right file.
        if (name.empty() || name == "." || name == ".." || fs::is_symlink(fs::symlink_status(path, error)))
            return Identity(path);
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        // The cache is keyed by the folder as spelled, so "a" and "./a" are resolved separately.
        auto [it, fresh] = FFolders.try_emplace(folder);
        if (fresh) it->second = Identity(folder);
        return it->second / name;
    }

private:
    std::map<fs::path, fs::path> FFolders;
};

// An ".fr3" source is saved again in place only through another folder.
void RejectTargetsOverSources(std::vector<PlannedConversion>& plan, Identities& identities) {
    for (PlannedConversion& planned : plan)
        if (planned.Problem.empty() && identities.Of(planned.Target) == identities.Of(planned.Source))
            planned.Problem = "the target would overwrite its own source; name another output folder";
}

void DropRepeatedSources(std::vector<PlannedConversion>& plan, Identities& identities) {
    std::set<fs::path> seen;
    std::erase_if(plan, [&](const PlannedConversion& planned) {
        // The first entry for a file is kept. Later ones are erased silently, not reported, and
        // entries that already have a Problem are never erased.
        return planned.Problem.empty() && !seen.insert(identities.Of(planned.Source)).second;
    });
}

// Sources sharing a target all fail: converting one would silently lose the other.
void RejectSharedTargets(std::vector<PlannedConversion>& plan, Identities& identities) {
    // The pointers stay valid because the plan is not resized while the map is in use.
    std::map<fs::path, std::vector<PlannedConversion*>> byTarget;
    for (PlannedConversion& planned : plan)
        if (planned.Problem.empty()) byTarget[identities.Of(planned.Target)].push_back(&planned);
    for (const auto& [target, sharing] : byTarget) {
        if (sharing.size() < 2) continue;
        for (PlannedConversion* planned : sharing) {
            std::string others;
            for (const PlannedConversion* other : sharing)
                if (other != planned) others += (others.empty() ? "" : ", ") + other->Source.string();
            // For example, "x/a.frf" and "y/a.frf" with outputDir "out" both map to "out/a.fr3",
            // and each message names the other source.
            planned->Problem = "same target " + planned->Target.string() + " as " + others;
        }
    }
}

}  // namespace

bool IsFr3Source(const fs::path& path) { return HasExtension(path, ".fr3"); }

std::vector<PlannedConversion> PlanConversions(std::span<const fs::path> paths,
                                               const std::optional<fs::path>& outputDir, bool recursive) {
    std::vector<PlannedConversion> plan;
    for (const fs::path& path : paths) AddPath(path, recursive, plan);
    Identities identities;
    // Repeats are dropped before targets are decided, so a file named twice is not reported as
    // sharing a target with itself.
    DropRepeatedSources(plan, identities);
    for (PlannedConversion& planned : plan)
        if (planned.Problem.empty()) planned.Target = TargetFor(planned, outputDir);
    RejectTargetsOverSources(plan, identities);
    RejectSharedTargets(plan, identities);
    return plan;
}

}  // namespace frx
