// Writes the golden case records: every case file played from the program's start at seed 1 by
// its scripted good management (CASE.good.json) and by no management at all, RETURN at every
// prompt (CASE.none.json). They are kept in tests/golden/ and replayed by the tests, so that a
// change anywhere that alters what a classic case shows, draws or records is seen at once.
//
//   golden_records [--data DIR] [--managements DIR] [--jobs J] OUT_DIR [CASE ...]
//
// Each record goes through the program's own recording, comparison run included, exactly as a
// played case would; only its `started` is a fixed date, so that a regeneration that changes
// nothing leaves the files as they were. Each case is played in a child process of its own, J
// at a time: one case's run cannot touch another's.
#include "drivers/record_switches.h"
#include "drivers/scripted_physician.h"
#include "flow/catalogue.h"
#include "record/record_json.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

constexpr unsigned long long kSeed = 1;
constexpr const char* kStarted = "2000-01-01 00:00:00";

struct Options {
    std::string data = VANTREL_SOURCE_DATA;
    std::string managements = VANTREL_SOURCE_DATA "/../tools/managements";
    std::string out;
    int jobs = 0; // 0: one per processor
    std::vector<std::string> cases;
};

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--data" && has_value)
            o.data = argv[++i];
        else if (a == "--managements" && has_value)
            o.managements = argv[++i];
        else if (a == "--jobs" && has_value)
            o.jobs = std::atoi(argv[++i]);
        else if (!a.empty() && a[0] != '-' && o.out.empty())
            o.out = a;
        else if (!a.empty() && a[0] != '-')
            o.cases.push_back(a);
        else
            return false;
    }
    if (o.out.empty() || o.jobs < 0) return false;
    if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    if (o.cases.empty())
        for (std::string_view f : all_case_files()) o.cases.emplace_back(f);
    return true;
}

// Plays `file` once with `rules` and returns the record the program kept of it.
std::optional<std::string> played_record(const Options& o, const std::string& file,
                                         const std::vector<scripted::Rule>& rules,
                                         std::string& why) {
    std::optional<std::string> json;
    record::begin_handoff_records(
        [&json](const record::CaseRecord& r, const std::string&, const std::string&) {
            if (json) return;
            record::CaseRecord fixed = r;
            fixed.started = kStarted;
            json = record::record_to_json(fixed);
        },
        "headless");
    scripted::ScriptedPhysician doctor(file, rules, 1);
    const int status = scripted::play_program(doctor, o.data, kSeed);
    std::ostringstream out, err;
    record::end_run_records(out, err, false);
    if (status != 0 || doctor.results().size() != 1) {
        why = "the run stopped (status " + std::to_string(status) + "). " + doctor.failure();
        return std::nullopt;
    }
    if (!json) why = "no record was kept";
    return json;
}

bool write_whole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".part";
    {
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f << text << '\n';
        if (!f.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// In a child process: both records of one case.
int write_case(const Options& o, const std::string& file) {
    std::vector<scripted::Rule> good;
    std::string error;
    if (!scripted::read_management_file(o.managements + "/" + file, good, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    const std::pair<const char*, std::vector<scripted::Rule>> plays[] = {{"good", good},
                                                                         {"none", {}}};
    for (const auto& [name, rules] : plays) {
        std::string why;
        const auto json = played_record(o, file, rules, why);
        const std::string path = o.out + "/" + file + "." + name + ".json";
        if (!json || !write_whole(path, *json)) {
            std::fprintf(stderr, "%s (%s): %s\n", file.c_str(), name,
                         json ? "cannot write the record" : why.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: golden_records [--data DIR] [--managements DIR] [--jobs J] "
                             "OUT_DIR [CASE ...]\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    if (ec) {
        std::fprintf(stderr, "golden_records: cannot make %s: %s\n", o.out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::map<pid_t, std::string> running;
    int failed = 0;
    auto wait_one = [&] {
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done <= 0) return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "golden_records: %s failed\n", running[done].c_str());
            ++failed;
        }
        running.erase(done);
    };
    for (const std::string& file : o.cases) {
        while (static_cast<int>(running.size()) >= o.jobs) wait_one();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("golden_records: fork");
            return 1;
        }
        if (pid == 0) _exit(write_case(o, file));
        running[pid] = file;
    }
    while (!running.empty()) wait_one();
    return failed == 0 ? 0 : 1;
}
