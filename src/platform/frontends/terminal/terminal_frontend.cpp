// The terminal front end over ncursesw. The page is drawn centred in the terminal, one terminal
// cell per text cell, or two by two where there is room for twice the page; it is drawn again
// only when its serial changed, at most about sixty times a second while the program polls, and
// always before it waits for a key or plays a tune, once no typed key is left to take. Keys are
// read from the terminal in blocks and decoded here (curses only draws), so a paste costs
// neither a repaint nor a system call per key. Every change of the terminal's size ends in a
// repaint of the whole screen, even one that comes back to the size it started from: the
// terminal may have wiped cells that curses believes are there.
#include "platform/frontends/terminal/terminal_frontend.h"

#include "platform/exit_status.h"
#include "platform/frontends/terminal/terminal_caps.h"
#include "platform/frontends/terminal/terminal_draw.h"
#include "platform/held_keys.h"
#include "platform/jumps.h"
#include "platform/key_decoder.h"
#include "platform/page_cells.h"
#include "platform/page_fit.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <exception>
#include <langinfo.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

// Last: the curses header defines short names that would clash with the standard library.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace vantrel {

namespace {

using Clock = std::chrono::steady_clock;

// Process-wide by nature: a signal handler can only leave a flag, and the exit paths that run
// without the front end object (atexit, terminate) need to know whether curses is up.
volatile std::sig_atomic_t pending_signal = 0;
volatile std::sig_atomic_t resize_pending = 0; // a SIGWINCH not yet followed
std::string unavailable_reason;
bool curses_up = false;
bool exit_hooks_installed = false;
std::terminate_handler previous_terminate = nullptr;

// SIGQUIT too: Ctrl-\ must not leave the terminal in raw mode either.
constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
constexpr int kWaitSliceMs = 50;
// The terminal reported as gone this many times in a row (hung up, read errors) is gone.
constexpr int kDeadTerminalErrors = 200;
// Input is read in blocks, and at most this many of them before the program gets on with the
// keys: a paste that never ends still leaves it answering.
constexpr std::size_t kReadBlock = 1 << 16;
constexpr int kBlocksPerTake = 16;
// An ESC that nothing follows within this time is the ESC key, not the start of a sequence.
constexpr int kEscapeDelayMs = 25;

extern "C" void note_signal(int signal) {
    pending_signal = signal;
}

extern "C" void note_resize(int) {
    resize_pending = 1;
}

void leave_curses() {
    if (!curses_up) return;
    curses_up = false;
    curs_set(1);
    endwin();
}

extern "C" void leave_curses_at_exit() {
    leave_curses();
}

// An exception nobody caught still must not leave the terminal in raw mode.
[[noreturn]] void leave_curses_and_terminate() {
    leave_curses();
    if (previous_terminate) previous_terminate();
    std::abort();
}

void install_exit_hooks() {
    if (exit_hooks_installed) return;
    exit_hooks_installed = true;
    std::atexit(leave_curses_at_exit);
    previous_terminate = std::set_terminate(leave_curses_and_terminate);
}

void throw_if_signalled() {
    if (const int s = pending_signal) throw RunExit{kStatusSignalBase + s};
}

// A string capability of the terminal, empty when it has none.
std::string capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || reinterpret_cast<std::intptr_t>(s) == -1) return "";
    return s;
}

// The keys' own sequences of this terminal: the delete key, the keypad's enter, and backspace
// (which the system treats like delete anyway).
KeySequences terminal_key_sequences() {
    return {capability("kdch1"), capability("kent"), capability("kbs")};
}

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Whether the locale knows the fullwidth letters as two cells wide, as a terminal that shows
// them must.
bool locale_has_fullwidth() {
    return wcwidth(static_cast<wchar_t>(fullwidth_form('A'))) == 2 &&
           wcwidth(static_cast<wchar_t>(fullwidth_form('~'))) == 2;
}

class TerminalFrontEnd : public FrontEnd {
  public:
    TerminalFrontEnd(Speaker* speaker, TerminalLook look)
        : speaker_(speaker), look_(look), block_(kReadBlock) {}
    ~TerminalFrontEnd() override { restore(); }
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    void present(const Page& page) override;
    int poll_key() override;
    int wait_key() override;
    void play(const std::vector<Note>& notes) override;
    double seconds_since_midnight() override;
    void finish(const Page& page, int status) override;

    // Takes the signals and the terminal; false (with everything put back) when the terminal
    // cannot be set up.
    bool start();

