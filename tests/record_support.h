#pragma once
// Helpers for the case-record tests: a fresh folder, a headless run that keeps its records, the
// real program run with a shell, and the files a folder holds.
#include "drivers/record_switches.h"
#include "record/record_json.h"
#include "support/scenario.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace vantrel::testing {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Every file name in the folder, dot files included, sorted.
inline std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<fs::path> records_in(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& name : files_in(folder))
        if (fs::path(name).extension() == ".json" && name.front() != '.')
            found.push_back(folder / name);
    return found;
}

// A headless run in this process that keeps its records in `folder`.
inline Scenario play_recorded(const std::string& keys, const std::string& folder,
                              const std::string& data_dir = VANTREL_SOURCE_DATA,
                              unsigned long long seed = 1) {
    record::Switches s;
    s.folder = folder;
    record::begin_run_records(s, false, "headless");
    Scenario result = play(keys, data_dir, seed);
    std::ostringstream out, err;
    record::end_run_records(out, err, false);
    return result;
}

inline record::CaseRecord only_record(const fs::path& folder) {
    const auto found = records_in(folder);
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) return {};
    const record::ParsedRecord r = record::record_from_json(read_file(found.front()));
    EXPECT_EQ(r.error, record::ReadError::none) << r.detail;
    return r.record;
}

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// The real program with `args` (shell words; `prefix` runs before it in the same shell), its
// standard output and error kept apart.
inline ProgramRun run_program_with(const std::string& args, const std::string& prefix = "") {
    TempFolder logs;
    const fs::path script = logs.path / "run.sh";
    write_file(script, prefix + "\nexec " + VANTREL_BINARY + " " + args + " >" +
                           (logs.path / "out").string() + " 2>" + (logs.path / "err").string() +
                           "\n");
    const int st = std::system(("sh " + script.string()).c_str());
    ProgramRun r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = read_file(logs.path / "out");
    r.err = read_file(logs.path / "err");
    return r;
}

} // namespace vantrel::testing
