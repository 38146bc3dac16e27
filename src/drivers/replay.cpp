#include "drivers/replay.h"

#include "base/room.h"
#include "base/run_state.h"
#include "flow/catalogue.h"
#include "flow/run_loop.h"
#include "flow/start_run.h"
#include "platform/bounded_file.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "record/record_files.h"
#include "record/record_json.h"
#include "record/recorder.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace vantrel::record {

namespace {

// The keys of a record handed over exactly as the program took them: a typed-ahead key only to
// the poll that found it, a waited key only to a wait.
// Once the recorded case has ended (`ended` is set) the replay is over: keys the record holds
// past its end would only play on in another case, for as long as they last.
class ReplayFrontEnd : public FrontEnd {
  public:
    ReplayFrontEnd(const std::vector<TakenKey>& keys, const bool& ended)
        : keys_(keys), ended_(ended) {}
    void present(const Page&) override {}
    int poll_key() override {
        if (ended_) throw RunExit{kStatusKeysRanOut};
        return keys_.found_by_poll() ? keys_.take() : -1;
    }
    int wait_key() override {
        if (keys_.empty() || ended_) throw RunExit{kStatusKeysRanOut};
        return keys_.take();
    }
    void play(const std::vector<Note>& notes) override { clock_.advance(notes); }
    double seconds_since_midnight() override { return clock_.seconds; }
    std::size_t keys_left() const { return keys_.left(); }

  private:
    RecordedKeys keys_;
    const bool& ended_;
    ReplayClock clock_;
};

bool read_file(const std::string& path, std::string& text, std::string& reason) {
    return read_bounded_file(path, text, reason, kMaxRecordBytes) == vantrel::FileRead::ok;
}

bool parse_count(std::string_view digits, int& n) {
    if (digits.empty() || digits.size() > 6) return false;
    n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

// One of the 44 case files: a record naming another file of the data folder (INSTRUCT, OUTCOME)
// or anything else is not played.
bool is_case_file(const std::string& name) {
    const auto& all = all_case_files();
    return std::find(all.begin(), all.end(), name) != all.end();
}

// Why a case file cannot be read, in words: not there, or something that is not a file.
std::string what_stands_at(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "is not there";
    if (S_ISFIFO(st.st_mode)) return "is a FIFO, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a file";
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (S_ISSOCK(st.st_mode)) return "is a socket, not a file";
    std::string text, reason;
    if (read_bounded_file(path, text, reason) != vantrel::FileRead::ok)
        return "cannot be read: " + reason;
    return "cannot be read";
}

template <class T> std::string shown(const std::optional<T>& v) {
    return v ? std::to_string(*v) : "none";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string t;
    for (const auto& l : lines) t += (t.empty() ? "" : " | ") + l;
    return "\"" + t + "\"";
}

// What a first-revision recorder got wrong (replies under a debug screen lost; a
// hyperventilation or a delayed IV marked refused, its effect dropped) is not held against its
// records; everything the screens showed still is.
struct Leniency {
    bool replies_and_carried_out = false;
};

std::optional<std::string> minute_difference(const Minute& a, const Minute& b, Leniency lenient) {
    auto differ = [](const char* what, const std::string& x, const std::string& y) {
        return std::optional<std::string>(std::string(what) + " recorded " + x + ", replayed " + y);
    };
    if (a.clock != b.clock) return differ("clock", a.clock, b.clock);
    if (a.rhythm != b.rhythm) return differ("rhythm", a.rhythm_name, b.rhythm_name);
    if (a.rate != b.rate) return differ("rate", std::to_string(a.rate), std::to_string(b.rate));
    if (a.systolic != b.systolic || a.diastolic != b.diastolic)
        return differ("pressure", shown(a.systolic) + "/" + shown(a.diastolic),
                      shown(b.systolic) + "/" + shown(b.diastolic));
    if (a.vital_lines != b.vital_lines)
        return differ("vital signs", joined(a.vital_lines), joined(b.vital_lines));
    if (a.iv != b.iv || a.tube != b.tube) return std::string("IV or tube in place differs");
    if (a.drips != b.drips) return differ("drips", joined(a.drips), joined(b.drips));
    if (a.shown != b.shown && !lenient.replies_and_carried_out)
        return differ("results and replies", joined(a.shown), joined(b.shown));
    return std::nullopt;
}

std::optional<std::string> order_difference(const Order& a, const Order& b, Leniency lenient) {
    if (a.text != b.text) return "order recorded \"" + a.text + "\", replayed \"" + b.text + "\"";
    const bool strict = !lenient.replies_and_carried_out;
    if (a.echo != b.echo || a.accepted != b.accepted ||
        (strict && (a.carried_out != b.carried_out || a.reply != b.reply)) ||
        a.answers != b.answers)
        return "the answer to \"" + a.text + "\" recorded " + joined(a.reply) + ", replayed " +
               joined(b.reply);
    const Effect &x = a.effect, &y = b.effect;
    if (!strict && !a.carried_out) return std::nullopt; // its effect was dropped with it
    if (x.kind != y.kind || x.name != y.name || x.joules != y.joules || x.amount != y.amount ||
        x.unit != y.unit || x.per_kg != y.per_kg)
        return "the effect of \"" + a.text + "\" differs";
    return std::nullopt;
}

std::vector<const Order*> orders_at(const CaseRecord& r, int minute) {
    std::vector<const Order*> at;
    for (const Order& o : r.orders)
        if (o.minute == minute) at.push_back(&o);
    return at;
}

} // namespace

// A text of the record as it goes into a message (declared in replay.h): every byte that is not
// printable ASCII (a line end, a terminal's escape sequence) is written as \xNN, so that a record
// edited by hand neither breaks the message's one line nor acts on the terminal. The program's own
// texts are printable.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            out += c;
            continue;
        }
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\x%02x", u);
        out += esc;
    }
    return out;
}

