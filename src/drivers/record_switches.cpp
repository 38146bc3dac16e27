#include "drivers/record_switches.h"

#include "drivers/comparison_run.h"
#include "drivers/replay.h"
#include "flow/headless_run.h"
#include "platform/shown_text.h"
#include "record/debrief.h"
#include "record/debrief_text.h"
#include "record/record_files.h"
#include "record/record_json.h"
#include "record/recorder.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace vantrel::record {

namespace {

struct Keeping {
    std::string folder;
    Handoff handoff;
    std::string newest_debrief;
    std::string newest_json;           // the newest record kept, for its --debrief command
    std::string newest_outcome;        // "EASY.A: transfer -- Survived to the coronary care unit."
    std::vector<std::string> failures; // records not kept
    std::vector<std::string> index_failures; // records kept whose index could not be written
    std::vector<std::string> notes;          // files left out of the index, each once
    int kept = 0;
};

Keeping keeping;

// Fills in what the recorder does not see on the screen, then hands the record on.
void finish(CaseRecord&& r) {
    r.teaching = teaching_texts(r.case_file, r.room);
    if (r.outcome_index) r.good_management = good_management_of(r);
    if (keeping.handoff) {
        keeping.handoff(r, record_to_json(r), debrief_html(r));
        return;
    }
    KeptFiles kept;
    std::string error;
    if (keep_record(keeping.folder, r, kept, error)) {
        keeping.newest_debrief = kept.debrief;
        keeping.newest_json = kept.json;
        keeping.newest_outcome =
            r.case_file + ": " + r.ended + (r.outcome.empty() ? "" : " -- " + r.outcome);
        ++keeping.kept;
        if (!kept.index_error.empty()) keeping.index_failures.push_back(kept.index_error);
    } else {
        keeping.failures.push_back(error);
    }
    for (std::string& note : kept.notes)
        if (std::find(keeping.notes.begin(), keeping.notes.end(), note) == keeping.notes.end())
            keeping.notes.push_back(std::move(note));
}

} // namespace

std::string shell_word(const std::string& text) {
    const bool plain =
        !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789._/-+:,=@%") == std::string::npos;
    if (plain) return text;
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return terminal_safe(quoted + "'");
}

void begin_run_records(const Switches& s, bool desktop, std::string front_end) {
    keeping = Keeping{};
    if (s.off) return;
    if (s.folder)
        keeping.folder = *s.folder;
    else if (desktop)
        keeping.folder = default_record_folder();
    if (keeping.folder.empty()) return;
    start_recording(finish, std::move(front_end));
}

void begin_handoff_records(Handoff handoff, std::string front_end) {
    keeping = Keeping{};
    keeping.handoff = std::move(handoff);
    start_recording(finish, std::move(front_end));
}

void end_run_records(std::ostream& out, std::ostream& err, bool desktop) {
    if (!recording()) return;
    stop_recording();
    // Printed once the screen is given back, each path with its control characters as "?".
    if (desktop && !keeping.newest_debrief.empty())
        out << "vantrel: case records in " << shown_text(keeping.folder) << "; newest debrief "
            << shown_text(keeping.newest_debrief) << "\n"
            << "vantrel: newest case " << terminal_safe(keeping.newest_outcome) << "\n"
            << "vantrel: its debrief in the terminal: vantrel --debrief "
            << shell_word(keeping.newest_json) << "\n";
    if (!keeping.failures.empty())
        err << "vantrel: " << keeping.failures.size()
            << (keeping.failures.size() == 1 ? " case record" : " case records")
            << " could not be kept: " << shown_text(keeping.failures.front()) << "\n";
    if (!keeping.index_failures.empty())
        err << "vantrel: "
            << (keeping.index_failures.size() == 1 ? "the case record was"
                                                   : "the case records were")
            << " kept, but the index of the records was not written: "
            << shown_text(keeping.index_failures.front()) << "\n";
    // A folder full of strange files gets a few lines, not one per file.
    constexpr std::size_t kNotesShown = 10;
    for (std::size_t i = 0; i < keeping.notes.size() && i < kNotesShown; ++i)
        err << "vantrel: " << shown_text(keeping.notes[i]) << "\n";
    if (keeping.notes.size() > kNotesShown)
        err << "vantrel: and " << keeping.notes.size() - kNotesShown
            << " more files left out of the index\n";
}

int with_records(const Switches& s, const std::string& front_end, const std::function<int()>& run) {
    const bool desktop = front_end != "headless";
    begin_run_records(s, desktop, front_end);
    const int status = run();
    end_run_records(std::cout, std::cerr, desktop);
    return status;
}

int replay(const std::string& record_file, const std::string& data_dir, std::ostream& out,
           std::ostream& err) {
    return replay_record_file(record_file, data_dir.empty() ? default_data_dir() : data_dir, out,
                              err);
}

} // namespace vantrel::record
