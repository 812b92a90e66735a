// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/output_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "host/headless/script.h"
#include "host/printable.h"

namespace zyr {

namespace {

std::string quoted(const std::string& path) {
    return "'" + printable(path) + "'";
}

// A file that is there by its device and inode, one still to be made by its absolute name.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;

    // Two files match by device and inode, so a hard link or a symlink to a file equals the file
    // itself. A path that is there never equals one that is not.
    bool operator==(const FileIdentity& other) const {
        return exists == other.exists &&
               (exists ? device == other.device && inode == other.inode : name == other.name);
    }
};

// stat follows symlinks, so a link is known by its target. Where stat fails, the name is made
// absolute and its dots resolved: run in /tmp, "a.log" and "x/../a.log" both give "/tmp/a.log". If
// that fails too, the path stands as given.
FileIdentity identity_of(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return {true, status.st_dev, status.st_ino, {}};
    std::error_code error;
    const std::filesystem::path name =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return {false, 0, 0, error ? path : name.string()};
}

std::optional<std::string> refuse_kind(const RunPath& p) {
    struct stat status {};
    // A script is only read, so its kind does not matter here, and a path that stat cannot find
    // has no kind to refuse.
    if (p.use == PathUse::script || stat(p.path.c_str(), &status) != 0) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return p.given + " is a directory";
    if (p.use == PathUse::whole_file && !S_ISREG(status.st_mode))
        return p.given +
               " is not a regular file (it is written beside and renamed over when whole, which would "
               "replace it)";
    // Only stream paths get this far, so a FIFO, a terminal or a character device passes.
    if (S_ISBLK(status.st_mode)) return p.given + " is a block device";
    return std::nullopt;
}

}  // namespace

// The scripts go in first: refuse_paths relies on that order to catch an output that would write
// over a script.
std::vector<RunPath> run_paths(const ReplayCommand& command) {
    std::vector<RunPath> paths;
    for (const std::string& script : command.script_paths)
        paths.push_back({"--script " + quoted(script), script, PathUse::script});
    if (!command.log_path.empty())
        paths.push_back({"--log " + quoted(command.log_path), command.log_path, PathUse::stream});
    if (!command.wav_path.empty())
        paths.push_back({"--wav " + quoted(command.wav_path), command.wav_path, PathUse::stream});
    if (!command.booklet_path.empty())
        paths.push_back(
            {"--booklet " + quoted(command.booklet_path), command.booklet_path, PathUse::whole_file});
    if (command.shots_dir.empty()) return paths;
    // Each name once: a shot taken again under its name writes its own file over.
    std::set<std::string> names;
    // The whole script is read through ahead of the run, so a clash over a late shot shows up too.
    Script::Reader reader(command.script);
    while (const std::optional<ScriptStep> step = reader.next())
        if (step->kind == StepKind::shot) names.insert(std::string(step->shot_name));
    for (const TimedShot& shot : command.options.shots_at) names.insert(shot.name);
    for (const std::string& name : names) {
        const std::string path = command.shots_dir + "/" + name + ".png";
        paths.push_back({"the shot " + name + " " + quoted(path), path, PathUse::whole_file});
    }
    return paths;
}

std::optional<std::string> refuse_paths(std::span<const RunPath> paths) {
    std::vector<FileIdentity> identities;
    for (const RunPath& p : paths) {
        if (auto refusal = refuse_kind(p)) return refusal;
        identities.push_back(identity_of(p.path));
    }
    // Only the later path's use is looked at. With a.txt given as script, script and log, the two
    // scripts pass as a pair, and the first script with the log is refused.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            if (paths[j].use != PathUse::script && identities[i] == identities[j])
                return paths[i].given + " and " + paths[j].given + " are one file";
    return std::nullopt;
}

}  // namespace zyr
