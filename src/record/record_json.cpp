// Writing a case record as JSON, and reading one back strictly: a field of the wrong type or a
// missing field is an error named in one line, never a guess.
#include "record/record_json.h"

#include "record/json.h"

#include <cmath>
#include <sstream>

namespace vantrel::record {

namespace {

// ---- writing ----

class Out {
  public:
    explicit Out(std::ostringstream& os) : os_(os) {}
    void open(char c) {
        sep();
        os_ << c;
        first_ = true;
    }
    void close(char c) {
        os_ << c;
        first_ = false;
    }
    void key(std::string_view k) {
        sep();
        os_ << json_quote(k) << ':';
        first_ = true; // the value follows without a comma
    }
    void raw(const std::string& text) {
        sep();
        os_ << text;
    }
    void text(std::string_view k, std::string_view v) {
        key(k);
        raw(json_quote(v));
    }
    void number(std::string_view k, double v) {
        key(k);
        raw(json_number(v));
    }
    void maybe(std::string_view k, const std::optional<double>& v) {
        key(k);
        raw(v ? json_number(*v) : "null");
    }
    void maybe(std::string_view k, const std::optional<int>& v) {
        key(k);
        raw(v ? std::to_string(*v) : "null");
    }
    void flag(std::string_view k, bool v) {
        key(k);
        raw(v ? "true" : "false");
    }
    void texts(std::string_view k, const std::vector<std::string>& v) {
        key(k);
        open('[');
        for (const auto& s : v) raw(json_quote(s));
        close(']');
    }
    void newline() { os_ << '\n'; }

  private:
    void sep() {
        if (!first_) os_ << ',';
        first_ = false;
    }
    std::ostringstream& os_;
    bool first_ = true;
};

void write_minute(Out& o, const Minute& m) {
    o.newline();
    o.open('{');
    o.number("minute", m.minute);
    o.text("clock", m.clock);
    o.number("rhythm", m.rhythm);
    o.text("rhythm_name", m.rhythm_name);
    o.number("rate", m.rate);
    o.maybe("systolic", m.systolic);
    o.maybe("diastolic", m.diastolic);
    o.text("pulse", m.pulse);
    o.texts("vital_lines", m.vital_lines);
    o.flag("iv", m.iv);
    o.flag("tube", m.tube);
    o.texts("drips", m.drips);
    o.texts("shown", m.shown);
    o.text("keys", m.keys);
    o.close('}');
}

void write_order(Out& o, const Order& x) {
    o.newline();
    o.open('{');
    o.number("minute", x.minute);
    o.text("text", x.text);
    o.text("echo", x.echo);
    o.flag("accepted", x.accepted);
    o.flag("carried_out", x.carried_out);
    o.texts("reply", x.reply);
    o.texts("answers", x.answers);
    o.texts("answer_units", x.answer_units);
    o.flag("delayed", x.delayed);
    o.maybe("started_at", x.started_at);
    o.key("effect");
    o.open('{');
    o.text("kind", x.effect.kind);
    o.text("name", x.effect.name);
    o.maybe("joules", x.effect.joules);
    o.maybe("amount", x.effect.amount);
    o.text("unit", x.effect.unit);
    o.maybe("per_kg", x.effect.per_kg);
    o.close('}');
    o.close('}');
}

template <class T, class F> void write_list(Out& o, std::string_view k, const T& list, F each) {
    o.key(k);
    o.open('[');
    for (const auto& item : list) each(o, item);
    o.close(']');
}

// ---- reading ----

struct Fields {
    const Json& j;
    std::string where;
    std::string* error;

