// Plays every case file many times with its scripted good management, with no management at
// all and with the standard resuscitation that does not look for the cause (managements/STANDARD,
// when present), and prints the outcome distributions as a Markdown table, so that a case writer
// can see that the teaching points save the patient, that neglect does not, and how much of the
// case rests on finding its particular problem.
//
//   calibrate [--runs N] [--seed S] [--data DIR] [--managements DIR] [--trace] [CASE ...]
//
// --trace plays each named case once with its good management and prints every order prompt:
// the state the physician saw and the order typed.
#include "flow/catalogue.h"
#include "manage/case_driver.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::driver;

namespace {

struct Options {
    int runs = 200;
    unsigned long long seed = 1;
    std::string data = VANTREL_SOURCE_DATA;
    std::string managements = VANTREL_SOURCE_DATA "/../tools/managements";
    std::vector<std::string> cases;
    bool trace = false;
};

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--runs" && has_value)
            o.runs = std::atoi(argv[++i]);
        else if (a == "--seed" && has_value)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--data" && has_value)
            o.data = argv[++i];
        else if (a == "--managements" && has_value)
            o.managements = argv[++i];
        else if (a == "--trace")
            o.trace = true;
        else if (!a.empty() && a[0] != '-')
            o.cases.push_back(a);
        else
            return false;
    }
    if (o.runs < 1) return false;
    if (o.cases.empty())
        for (std::string_view f : all_case_files()) o.cases.emplace_back(f);
    return true;
}

// The catalogue problems of a file, e.g. "A V-tach, J Narcotic O.D".
std::string problems_of(std::string_view file) {
    std::string out;
    for (const CatalogueEntry& e : catalogue())
        for (std::string_view f : e.files)
            if (f == file) {
                if (!out.empty()) out += ", ";
                out += e.problem.empty() ? std::string(1, e.letter) + " (no menu line)"
                                         : std::string(e.problem);
            }
    return out;
}

// "99.5%": with 200 runs every share is exact to one decimal.
std::string percent(int n, int of) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", of ? 100.0 * n / of : 0.0);
    return buf;
}

// "recovers 81% · damaged 12% · dies 7% (0:140 1:22 ...)"
std::string distribution(const std::vector<CaseResult>& results) {
    std::map<int, int> by_index;
    int good = 0, dead = 0;
    for (const CaseResult& r : results) {
        ++by_index[r.outcome_index];
        good += good_outcome(r.outcome_index);
        dead += died(r.outcome_index);
    }
    const int n = static_cast<int>(results.size());
    std::string out = "recovers " + percent(good, n) + " · damaged " + percent(n - good - dead, n) +
                      " · dies " + percent(dead, n) + " (";
    bool first = true;
    for (const auto& [index, count] : by_index) {
        if (!first) out += " ";
        first = false;
        out += std::to_string(index) + ":" + std::to_string(count);
    }
    return out + ")";
}

bool play_case(const std::string& file, const std::vector<Rule>& rules, const Options& o,
               unsigned long long seed, std::vector<CaseResult>& results) {
    ScriptedDoctor doctor(file, rules, o.runs);
    const int status = play_program(doctor, o.data, seed);
    results = doctor.results();
    if (status != 0 || static_cast<int>(results.size()) != o.runs) {
        std::cerr << file << ": the run stopped (status " << status << ") after " << results.size()
                  << " cases. " << doctor.failure() << "\n";
        return false;
    }
    return true;
}

// One run of each case with its good management, every order prompt printed.
int trace_cases(const Options& o) {
    for (const std::string& file : o.cases) {
        std::vector<Rule> rules;
        std::string error;
        if (!read_management_file(o.managements + "/" + file, rules, error)) {
            std::cerr << file << ": bad management: " << error << "\n";
            return 1;
        }
        std::cout << file << " (" << problems_of(file) << ")\n";
        ScriptedDoctor doctor(file, rules, 1);
        doctor.set_order_log(&std::cout);
        if (play_program(doctor, o.data, o.seed) != 0) {
            std::cerr << file << ": " << doctor.failure() << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::cerr << "usage: calibrate [--runs N] [--seed S] [--data DIR] [--managements DIR] "
                     "[--trace] [CASE ...]\n";
        return 2;
    }
    if (o.trace) return trace_cases(o);
    std::vector<Rule> standard;
    std::string error;
    const bool with_standard = read_management_file(o.managements + "/STANDARD", standard, error);
    std::cout << "| Case | Problems | Good management | No management |"
              << (with_standard ? " Standard resuscitation only |" : "") << "\n"
              << "|---|---|---|---|" << (with_standard ? "---|" : "") << "\n";
    bool all_ok = true;
    unsigned long long seed = o.seed;
    for (const std::string& file : o.cases) {
        std::vector<Rule> rules;
        if (!read_management_file(o.managements + "/" + file, rules, error)) {
            std::cerr << file << ": bad management: " << error << "\n";
            all_ok = false;
            continue;
        }
        std::vector<CaseResult> good, none, plain;
        bool ok = play_case(file, rules, o, seed++, good) && play_case(file, {}, o, seed++, none);
        if (with_standard) ok = ok && play_case(file, standard, o, seed++, plain);
        all_ok = all_ok && ok;
        std::cout << "| " << file << " | " << problems_of(file) << " | " << distribution(good)
                  << " | " << distribution(none) << " |";
        if (with_standard) std::cout << " " << distribution(plain) << " |";
        std::cout << std::endl;
    }
    return all_ok ? 0 : 1;
}
