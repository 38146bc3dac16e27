// The browser front end. The page script (web_page.js) owns the canvas, the keyboard queue and
// the audio context; these calls only hand pixels, keys and notes across. A key wait and a tune
// are the only calls that suspend, and while the program is suspended the page script never
// calls into the program: it only queues keys and, when a wait is pending, resolves it.
#include "platform/frontends/web/web_frontend.h"

#include "platform/speaker.h"

#include <emscripten.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, web_show_page, (const std::uint32_t* rgba, int width, int height), {
    Module['vantrel'].showPage(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(int, web_take_key, (), { return Module['vantrel'].takeKey(); });
EM_ASYNC_JS(int, web_wait_key, (), { return await Module['vantrel'].waitKey(); });
EM_ASYNC_JS(void, web_play_notes, (const double* hz, const double* seconds, int count), {
    const notes = [];
    for (let i = 0; i < count; i++) notes.push([HEAPF64[(hz >> 3) + i], HEAPF64[(seconds >> 3) + i]]);
    await Module['vantrel'].playNotes(notes);
});
EM_JS(double, web_seconds_since_midnight, (), {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});
EM_JS(void, web_finished, (int status), { Module['vantrel'].finished(status); });
EM_JS(double, web_asked_seed, (), { return Module['vantrel'].askedSeed(); });
EM_JS(int, web_asked_green, (), { return Module['vantrel'].askedGreen() ? 1 : 0; });
EM_JS(double, web_asked_speed, (), { return Module['vantrel'].askedSpeed(); });
EM_JS(int, web_watch_size, (), { return Module['vantrel'].watchBytes().length; });
EM_JS(void, web_watch_copy, (char* to, int size), {
    HEAPU8.set(Module['vantrel'].watchBytes().subarray(0, size), to);
});
EM_JS(void, web_watch_refused, (const char* why, int size), {
    Module['vantrel'].watchRefused(new TextDecoder().decode(HEAPU8.subarray(why, why + size)));
});
EM_JS(int, web_asked_room, (), { return Module['vantrel'].askedRoom() === 1 ? 1 : 0; });
// Decoded by length, so a NUL in either text cannot cut it short. A fault in the page's debrief
// code is the page's own: it never reaches the program.
EM_JS(void, web_hand_debrief, (const char* json, int json_size, const char* html, int html_size), {
    const text = (at, size) => new TextDecoder().decode(HEAPU8.subarray(at, at + size));
    if (typeof window.vantrelShowDebrief !== 'function') return;
    try {
        window.vantrelShowDebrief(text(json, json_size), text(html, html_size));
    } catch (err) {
        console.warn('The debrief could not be shown: ' + err);
    }
});
// A text of the page into the program: its UTF-8 length, and the bytes copied when `size` holds
// them. `which`: 0 the asked rewind, 1 the record kept under `arg`, 2 the drill's schedule, 3 the
// drill's rounds (separated by a byte 30, which no JSON text holds raw), 4 the names the records
// are kept under (separated likewise), 5 the case asked for.
EM_JS(int, web_page_text, (int which, const char* arg, int arg_size, char* out, int size), {
    const name = new TextDecoder().decode(HEAPU8.subarray(arg, arg + arg_size));
    let text = "";
    try {
        text = String(Module['vantrel'].pageText(which, name) || "");
    } catch (err) {
        text = "";
    }
    const bytes = new TextEncoder().encode(text);
    if (bytes.length <= size) HEAPU8.set(bytes, out);
    return bytes.length;
});
EM_JS(void, web_keep_texts, (const char* round, int round_size, const char* schedule, int schedule_size), {
    const text = (at, size) => new TextDecoder().decode(HEAPU8.subarray(at, at + size));
    if (typeof window.vantrelKeepDrill !== 'function') return;
    try {
        window.vantrelKeepDrill(text(round, round_size), text(schedule, schedule_size));
    } catch (err) {
        console.warn('The drill round could not be kept: ' + err);
    }
});
// The progress page and the cases to practise next (one file name a line).
EM_JS(void, web_hand_progress, (const char* html, int html_size, const char* next, int next_size), {
    const text = (at, size) => new TextDecoder().decode(HEAPU8.subarray(at, at + size));
    if (typeof window.vantrelShowProgress !== 'function') return;
    try {
        window.vantrelShowProgress(text(html, html_size), text(next, next_size));
    } catch (err) {
        console.warn('The progress could not be shown: ' + err);
    }
});
EM_JS(void, web_say, (const char* line, int size), {
    Module['vantrel'].notice(new TextDecoder().decode(HEAPU8.subarray(line, line + size)));
});
EM_JS(int, web_asked_drill, (), { return Module['vantrel'].askedDrill() ? 1 : 0; });
EM_JS(int, web_asked_minute, (), { return Module['vantrel'].askedMinute(); });
// clang-format on

namespace vantrel {

namespace {

// A text past INT_MAX bytes cannot exist in the page's 32-bit memory; the clamp keeps the
// conversion defined all the same.
int text_size(const std::string& s) {
    return static_cast<int>(std::min<std::size_t>(s.size(), INT_MAX));
}

// A text the page holds, of at most 8 MiB (a case record's bound).
std::string page_text(int which, const std::string& arg) {
    constexpr int kLargest = 8 << 20;
    const int size = web_page_text(which, arg.data(), text_size(arg), nullptr, 0);
    if (size <= 0 || size > kLargest) return "";
    std::string text(static_cast<std::size_t>(size), '\0');
    if (web_page_text(which, arg.data(), text_size(arg), text.data(), size) != size) return "";
    return text;
}

constexpr double kLongestTune = 86400.0; // keeps any tune text's timer finite
// Canvas bytes are R, G, B, A in memory order, so on this little-endian machine A is the top byte.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kGreen = 0xFF66FF33u, kBlack = 0xFF000000u;

class WebFrontEnd : public FrontEnd {
  public:
    explicit WebFrontEnd(const WebOptions& o) : on_(o.green ? kGreen : kWhite) {}

    void present(const Page& page) override {
        if (&page == shown_page_ && page.serial == shown_serial_ && page.mode == shown_mode_)
            return;
        const int width = std::clamp(page.width, 1, kPageWidth);
        rgba_.resize(static_cast<std::size_t>(width) * kPageHeight);
        for (int y = 0; y < kPageHeight; ++y) {
            const std::uint8_t* src = page.pixels.data() + static_cast<std::size_t>(y) * kPageWidth;
            std::uint32_t* dst = rgba_.data() + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) dst[x] = src[x] ? on_ : kBlack;
        }
        web_show_page(rgba_.data(), width, kPageHeight);
        shown_page_ = &page;
        shown_serial_ = page.serial;
        shown_mode_ = page.mode;
    }

    int poll_key() override { return web_take_key(); }

    // A key typed ahead is taken at once, without giving the browser a turn.
    int wait_key() override {
        const int k = web_take_key();
        return k >= 0 ? k : web_wait_key();
    }

    void play(const std::vector<Note>& notes) override {
        hz_.clear();
        seconds_.clear();
        double total = 0;
        for (const Note& n : notes) {
            const double s = n.seconds > 0 ? std::min(n.seconds, kLongestTune - total) : 0.0;
            if (s <= 0) continue;
            hz_.push_back(n.pitch < 0 ? 0.0 : note_frequency(n.pitch));
            seconds_.push_back(s);
            total += s;
        }
        web_play_notes(hz_.data(), seconds_.data(), static_cast<int>(hz_.size()));
    }

    double seconds_since_midnight() override { return web_seconds_since_midnight(); }

    void finish(const Page& page, int status) override {
        present(page);
        web_finished(status);
    }

  private:
    std::uint32_t on_;
    std::vector<std::uint32_t> rgba_;
    std::vector<double> hz_, seconds_;
    const Page* shown_page_ = nullptr;
    std::uint32_t shown_serial_ = 0;
    int shown_mode_ = 0;
};

} // namespace

WebOptions web_page_options() {
    WebOptions o;
    // The page hands over a whole number in [0, 2^53) or -1; anything else means no seed, so
    // the conversion below is always defined.
    const double seed = web_asked_seed();
    if (seed >= 0 && seed < 9007199254740992.0 && std::floor(seed) == seed) {
        o.fixed_seed = true;
        o.seed = static_cast<unsigned long long>(seed);
    }
    o.green = web_asked_green() != 0;
    o.drill = web_asked_drill() != 0;
    o.rewind = page_text(0, "");
    o.minute = web_asked_minute();
    o.first_case = page_text(5, "");
    const int size = web_watch_size();
    if (size > 0) {
        o.watch.resize(static_cast<std::size_t>(size));
        web_watch_copy(o.watch.data(), size);
        o.speed = web_asked_speed();
    }
    o.current_room = web_asked_room() != 0;
    return o;
}

std::string web_kept_record(const std::string& name) {
    return page_text(1, name);
}

std::string web_drill_schedule() {
    return page_text(2, "");
}

namespace {

std::vector<std::string> page_texts(int which) {
    std::vector<std::string> rounds;
    const std::string all = page_text(which, "");
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\x1e', at);
        if (end == std::string::npos) end = all.size();
        if (end > at) rounds.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return rounds;
}

} // namespace

std::vector<std::string> web_drill_rounds() {
    return page_texts(3);
}

std::vector<std::string> web_kept_record_names() {
    return page_texts(4);
}

void web_show_progress(const std::string& html, const std::vector<std::string>& next) {
    std::string lines;
    for (const std::string& n : next) lines.append(n).push_back('\n');
    web_hand_progress(html.data(), text_size(html), lines.data(), text_size(lines));
}

void web_keep_drill(const std::string& round_json, const std::string& schedule_json) {
    web_keep_texts(round_json.data(), text_size(round_json), schedule_json.data(),
                   text_size(schedule_json));
}

void web_notice(const std::string& line) {
    web_say(line.data(), text_size(line));
}

void web_refuse_watch(const std::string& why) {
    web_watch_refused(why.data(), static_cast<int>(std::min<std::size_t>(why.size(), INT_MAX)));
}

std::unique_ptr<FrontEnd> make_web_front_end(const WebOptions& options) {
    return std::make_unique<WebFrontEnd>(options);
}

} // namespace vantrel

void web_show_debrief(const std::string& json, const std::string& html) {
    // A text past INT_MAX bytes cannot exist in the page's 32-bit memory; the clamp keeps the
    // conversion defined all the same.
    const auto size = [](const std::string& s) {
        return static_cast<int>(std::min<std::size_t>(s.size(), INT_MAX));
    };
    web_hand_debrief(json.data(), size(json), html.data(), size(html));
}