bool parse_taken_keys(std::string_view text, std::vector<TakenKey>& keys) {
    TakenKey next;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '{') {
            next.code = static_cast<unsigned char>(c);
        } else if (i + 1 < text.size() && text[i + 1] == '{') {
            next.code = '{';
            ++i;
        } else {
            const auto close = text.find('}', i);
            if (close == std::string_view::npos) return false;
            const std::string_view name = text.substr(i + 1, close - i - 1);
            i = close;
            if (name == "NOW" || name.rfind("NOW ", 0) == 0) {
                if (next.polled) return false;
                next.polled = true;
                if (name.size() > 3 && !parse_count(name.substr(4), next.polls_before))
                    return false;
                continue;
            }
            if (name == "RET")
                next.code = kReturn;
            else if (name == "ESC")
                next.code = kEscape;
            else if (name == "BS")
                next.code = kBackspace;
            else if (name == "DEL")
                next.code = kDelete;
            else if (name.rfind("K ", 0) == 0 && parse_count(name.substr(2), next.code) &&
                     next.code <= 255) {
            } else {
                return false;
            }
        }
        keys.push_back(next);
        next = TakenKey{};
    }
    return !next.polled; // a {NOW} must mark a key
}

std::optional<CaseRecord> play_case(const std::string& case_file, const std::string& seed,
                                    const std::vector<TakenKey>& keys, std::size_t* unplayed) {
    bool ended = false;
    ReplayFrontEnd fe(keys, ended);
    std::optional<CaseRecord> made = play_case(case_file, seed, fe, ended);
    if (unplayed != nullptr) *unplayed = fe.keys_left();
    return made;
}

std::optional<CaseRecord> play_case(const std::string& case_file, const std::string& seed,
                                    FrontEnd& fe, bool& ended) {
    RandomPosition at;
    if (!parse_seed(seed, at)) return std::nullopt;
    std::optional<CaseRecord> made;
    ended = false;
    // The data folder is the one the record was checked against; the recorder puts the random
    // source at the recorded position.
    start_run(&fe, data_dir(), 0);
    run.patient = case_file;
    run.graphics_ready = 1; // the opening graphic, which sets it, is not shown
    start_recording(
        [&made, &ended](CaseRecord&& r) {
            if (!made) made = std::move(r);
            ended = true;
        },
        "replay");
    force_next_seed(at);
    run_program(Target::start_case);
    set_front_end(nullptr);
    stop_recording();
    clear_run();
    return made;
}

