#include "drivers/practice_run.h"

#include "drill/round_record.h"
#include "platform/exit_status.h"
#include "platform/frontend.h"
#include "record/record_files.h"

namespace vantrel::record {

std::optional<int> plan_practice(const PracticeAsked& asked, const Switches& records,
                                 const std::string& data_dir, const std::string& front_end,
                                 PracticeRun& run, std::ostream& err) {
    const int modes = (asked.rewind.empty() ? 0 : 1) + (asked.drill ? 1 : 0);
    if (modes > 1 || (modes == 1 && records.replay)) {
        err << "vantrel: --replay, --rewind and --drill go one at a time\n";
        return kStatusUsage;
    }
    // Where the records are kept, as for cases: the desktop's folder by default, a headless run's
    // only with --record DIR, none with --no-record.
    const bool keeps = !records.off && (records.folder || front_end != "headless");
    const std::string folder = keeps ? records.folder.value_or(default_record_folder()) : "";
    if (asked.drill) {
        run.drill.folder = drill::drill_folder(folder);
        run.drill.front_end = front_end;
        // The progress page lists the drill's rounds: it is written again once the drill ends.
        run.program = [&run, &err, folder] {
            const int status = drill::run_drill(run.drill, err);
            if (!folder.empty()) refresh_progress_page(folder);
            return status;
        };
    } else if (!asked.rewind.empty()) {
        if (const auto status = plan_rewind(asked.rewind, asked.minute, data_dir, run.plan, err))
            return status;
        run.program = [&run] { return play_rewound(run.plan); };
    }
    return std::nullopt;
}

} // namespace vantrel::record
