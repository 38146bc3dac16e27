// The debrief page and the record's JSON: the chart is there, nothing is fetched from anywhere,
// typed markup shows as text, and a record reads back as it was written.
#include "record/debrief.h"
#include "record/json.h"
#include "record/practice_notes.h"
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A shock, a typed <script>, an IV, epinephrine, then a transfer at minute 20.
const std::string kKeys = kToFirstMinute +
                          "defib 200{RET}<script>alert(1)</script> epi{RET}{RET}iv{RET}{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

struct Kept {
    TempFolder folder;
    record::CaseRecord record;
    std::string html, index;
};

void keep(Kept& k) {
    play_recorded(kKeys, k.folder.str(), VANTREL_SOURCE_DATA, 2);
    k.record = only_record(k.folder.path);
    for (const auto& name : files_in(k.folder.path))
        if (fs::path(name).extension() == ".html" && name != "index.html")
            k.html = read_file(k.folder.path / name);
    k.index = read_file(k.folder.path / "index.html");
}

} // namespace

TEST(RecordDebrief, ThePageHasTheChartAndNothingFromElsewhere) {
    Kept k;
    keep(k);
    ASSERT_FALSE(k.html.empty());
    EXPECT_NE(k.html.find("<svg"), std::string::npos);
    EXPECT_NE(k.html.find("<polyline"), std::string::npos);        // rate and pressure lines
    EXPECT_NE(k.html.find("fill=\"#e6550d\""), std::string::npos); // the shock's mark
    EXPECT_NE(k.html.find("ventricular fibrillation"), std::string::npos);
    EXPECT_NE(k.html.find("Resuscitation figures"), std::string::npos);
    EXPECT_NE(k.html.find(k.record.outcome), std::string::npos);
    for (const char* external : {"http:", "https:", "//", "src=", "<link", "@import", "url(",
                                 "<script", "<iframe", "<object", "<embed"}) {
        std::string html = k.html;
        // Comments or closing tags never hold a reference; "//" may appear only in "</".
        EXPECT_EQ(html.find(external), std::string::npos) << external;
    }
    for (const std::string& page : {k.html, k.index})
        EXPECT_EQ(page.find("href=\"http"), std::string::npos);
}

TEST(RecordDebrief, TypedMarkupShowsAsText) {
    Kept k;
    keep(k);
    EXPECT_NE(k.html.find("&lt;script&gt;alert(1)&lt;/script&gt; epi"), std::string::npos);
    EXPECT_EQ(k.html.find("<script>"), std::string::npos);
    bool typed = false;
    for (const auto& o : k.record.orders)
        typed = typed || o.text == "<script>alert(1)</script> epi";
    EXPECT_TRUE(typed);
    // In the JSON the markup is escaped too, so the record can sit inside a page's script.
    const auto found = records_in(k.folder.path);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(read_file(found.front()).find("<script"), std::string::npos);
}

TEST(RecordDebrief, TheIndexListsEveryCaseNewestFirst) {
    Kept k;
    keep(k);
    play_recorded(kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}", k.folder.str(),
                  VANTREL_SOURCE_DATA, 5);
    const std::string index = read_file(k.folder.path / "index.html");
    std::vector<std::size_t> rows;
    for (auto at = index.find("<tr><td>"); at != std::string::npos;
         at = index.find("<tr><td>", at + 1))
        rows.push_back(at);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(index.find("quit", rows[0]), std::string::npos);
    EXPECT_LT(index.find("quit", rows[0]), rows[1]); // the quit case, played last, comes first
    EXPECT_NE(index.find("transfer", rows[1]), std::string::npos);
}

TEST(RecordDebrief, ARecordReadsBackAsItWasWritten) {
    Kept k;
    keep(k);
    const std::string once = record::record_to_json(k.record);
    const auto again = record::record_from_json(once);
    ASSERT_EQ(again.error, record::ReadError::none) << again.detail;
    EXPECT_EQ(record::record_to_json(again.record), once);
    EXPECT_EQ(again.record.minutes.size(), k.record.minutes.size());
}

TEST(RecordJson, TheReaderRefusesWhatIsNotJson) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{\"a\" 1}", "\"\\x\"", "\"\\u12\"",
                             "01x", "1.", "-", "nul", "{} {}", "\"a\nb\"", "1e999"}) {
        EXPECT_FALSE(record::parse_json(text).has_value()) << text;
    }
    const auto v = record::parse_json(R"({"a":[1,-2.5e1,true,null,"x\"\u00e9<"]})");
    ASSERT_TRUE(v.has_value());
    const record::Json& a = *v->find("a");
    ASSERT_EQ(a.array.size(), 5u);
    EXPECT_EQ(a.array[1].number, -25.0);
    EXPECT_TRUE(a.array[2].boolean);
    EXPECT_EQ(a.array[4].string, "x\"\xc3\xa9<");
    EXPECT_EQ(record::parse_json(record::json_quote(a.array[4].string))->string, a.array[4].string);
}

