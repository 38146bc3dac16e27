#include "platform/frontends/headless/headless_frontend.h"

#include "platform/exit_status.h"
#include "platform/jumps.h"

namespace vantrel {

namespace {
constexpr int kShow = -2;
}

bool parse_key_script(std::string_view script, std::vector<std::pair<int, bool>>& keys) {
    bool ahead = false;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c != '{') {
            keys.emplace_back(static_cast<unsigned char>(c), ahead);
            ahead = false;
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            keys.emplace_back('{', ahead);
            ahead = false;
            ++i;
            continue;
        }
        const auto close = script.find('}', i);
        if (close == std::string_view::npos) return false;
        const std::string_view name = script.substr(i + 1, close - i - 1);
        i = close;
        if (name == "NOW") {
            ahead = true;
            continue;
        }
        int code = 0;
        if (name == "ESC")
            code = kEscape;
        else if (name == "RET")
            code = kReturn;
        else if (name == "BS")
            code = kBackspace;
        else if (name == "DEL")
            code = kDelete;
        else if (name == "SHOW")
            code = kShow;
        else
            return false;
        keys.emplace_back(code, code == kShow ? false : ahead);
        if (code != kShow) ahead = false;
    }
    return true;
}

HeadlessFrontEnd::HeadlessFrontEnd(std::string_view script, std::ostream* out, double start_seconds)
    : out_(out), clock_(start_seconds) {
    add_keys(script);
}

void HeadlessFrontEnd::add_keys(std::string_view script) {
    std::vector<std::pair<int, bool>> parsed;
    parse_key_script(script, parsed); // a malformed tail is dropped; main checks scripts first
    for (const auto& [code, ahead] : parsed) keys_.push_back({code, ahead});
}

void HeadlessFrontEnd::present(const Page& page) {
    last_page_ = &page;
}

void HeadlessFrontEnd::show_pending() {
    while (!keys_.empty() && keys_.front().code == kShow) {
        keys_.pop_front();
        if (out_ && last_page_) *out_ << text_screen(*last_page_);
    }
}

int HeadlessFrontEnd::poll_key() {
    if (keys_.empty() || !keys_.front().ahead || keys_.front().code == kShow) return -1;
    const int code = keys_.front().code;
    keys_.pop_front();
    return code;
}

int HeadlessFrontEnd::wait_key() {
    show_pending();
    if (keys_.empty()) throw RunExit{kStatusKeysRanOut};
    const int code = keys_.front().code;
    keys_.pop_front();
    return code;
}

void HeadlessFrontEnd::tune_started(std::string_view text) {
    constexpr std::size_t kKeep = 4096;
    if (tunes_.size() >= kKeep) tunes_.erase(tunes_.begin(), tunes_.begin() + kKeep / 2);
    tunes_.emplace_back(text);
}

void HeadlessFrontEnd::play(const std::vector<Note>& notes) {
    for (const Note& n : notes) clock_ += n.seconds;
    while (clock_ >= 86400.0) clock_ -= 86400.0;
}

void HeadlessFrontEnd::finish(const Page& page, int status) {
    (void)status;
    if (out_) *out_ << text_screen(page);
}

} // namespace vantrel