std::optional<Difference> first_difference(const CaseRecord& a, const CaseRecord& b) {
    const Leniency lenient{a.recorder < 2};
    for (std::size_t i = 0; i < a.minutes.size(); ++i) {
        const Minute& m = a.minutes[i];
        if (i >= b.minutes.size())
            return Difference{m.minute, "the replay never reached this minute"};
        if (b.minutes[i].minute != m.minute)
            return Difference{m.minute, "the replay shows minute " +
                                            std::to_string(b.minutes[i].minute) + " here"};
        const auto x = orders_at(a, m.minute), y = orders_at(b, m.minute);
        for (std::size_t k = 0; k < x.size() || k < y.size(); ++k) {
            if (k >= x.size())
                return Difference{m.minute, "the replay has an extra order \"" + y[k]->text + "\""};
            if (k >= y.size())
                return Difference{m.minute, "the replay never gave \"" + x[k]->text + "\""};
            if (auto d = order_difference(*x[k], *y[k], lenient)) return Difference{m.minute, *d};
        }
        if (auto d = minute_difference(m, b.minutes[i], lenient)) return Difference{m.minute, *d};
    }
    const int last = a.minutes.empty() ? 0 : a.minutes.back().minute;
    if (b.minutes.size() > a.minutes.size())
        return Difference{b.minutes[a.minutes.size()].minute, "the replay went on past the record"};
    const auto end_of = [](const CaseRecord& r) {
        return r.ended + " (outcome " +
               (r.outcome_index ? std::to_string(*r.outcome_index) : std::string("none")) + ": \"" +
               r.outcome + "\")";
    };
    if (a.ended != b.ended || a.outcome_index != b.outcome_index || a.outcome != b.outcome)
        return Difference{last,
                          "the end differs: recorded " + end_of(a) + ", replayed " + end_of(b)};
    const auto listed = [](const std::vector<std::string>& texts) {
        std::string s;
        for (const std::string& t : texts) s += (s.empty() ? "\"" : " / \"") + t + "\"";
        return s.empty() ? std::string("nothing") : s;
    };
    if (a.evaluation != b.evaluation)
        return Difference{last, "the evaluation differs: recorded " + listed(a.evaluation) +
                                    ", replayed " + listed(b.evaluation)};
    return std::nullopt;
}

int read_playable_record(const std::string& path, const std::string& data_dir, CaseRecord& r,
                         std::vector<TakenKey>& keys, std::ostream& err) {
    std::string text, reason;
    if (!read_file(path, text, reason)) {
        err << "vantrel: cannot read the record " << path << ": " << reason << "\n";
        return kStatusUsage;
    }
    return check_playable_record(text, path, data_dir, r, keys, err);
}

int check_playable_record(std::string_view text, const std::string& path,
                          const std::string& data_dir, CaseRecord& r, std::vector<TakenKey>& keys,
                          std::ostream& err) {
    if (text.size() > kMaxRecordBytes) {
        err << "vantrel: " << path << ": larger than a record can be\n";
        return kStatusUsage;
    }
    ParsedRecord read = record_from_json(text);
    if (read.error != ReadError::none) {
        err << "vantrel: " << path << ": " << read.detail << "\n";
        return kStatusUsage;
    }
    r = std::move(read.record);
    set_data_dir(data_dir);
    if (!is_case_file(r.case_file)) {
        err << "vantrel: " << path << ": \"" << printable(r.case_file)
            << "\" is not one of the case files (EASY.A to DIFF.O)\n";
        return kStatusUsage;
    }
    const std::string hash = case_file_hash(r.case_file);
    if (hash.empty()) {
        err << "vantrel: " << path << ": the case file " << r.case_file << " "
            << what_stands_at(data_dir + "/" + r.case_file) << "\n";
        return kStatusUsage;
    }
    if (hash != r.case_hash) {
        err << "vantrel: " << path << ": the case file " << r.case_file
            << " has changed since the record was made\n";
        return kStatusUsage;
    }
    RandomPosition at;
    if (!parse_seed(r.seed, at)) {
        err << "vantrel: " << path << ": field seed is not a seed (edited by hand?)\n";
        return kStatusUsage;
    }
    keys.clear();
    bool keys_ok = parse_taken_keys(r.start_keys, keys);
    for (const Minute& m : r.minutes) keys_ok = keys_ok && parse_taken_keys(m.keys, keys);
    if (!keys_ok) {
        err << "vantrel: " << path << ": the recorded keys are malformed (edited by hand?)\n";
        return kStatusUsage;
    }
    return kStatusOk;
}

int replay_record_file(const std::string& path, const std::string& data_dir, std::ostream& out,
                       std::ostream& err) {
    CaseRecord r;
    std::vector<TakenKey> keys;
    if (const int status = read_playable_record(path, data_dir, r, keys, err); status != kStatusOk)
        return status;
    // A record plays in the room it was made in (the reader has refused any other name).
    const Room before = room();
    set_room(room_from_name(r.room).value_or(Room::classic));
    std::optional<CaseRecord> replayed = play_case(r.case_file, r.seed, keys);
    set_room(before);
    // Through the same text as the record, so that both sides' numbers are written alike.
    if (replayed) replayed = record_from_json(record_to_json(*replayed)).record;
    if (!replayed) {
        err << "vantrel: " << path << ": the replay recorded no case\n";
        return kStatusDiffers;
    }
    if (const auto d = first_difference(r, *replayed)) {
        err << "vantrel: " << path << ": minute " << d->minute << " differs: " << printable(d->what)
            << "\n";
        return kStatusDiffers;
    }
    const std::size_t n = r.minutes.size();
    out << "vantrel: " << path << ": " << (n == 1 ? "the " : "all ") << n
        << (n == 1 ? " minute" : " minutes") << " and the end came out the same\n";
    return kStatusOk;
}

} // namespace vantrel::record