  private:
    void draw_if_pending(bool at_once);
    void draw_page(const Page& page);
    // A size change since the last look: the new size, and the whole screen drawn anew.
    void follow_resize();
    enum class Input { none, some, gone };
    // Waits up to `ms` for input and reads a block of it into the held keys.
    Input read_input(int ms);
    // Everything typed so far into the held keys, without waiting (but for the rest of a
    // sequence that has begun).
    void take_typed_keys();
    // Between the slices of any wait: signals, size changes and typed keys.
    void keep_up();
    void wait_until(Clock::time_point end);
    void restore();

    SCREEN* screen_ = nullptr;
    bool signals_taken_ = false;
    Speaker* speaker_;
    TerminalLook look_;
    const Page* page_ = nullptr;
    std::uint32_t drawn_serial_ = 0;
    bool pending_ = true;
    bool too_small_ = false;
    Clock::time_point drawn_at_{};
    int gone_reads_ = 0;
    std::vector<char> block_;
    std::optional<KeyDecoder> decoder_; // once the terminal's key sequences are known
    KeyDecoder::Emit hold_ = [this](int key) {
        // Keys typed while the page cannot be seen would answer a question the user never saw.
        if (!too_small_) held_.hold(key);
    };
    HeldKeys held_;
    struct sigaction old_actions_[std::size(kHandledSignals)] = {};
    struct sigaction old_resize_action_ {};
};

bool TerminalFrontEnd::start() {
    pending_signal = 0;
    // Our handlers go in before curses starts, so that curses leaves them alone.
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a signal ends the wait for a key at once
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
        sigaction(kHandledSignals[i], &action, &old_actions_[i]);
    // Size changes are ours too, not curses': curses ignores a change that ends at the size it
    // already knows, but the terminal has wiped the screen meanwhile. Restarting calls is safe
    // here: the wait for a key (poll) is never restarted, so a resize still ends it at once.
    struct sigaction resize {};
    resize.sa_handler = note_resize;
    sigemptyset(&resize.sa_mask);
    resize.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &resize, &old_resize_action_);
    resize_pending = 0;
    signals_taken_ = true;
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) {
        restore();
        return false;
    }
    curses_up = true;
    set_term(screen_);
    cbreak(); // Ctrl-C still interrupts, and is then handled like SIGINT
    noecho();
    nonl(); // RETURN arrives as 13
    leaveok(stdscr, TRUE);
    curs_set(0); // the system draws its own "<" marker
    // Keys are read by the front end itself, in blocks, rather than a byte per call of curses.
    decoder_.emplace(terminal_key_sequences());
    return true;
}

void TerminalFrontEnd::restore() {
    if (screen_) {
        leave_curses();
        delscreen(screen_);
        screen_ = nullptr;
    }
    if (signals_taken_) {
        signals_taken_ = false;
        for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
            sigaction(kHandledSignals[i], &old_actions_[i], nullptr);
        sigaction(SIGWINCH, &old_resize_action_, nullptr);
    }
}

void TerminalFrontEnd::present(const Page& page) {
    if (&page != page_ || page.serial != drawn_serial_) pending_ = true;
    page_ = &page;
    follow_resize();
    // While typed keys wait to be answered nothing is drawn: the page is drawn once they all
    // are, so a paste costs no repaint, and nothing is written to the terminal while a flood of
    // keys comes in from it.
    if (held_.empty()) draw_if_pending(false);
}

void TerminalFrontEnd::draw_if_pending(bool at_once) {
    if (!pending_ || !page_ || !screen_) return;
    const auto now = Clock::now();
    if (!at_once && now - drawn_at_ < kFrameInterval) return;
    draw_page(*page_);
    drawn_serial_ = page_->serial;
    drawn_at_ = now;
    pending_ = false;
}

void TerminalFrontEnd::draw_page(const Page& page) {
    const PageFit fit = fit_page(page, COLS, LINES);
    too_small_ = fit.scale == 0;
    draw_fitted_page(page, fit, look_, COLS, LINES);
    refresh();
}

void TerminalFrontEnd::follow_resize() {
    if (!resize_pending || !screen_) return;
    // Cleared before the size is read: a change that comes in meanwhile is followed next time.
    resize_pending = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE); // the next refresh clears the terminal and sends every cell
    pending_ = true;
    draw_if_pending(true);
}

