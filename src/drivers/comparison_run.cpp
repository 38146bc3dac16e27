// The comparison run: the scripted physician plays the case in this process while the user's run
// waits at its outcome screen. The program's state is a few records (patient, order, run, page,
// random source, front end, data folder, the trace's pen; no file is open at the outcome); they
// are copied before and put back after, so the user's run goes on exactly where it was.
#include "drivers/comparison_run.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "drivers/scripted_physician.h"
#include "monitor/ekg_trace.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"
#include "record/recorder.h"

#include <filesystem>
#include <memory>

namespace vantrel::record {

namespace fs = std::filesystem;

namespace {

struct Snapshot {
    PatientState patient = ps;
    TypedOrder order_record = order;
    RunState run_state = run;
    std::unique_ptr<Page> page_copy = std::make_unique<Page>(page());
    RandomSourceState random = random_source_state();
    FrontEnd* front = &front_end();
    std::string data = data_dir();
    Pen trace_pen = pen;

    void restore() const {
        ps = patient;
        order = order_record;
        run = run_state;
        page() = *page_copy;
        restore_random_source(random);
        set_front_end(front);
        set_data_dir(data);
        pen = trace_pen;
    }
};

bool plain_name(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace

std::string managements_folder() {
    std::error_code ec;
    const fs::path data = fs::path(data_dir()).parent_path();
    for (const fs::path& p : {data / "managements", data / "tools" / "managements"})
        if (fs::is_directory(p, ec)) return p.string();
    return "";
}

std::optional<Comparison> good_management_of(const CaseRecord& user) {
    const std::string folder = managements_folder();
    RandomPosition at;
    if (folder.empty() || !plain_name(user.case_file) || !parse_seed(user.seed, at) ||
        file_is_open())
        return std::nullopt;
    // The current room's own management of the case where there is one; the comparison plays in
    // the run's room either way (the room is the run's, and nothing here changes it).
    std::string file = folder + "/" + user.case_file;
    std::error_code ec;
    if (user.room == "current" && fs::is_regular_file(folder + "/current/" + user.case_file, ec))
        file = folder + "/current/" + user.case_file;
    std::vector<scripted::Rule> rules;
    std::string error;
    if (!scripted::read_management_file(file, rules, error)) return std::nullopt;
    const Snapshot saved;
    std::optional<CaseRecord> played = capture_case(
        [&] {
            scripted::ScriptedPhysician doctor(user.case_file, rules, 1);
            scripted::play_program(doctor, saved.data, 1);
        },
        at);
    saved.restore();
    if (!played || !played->outcome_index) return std::nullopt;
    Comparison c;
    c.minutes = std::move(played->minutes);
    c.orders = std::move(played->orders);
    c.ended = played->ended;
    c.outcome_index = *played->outcome_index;
    c.outcome = played->outcome;
    return c;
}

} // namespace vantrel::record
