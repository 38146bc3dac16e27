#pragma once
// The program's exit statuses, one list for every way it runs (the program, headless runs,
// --replay, --rewind, --watch, --debrief): scripts and tests rely on these numbers.
namespace vantrel {

enum ExitStatus : int {
    kStatusOk = 0,           // the user ended the run; a replayed record came out the same
    kStatusError = 1,        // the error trap, no front end could start, a script that failed
    kStatusUsage = 2,        // bad options, no usable data folder, an unreadable key file, a
                             // record that --replay, --watch, --rewind or --debrief cannot trust
    kStatusKeysRanOut = 3,   // a headless script (or a record's keys) ended before the run did
    kStatusDiffers = 4,      // a replayed or rewound record came out different
    kStatusOutputFailed = 5, // the screenshot or standard output could not be written
    kStatusSignalBase = 128, // 128 + N: the terminal was ended by signal N
};

} // namespace vantrel