TEST(RecordJson, DefaultFolderFollowsTheDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/vantrel/records"},
        {"relative", "/home/u", "/home/u/.local/share/vantrel/records"},
        {nullptr, "/home/u", "/home/u/.local/share/vantrel/records"},
        {nullptr, nullptr, ""},
    };
    const char* saved_xdg = std::getenv("XDG_DATA_HOME");
    const char* saved_home = std::getenv("HOME");
    const std::string xdg_before = saved_xdg ? saved_xdg : "",
                      home_before = saved_home ? saved_home : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(record::default_record_folder(), c.folder);
    }
    saved_xdg ? setenv("XDG_DATA_HOME", xdg_before.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    saved_home ? setenv("HOME", home_before.c_str(), 1) : unsetenv("HOME");
}

TEST(RecordDebrief, TodaysPracticeIsWorkedOutForThePatientsWeight) {
    auto given = [](const char* kind, const char* name) {
        record::Order o;
        o.carried_out = true;
        o.effect.kind = kind;
        o.effect.name = name;
        return o;
    };
    auto all_notes = [](const record::CaseRecord& r) {
        std::string text;
        for (const auto& n : record::practice_notes(r)) text += n + "\n";
        return text;
    };
    record::CaseRecord child;
    child.weight = 20.0;
    child.orders = {given("shock", "defibrillation"), given("drug", "epinephrine")};
    const std::string c = all_notes(child);
    EXPECT_NE(c.find("about 40 J, then 80 J"), std::string::npos) << c;
    EXPECT_NE(c.find("0.01 mg/kg"), std::string::npos) << c;
    EXPECT_NE(c.find("about 0.20 mg"), std::string::npos) << c;

    record::CaseRecord adult = child;
    adult.weight = 70.0;
    adult.orders.push_back(given("drug", "bretylium"));
    adult.orders.push_back(given("drug", "atropine"));
    adult.orders.push_back(given("procedure", "hyperventilation"));
    const std::string a = all_notes(adult);
    EXPECT_NE(a.find("no longer given in asystole"), std::string::npos) << a;
    EXPECT_NE(a.find("one breath every 6 seconds"), std::string::npos) << a;
    EXPECT_NE(a.find("1 mg IV or IO every 3 to 5 minutes"), std::string::npos) << a;
    EXPECT_NE(a.find("amiodarone"), std::string::npos) << a;
    EXPECT_EQ(a.find("For this patient"), std::string::npos) << a;

    record::CaseRecord teenager = adult;
    teenager.series = "PEDI";
    teenager.weight = 56.0;
    const std::string t = all_notes(teenager);
    EXPECT_NE(t.find("about 0.56 mg"), std::string::npos) << t;
    EXPECT_NE(t.find("about 112 J, then 200 J (the usual adult dose)"), std::string::npos) << t;

    record::CaseRecord refused = adult;
    for (auto& o : refused.orders) o.carried_out = false;
    EXPECT_TRUE(record::practice_notes(refused).empty());
}

