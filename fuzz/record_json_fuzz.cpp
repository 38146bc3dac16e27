// A case record read from any bytes, as --replay and the records folder's index read one. The
// JSON reader and the record reader accept or refuse without fault, and agree on what is not
// JSON. An accepted record is written out, read back (it must be accepted) and written again: the
// two texts must be the same, and since the writer gives distinct values distinct texts (every
// field is written, numbers in a form that reads back as the same double) that is the record
// read back equal. Its index line is made, as the index makes one for every record it finds, and
// its text debrief: 80 columns at most, and no byte a terminal would act on.
// Then --replay runs on the bytes, against a copy of the shipped data folder: it ends in one of
// its three statuses with exactly one line of printable text, on standard output when the record
// came out the same and on standard error otherwise. VANTREL_FUZZ_REPLAY=0 leaves the replay out.
#include "fuzz_support.h"

#include "drivers/replay.h"
#include "record/debrief.h"
#include "record/debrief_text.h"
#include "record/json.h"
#include "record/progress.h"
#include "record/record_json.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using namespace vantrel::record;

[[noreturn]] void fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "record check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// One line of printable ASCII: the record's own texts in a message must neither break it nor
// reach the terminal as control characters (the scratch path is printable too).
bool one_printable_line(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    return std::all_of(text.begin(), text.end() - 1, [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The shipped case files and texts, copied once into the scratch folder so that nothing a replay
// does can touch the source tree.
const std::string& data_copy() {
    static const std::string dir = [] {
        const std::string to = fuzz::scratch_dir() + "/data";
        std::filesystem::copy(VANTREL_SOURCE_DATA, to, std::filesystem::copy_options::recursive);
        return to;
    }();
    return dir;
}

bool replay_wanted() {
    const char* v = std::getenv("VANTREL_FUZZ_REPLAY");
    return v == nullptr || std::string(v) != "0";
}

void check_round_trip(const CaseRecord& record) {
    const std::string once = record_to_json(record);
    const std::optional<Json> json = parse_json(once);
    if (!json || json->type != Json::Type::object) fail("the written record is not a JSON object");
    const ParsedRecord again = record_from_json(once);
    if (again.error != ReadError::none) fail("the written record is refused", again.detail);
    const std::string twice = record_to_json(again.record);
    if (twice != once) fail("the record read back writes otherwise", once + "\n----\n" + twice);
}

// Lines of at most 80 characters, no control byte but the line ends, UTF-8 well formed.
void check_text_debrief(const CaseRecord& record) {
    const std::string text = debrief_text(record);
    int column = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            column = 0;
            continue;
        }
        if (u < 0x20 || u == 0x7F) fail("a control byte in the text debrief", text);
        if ((u & 0xC0) != 0x80 && ++column > kTextColumns)
            fail("a text debrief line past 80", text);
    }
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (terminal_safe(line) != line) fail("a text debrief line a terminal may not show", line);
        at = end == std::string::npos ? text.size() : end + 1;
    }
}

void check_replay(const std::uint8_t* data, std::size_t size) {
    fuzz::write_scratch_file("record.json", data, size);
    std::ostringstream out, err;
    const int status =
        replay_record_file(fuzz::scratch_dir() + "/record.json", data_copy(), out, err);
    if (status == vantrel::kStatusOk) {
        if (!one_printable_line(out.str()) || !err.str().empty())
            fail("a same replay's output", out.str());
    } else if (status == vantrel::kStatusUsage || status == vantrel::kStatusDiffers) {
        if (!one_printable_line(err.str()) || !out.str().empty())
            fail("a refusal's output", err.str());
    } else {
        fail("a replay status", std::to_string(status));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool replay = replay_wanted();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> json = parse_json(text);
    const ParsedRecord read = record_from_json(text);
    const bool an_object = json && json->type == Json::Type::object;
    const bool refused_as_json =
        read.error == ReadError::not_json || read.error == ReadError::beyond_bounds;
    if (refused_as_json == an_object) fail("the readers disagree on JSON");
    if (read.error != ReadError::none) {
        if (read.detail.empty() || read.detail.find('\n') != std::string::npos)
            fail("a refusal's reason", read.detail);
    } else {
        check_round_trip(read.record);
        const IndexEntry entry = index_entry_of(read.record, "record.html");
        if (progress_html({entry}, {}, {}, 1).empty()) fail("an empty index");
        check_text_debrief(read.record);
    }
    if (replay) check_replay(data, size);
    return 0;
}