    bool fail(std::string_view k) {
        if (error->empty()) *error = where + std::string(k);
        return false;
    }
    const Json* get(std::string_view k, Json::Type t) {
        const Json* v = j.find(k);
        if (v == nullptr || v->type != t) {
            fail(k);
            return nullptr;
        }
        return v;
    }
    void text(std::string_view k, std::string& out) {
        if (const Json* v = get(k, Json::Type::string)) out = v->string;
    }
    template <class N> void number(std::string_view k, N& out) {
        const Json* v = get(k, Json::Type::number);
        if (v == nullptr) return;
        if constexpr (std::is_integral_v<N>) {
            if (v->number != std::floor(v->number) || std::fabs(v->number) > 1e9) {
                fail(k);
                return;
            }
        }
        out = static_cast<N>(v->number);
    }
    template <class N> void maybe(std::string_view k, std::optional<N>& out) {
        const Json* v = j.find(k);
        if (v != nullptr && v->type == Json::Type::null) return;
        N n{};
        number(k, n);
        out = n;
    }
    void flag(std::string_view k, bool& out) {
        if (const Json* v = get(k, Json::Type::boolean)) out = v->boolean;
    }
    void texts(std::string_view k, std::vector<std::string>& out) {
        const Json* v = get(k, Json::Type::array);
        if (v == nullptr) return;
        for (const Json& s : v->array) {
            if (s.type != Json::Type::string) {
                fail(k);
                return;
            }
            out.push_back(s.string);
        }
    }
    // Fields added after the first records: a record without one reads as its default.
    bool has(std::string_view k) const { return j.find(k) != nullptr; }
    void added_flag(std::string_view k, bool& out) {
        if (has(k)) flag(k, out);
    }
    template <class N> void added_maybe(std::string_view k, std::optional<N>& out) {
        if (has(k)) maybe(k, out);
    }
    void added_texts(std::string_view k, std::vector<std::string>& out) {
        if (has(k)) texts(k, out);
    }
    template <class T, class F> void list(std::string_view k, std::vector<T>& out, F each) {
        const Json* v = get(k, Json::Type::array);
        if (v == nullptr) return;
        for (std::size_t i = 0; i < v->array.size(); ++i) {
            const Json& item = v->array[i];
            const std::string at = where + std::string(k) + "[" + std::to_string(i) + "].";
            if (item.type != Json::Type::object) {
                fail(std::string(k) + "[" + std::to_string(i) + "]");
                return;
            }
            Fields f{item, at, error};
            out.push_back(each(f));
        }
    }
};

Minute read_minute(Fields& f) {
    Minute m;
    f.number("minute", m.minute);
    f.text("clock", m.clock);
    f.number("rhythm", m.rhythm);
    f.text("rhythm_name", m.rhythm_name);
    f.number("rate", m.rate);
    f.maybe("systolic", m.systolic);
    f.maybe("diastolic", m.diastolic);
    f.text("pulse", m.pulse);
    f.texts("vital_lines", m.vital_lines);
    f.flag("iv", m.iv);
    f.flag("tube", m.tube);
    f.texts("drips", m.drips);
    f.texts("shown", m.shown);
    f.text("keys", m.keys);
    return m;
}

Order read_order(Fields& f) {
    Order x;
    f.number("minute", x.minute);
    f.text("text", x.text);
    f.text("echo", x.echo);
    f.flag("accepted", x.accepted);
    f.flag("carried_out", x.carried_out);
    f.texts("reply", x.reply);
    f.texts("answers", x.answers);
    f.added_texts("answer_units", x.answer_units);
    f.added_flag("delayed", x.delayed);
    f.added_maybe("started_at", x.started_at);
    if (const Json* e = f.get("effect", Json::Type::object)) {
        Fields g{*e, f.where + "effect.", f.error};
        g.text("kind", x.effect.kind);
        g.text("name", x.effect.name);
        g.maybe("joules", x.effect.joules);
        g.maybe("amount", x.effect.amount);
        g.text("unit", x.effect.unit);
        g.maybe("per_kg", x.effect.per_kg);
    }
    return x;
}

} // namespace

std::string record_to_json(const CaseRecord& r) {
    std::ostringstream os;
    Out o(os);
    o.open('{');
    o.number("schema", r.schema);
    o.number("recorder", r.recorder);
    o.text("case_file", r.case_file);
    o.text("case_hash", r.case_hash);
    o.text("series", r.series);
    o.texts("problems", r.problems);
    o.number("weight", r.weight);
    o.text("seed", r.seed);
    o.text("started", r.started);
    o.text("front_end", r.front_end);
    if (r.room != "classic") o.text("room", r.room); // a classic record stays as it always was
    o.texts("history", r.history);
    o.text("start_keys", r.start_keys);
    write_list(o, "minutes", r.minutes, write_minute);
    write_list(o, "orders", r.orders, write_order);
    o.newline();
    o.text("ended", r.ended);
    o.maybe("outcome_index", r.outcome_index);
    o.text("outcome", r.outcome);
    o.texts("evaluation", r.evaluation);
    o.texts("teaching", r.teaching);
    o.key("good_management");
    if (!r.good_management) {
        o.raw("null");
    } else {
        const Comparison& c = *r.good_management;
        o.open('{');
        write_list(o, "minutes", c.minutes, write_minute);
        write_list(o, "orders", c.orders, write_order);
        o.text("ended", c.ended);
        o.number("outcome_index", c.outcome_index);
        o.text("outcome", c.outcome);
        o.close('}');
    }
    if (r.branched_from) { // only rewound attempts carry it, so every other record reads as before
        const Branch& b = *r.branched_from;
        o.newline();
        o.key("branched_from");
        o.open('{');
        o.text("record", b.record);
        o.number("minute", b.minute);
        o.text("started", b.started);
        write_list(o, "minutes", b.minutes, write_minute);
        write_list(o, "orders", b.orders, write_order);
        o.text("ended", b.ended);
        o.maybe("outcome_index", b.outcome_index);
        o.text("outcome", b.outcome);
        o.texts("evaluation", b.evaluation);
        o.close('}');
    }
    o.close('}');
    o.newline();
    return os.str();
}

ParsedRecord record_from_json(std::string_view text) {
    ParsedRecord result;
    const JsonBounds bounds; // a record's lists hold minutes, orders and lines: tens to hundreds
    JsonFault fault = JsonFault::none;
    const std::optional<Json> j = parse_json(text, bounds, &fault);
    if (fault != JsonFault::none && fault != JsonFault::not_json) {
        result.error = ReadError::beyond_bounds;
        result.detail = "holds more than a case record: " + json_fault_text(fault, bounds);
        return result;
    }
    if (!j || j->type != Json::Type::object) {
        result.error = ReadError::not_json;
        result.detail = "not a complete JSON record (truncated?)";
        return result;
    }
    std::string error;
    Fields f{*j, "", &error};
    CaseRecord& r = result.record;
    f.number("schema", r.schema);
    if (error.empty() && r.schema > kSchemaVersion) {
        result.error = ReadError::newer_schema;
        result.detail = "schema " + std::to_string(r.schema) + " is newer than this program's " +
                        std::to_string(kSchemaVersion);
        return result;
    }
    if (error.empty() && r.schema < 1) error = "schema";
    r.recorder = 1; // records without the field come from the first recorder
    if (j->find("recorder") != nullptr) f.number("recorder", r.recorder);
    if (error.empty() && r.recorder < 1) error = "recorder";
    f.text("case_file", r.case_file);
    f.text("case_hash", r.case_hash);
    f.text("series", r.series);
    f.texts("problems", r.problems);
    f.number("weight", r.weight);
    f.text("seed", r.seed);
    f.text("started", r.started);
    f.text("front_end", r.front_end);
    if (j->find("room") != nullptr) f.text("room", r.room); // records without it are classic
    f.texts("history", r.history);
    f.text("start_keys", r.start_keys);
    f.list("minutes", r.minutes, read_minute);
    f.list("orders", r.orders, read_order);
    f.text("ended", r.ended);
    f.maybe("outcome_index", r.outcome_index);
    f.text("outcome", r.outcome);
    f.texts("evaluation", r.evaluation);
    f.texts("teaching", r.teaching);
    const Json* g = j->find("good_management");
    if (g != nullptr && g->type == Json::Type::object) {
        Comparison c;
        Fields h{*g, "good_management.", &error};
        h.list("minutes", c.minutes, read_minute);
        h.list("orders", c.orders, read_order);
        h.text("ended", c.ended);
        h.number("outcome_index", c.outcome_index);
        h.text("outcome", c.outcome);
        r.good_management = std::move(c);
    } else if (g == nullptr || g->type != Json::Type::null) {
        if (error.empty()) error = "good_management";
    }
    const Json* b = j->find("branched_from");
    if (b != nullptr && b->type == Json::Type::object) {
        Branch from;
        Fields h{*b, "branched_from.", &error};
        h.text("record", from.record);
        h.number("minute", from.minute);
        h.text("started", from.started);
        h.list("minutes", from.minutes, read_minute);
        h.list("orders", from.orders, read_order);
        h.text("ended", from.ended);
        h.maybe("outcome_index", from.outcome_index);
        h.text("outcome", from.outcome);
        h.texts("evaluation", from.evaluation);
        r.branched_from = std::move(from);
    } else if (b != nullptr && b->type != Json::Type::null) {
        if (error.empty()) error = "branched_from";
    }
    if (error.empty() && r.room != "classic" && r.room != "current") {
        result.error = ReadError::bad_field;
        result.detail = "field room is neither classic nor current (edited by hand?)";
        return result;
    }
    if (!error.empty()) {
        result.error = ReadError::bad_field;
        result.detail = "field " + error + " is missing or of the wrong kind (edited by hand?)";
    }
    return result;
}

} // namespace vantrel::record