TerminalFrontEnd::Input TerminalFrontEnd::read_input(int ms) {
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    const int n = poll(&ready, 1, ms);
    if (n <= 0) return Input::none; // nothing yet, or a signal: the caller looks at it
    if ((ready.revents & POLLIN) == 0) return Input::gone; // hung up, or no longer a terminal
    const ssize_t got = read(STDIN_FILENO, block_.data(), block_.size());
    if (got > 0) {
        decoder_->feed(std::string_view(block_.data(), static_cast<std::size_t>(got)), hold_);
        return Input::some;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Input::none;
    return Input::gone;
}

void TerminalFrontEnd::take_typed_keys() {
    for (int i = 0; i < kBlocksPerTake; ++i)
        if (read_input(0) != Input::some) break;
    // An ESC at the end of what came: the rest of a key's sequence follows at once, if at all.
    for (int i = 0; i < 4 && decoder_->partial(); ++i)
        if (read_input(kEscapeDelayMs) != Input::some) break;
    decoder_->flush(hold_);
}

void TerminalFrontEnd::keep_up() {
    throw_if_signalled();
    if (!screen_) return;
    // Keys already waiting were typed while the page could still be seen: they are taken
    // before a size change is followed, which may leave the page too small to show them.
    take_typed_keys();
    follow_resize();
}

int TerminalFrontEnd::poll_key() {
    keep_up();
    return held_.take();
}

int TerminalFrontEnd::wait_key() {
    for (;;) {
        keep_up();
        // Keys already typed are answered before anything is drawn, so a paste costs no
        // repaint per key.
        if (!held_.empty()) return held_.take();
        draw_if_pending(true);
        // A terminal that keeps reporting itself gone is gone: the run ends as on a hang-up.
        if (read_input(kWaitSliceMs) != Input::gone) {
            gone_reads_ = 0;
        } else if (++gone_reads_ >= kDeadTerminalErrors && pending_signal == 0) {
            throw RunExit{kStatusSignalBase + SIGHUP};
        }
    }
}

void TerminalFrontEnd::wait_until(Clock::time_point end) {
    for (;;) {
        keep_up();
        draw_if_pending(true);
        const auto now = Clock::now();
        if (now >= end) return;
        std::this_thread::sleep_for(
            std::min<Clock::duration>(end - now, std::chrono::milliseconds(kWaitSliceMs)));
    }
}

// Note by note, so that between notes (and through every pause, in slices) the screen follows
// size changes and the keys are taken. The speaker plays each note; pauses and silent notes
// keep their time by the clock, measured from the start of the tune so that the whole keeps
// its length.
void TerminalFrontEnd::play(const std::vector<Note>& notes) {
    keep_up();
    draw_if_pending(true);
    constexpr double kLongestTune = 86400.0; // keeps the time arithmetic defined for any tune
    const auto start = Clock::now();
    double elapsed = 0;
    for (const Note& n : notes) {
        if (!(n.seconds > 0)) continue;
        elapsed = std::min(elapsed + n.seconds, kLongestTune);
        const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(elapsed));
        if (speaker_ && n.pitch >= 0) {
            speaker_->play({n});
            keep_up();
            draw_if_pending(true);
        } else {
            wait_until(end);
        }
        if (elapsed >= kLongestTune) break;
    }
    keep_up();
}

double TerminalFrontEnd::seconds_since_midnight() {
    return local_seconds_since_midnight();
}

void TerminalFrontEnd::finish(const Page& page, int status) {
    restore();
    // The error trap's screen would vanish with the terminal's alternate screen: keep its text
    // on the ordinary screen so the reason stays readable.
    if (status != 1) return;
    std::string text = text_screen(page);
    text.erase(text.rfind("----\n"));
    while (!text.empty() && text.front() == '\n') text.erase(0, 1);
    while (text.size() >= 2 && text.back() == '\n' && text[text.size() - 2] == '\n')
        text.pop_back();
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

std::unique_ptr<FrontEnd> make_terminal_front_end(Speaker* speaker) {
    unavailable_reason.clear();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        unavailable_reason = "standard input and output must be a terminal; try --headless";
        return nullptr;
    }
    unavailable_reason = terminal_capability_problem();
    if (!unavailable_reason.empty()) return nullptr;
    // The user's locale tells whether the terminal speaks UTF-8; numbers keep the "C" form,
    // since the case files are read with the C library and always write "36.5".
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    install_exit_hooks();
    TerminalLook look;
    look.utf8 = locale_is_utf8();
    look.fullwidth = look.utf8 && locale_has_fullwidth();
    auto fe = std::make_unique<TerminalFrontEnd>(speaker, look);
    if (!fe->start()) {
        unavailable_reason = "the terminal could not be set up; try --headless";
        return nullptr;
    }
    return fe;
}

const std::string& terminal_unavailable_reason() {
    return unavailable_reason;
}

} // namespace vantrel