TEST(RecordDebrief, TheIndexFollowsTheFolderWhateverItsCacheSays) {
    TempFolder folder;
    const std::string quit = kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}";
    auto rows = [&] {
        const std::string index = read_file(folder.path / "index.html");
        int n = 0;
        for (auto at = index.find("<tr><td>"); at != std::string::npos;
             at = index.find("<tr><td>", at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < 3; ++i) play_recorded(quit, folder.str(), VANTREL_SOURCE_DATA, 10 + i);
    EXPECT_EQ(rows(), 3);
    fs::remove(records_in(folder.path).front()); // a record the user deleted leaves the index
    write_file(folder.path / ".index-cache", "{\"records\":[{\"json\":"); // a damaged cache
    play_recorded(quit, folder.str(), VANTREL_SOURCE_DATA, 20);
    EXPECT_EQ(rows(), 3);
    write_file(folder.path / "other.json", "not a record");          // never listed
    ASSERT_EQ(mkfifo((folder.path / "pipe.json").c_str(), 0600), 0); // never read: no hang
    play_recorded(quit, folder.str(), VANTREL_SOURCE_DATA, 21);
    EXPECT_EQ(rows(), 4);
}

TEST(RecordJson, AnyDamageToARecordIsReadSafely) {
    Kept k;
    keep(k);
    const std::string text = record::record_to_json(k.record);
    // Cuts, and bytes changed at spread-out places into characters JSON cares about.
    const std::string specials = "{}[]\",:\\0-e.tn ";
    constexpr std::size_t kStride = 61;
    int cuts = 0, refused = 0;
    for (std::size_t at = 0; at + 1 < text.size(); at += kStride) { // all but the final newline
        ++cuts;
        refused += record::record_from_json(text.substr(0, at)).error != record::ReadError::none;
        std::string changed = text;
        changed[at] = specials[at % specials.size()];
        const auto read = record::record_from_json(changed);
        if (read.error == record::ReadError::none) {
            EXPECT_EQ(record::record_from_json(record::record_to_json(read.record)).error,
                      record::ReadError::none);
        }
    }
    EXPECT_EQ(refused, cuts); // no cut is a whole record
}

namespace {

std::string notes_text(const record::CaseRecord& r) {
    std::string text;
    for (const auto& n : record::practice_notes(r)) text += n + "\n";
    return text;
}

} // namespace

TEST(RecordDebrief, AShockToARhythmWithAPulseGetsTheCardioversionNote) {
    // A 14 kg child in V-tach with a pulse, sedated and cardioverted as the case teaches.
    TempFolder folder;
    const std::string to_case = keys_to_case("PEDI.B");
    ASSERT_FALSE(to_case.empty());
    play_recorded(to_case +
                      "calcium 2.8 cc{RET}{RET}morphine 0.7 mg{RET}{RET}cardiovert 14{RET}{RET}"
                      "quit{RET}{RET}{RET}n{ESC}{ESC}",
                  folder.str(), VANTREL_SOURCE_DATA, 2);
    const record::CaseRecord r = only_record(folder.path);
    ASSERT_EQ(r.case_file, "PEDI.B");
    const std::string t = notes_text(r);
    EXPECT_NE(t.find("synchronized cardioversion"), std::string::npos) << t;
    EXPECT_NE(t.find("0.5 to 1 J/kg, then 2 J/kg"), std::string::npos) << t;
    EXPECT_NE(t.find("about 7 J to 14 J, then 28 J."), std::string::npos) << t;
    EXPECT_EQ(t.find("monophasic"), std::string::npos) << t; // not the defibrillation note
    EXPECT_NE(t.find("Morphine stands in for this room's sedation"), std::string::npos) << t;
}

TEST(RecordDebrief, NotesForTheRoomsOlderDrugs) {
    auto order = [](const char* kind, const char* name, int minute = 0) {
        record::Order o;
        o.carried_out = true;
        o.minute = minute;
        o.effect.kind = kind;
        o.effect.name = name;
        return o;
    };
    auto minute = [](int m, const char* pulse) {
        record::Minute x;
        x.minute = m;
        x.pulse = pulse;
        return x;
    };
    record::CaseRecord child;
    child.series = "PEDI";
    child.weight = 14.0;
    child.minutes = {minute(0, "WEAK"), minute(1, "NO")};
    child.orders = {order("shock", "defibrillation", 0), order("drug", "dextrose"),
                    order("drug", "atropine"),           order("drug", "lidocaine"),
                    order("infusion", "dopamine"),       order("drug", "sodium bicarbonate")};
    std::string c = notes_text(child);
    EXPECT_NE(c.find("about 7 J to 14 J, then 28 J."), std::string::npos) << c;
    EXPECT_EQ(c.find("monophasic"), std::string::npos) << c;
    EXPECT_NE(c.find("as 10 % dextrose"), std::string::npos) << c;
    EXPECT_NE(c.find("about 70 to 140 mL of 10 %"), std::string::npos) << c;
    EXPECT_NE(c.find("calls for CPR first, then epinephrine"), std::string::npos) << c;
    EXPECT_NE(c.find("alternative to amiodarone"), std::string::npos) << c;
    EXPECT_NE(c.find("norepinephrine is the first vasopressor"), std::string::npos) << c;
    EXPECT_EQ(c.find("documented severe"), std::string::npos) << c;

    // A faint pulse with no pressure counts as none.
    record::CaseRecord faint = child;
    faint.minutes = {minute(0, "FAINT")};
    faint.orders = {order("shock", "defibrillation", 0)};
    const std::string f = notes_text(faint);
    EXPECT_NE(f.find("monophasic"), std::string::npos) << f;
    EXPECT_EQ(f.find("synchronized"), std::string::npos) << f;

    // The same shock without a pulse is a defibrillation; both notes when both happened.
    child.orders.push_back(order("shock", "defibrillation", 1));
    c = notes_text(child);
    EXPECT_NE(c.find("about 28 J, then 56 J."), std::string::npos) << c;
    EXPECT_NE(c.find("synchronized cardioversion"), std::string::npos) << c;

    record::CaseRecord adult;
    adult.weight = 70.0;
    adult.minutes = {minute(0, "GOOD")};
    adult.orders = {order("shock", "defibrillation", 0), order("drug", "dextrose"),
                    order("drug", "atropine")};
    const std::string a = notes_text(adult);
    EXPECT_NE(a.find("adults about 100 J for VT with a pulse"), std::string::npos) << a;
    EXPECT_EQ(a.find("For this patient"), std::string::npos) << a;
    EXPECT_EQ(a.find("10 % dextrose"), std::string::npos) << a;
    EXPECT_NE(a.find("1 mg IV every 3 to 5 minutes up to 3 mg"), std::string::npos) << a;
    EXPECT_EQ(a.find("CPR first"), std::string::npos) << a;
}
