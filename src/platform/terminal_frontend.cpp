// The terminal front end over ncursesw. The page is drawn centred in the terminal, one terminal
// cell per text cell; it is drawn again only when its serial changed, at most about sixty times
// a second while the program polls, and always before it waits for a key or plays a tune.
#include "platform/terminal_frontend.h"

#include "platform/jumps.h"
#include "platform/page_cells.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <langinfo.h>
#include <string>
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
bool curses_up = false;
bool exit_hooks_installed = false;
std::terminate_handler previous_terminate = nullptr;

// SIGQUIT too: Ctrl-\ must not leave the terminal in raw mode either.
constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
constexpr int kWaitSliceMs = 50;
// getch returning at once this many times in a row means the terminal is gone.
constexpr int kDeadTerminalErrors = 200;

extern "C" void note_signal(int signal) {
    pending_signal = signal;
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
    if (const int s = pending_signal) throw RunExit{128 + s};
}

// Keys as the system knows them: printable ASCII, RETURN 13, ESC 27, backspace 8, delete 127,
// other control codes as they are. -1 for anything else: function and cursor keys, and the
// bytes of non-ASCII characters, which no prompt of the system accepts.
int translate_key(int ch) {
    if (ch == KEY_ENTER || ch == '\n' || ch == '\r') return kReturn;
    // The system treats backspace and delete alike; a terminal's own 127 stays delete.
    if (ch == KEY_BACKSPACE) return kBackspace;
    if (ch == KEY_DC) return kDelete;
    if (ch >= 0 && ch < 128) return ch;
    return -1;
}

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

class TerminalFrontEnd : public FrontEnd {
  public:
    TerminalFrontEnd(Speaker* speaker, bool utf8) : speaker_(speaker), utf8_(utf8) {}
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
    void draw_size_request(int need_columns);
    void draw_row(const Page& page, int row, int y, int x);
    // A key from ncurses: the translated code, -1 for none or one to ignore.
    int take_key(int ch);
    void restore();

    SCREEN* screen_ = nullptr;
    bool signals_taken_ = false;
    Speaker* speaker_;
    bool utf8_;
    const Page* page_ = nullptr;
    std::uint32_t drawn_serial_ = 0;
    bool pending_ = true;
    bool too_small_ = false;
    Clock::time_point drawn_at_{};
    int instant_errors_ = 0;
    struct sigaction old_actions_[std::size(kHandledSignals)] = {};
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
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    leaveok(stdscr, TRUE);
    set_escdelay(25); // ESC alone is a key of its own here, not the start of a sequence
    curs_set(0);      // the system draws its own "<" marker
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
    }
}

void TerminalFrontEnd::present(const Page& page) {
    if (&page != page_ || page.serial != drawn_serial_) pending_ = true;
    page_ = &page;
    draw_if_pending(false);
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

void TerminalFrontEnd::draw_row(const Page& page, int row, int y, int x) {
    if (utf8_) {
        std::wstring line;
        for (int c = 1; c <= page.columns; ++c) {
            const CellLook look = cell_look(page, row, c);
            if (look.text)
                line += static_cast<wchar_t>(look.text);
            else if (look.dots == 0)
                line += L' ';
            else
                line += static_cast<wchar_t>(braille_code_point(look.dots));
        }
        mvaddnwstr(y, x, line.c_str(), static_cast<int>(line.size()));
        return;
    }
    std::string line;
    for (int c = 1; c <= page.columns; ++c) {
        const CellLook look = cell_look(page, row, c);
        line += look.text ? look.text : ascii_for_dots(look.dots);
    }
    mvaddnstr(y, x, line.c_str(), static_cast<int>(line.size()));
}

void TerminalFrontEnd::draw_size_request(int need_columns) {
    const std::string lines[] = {"Please make this window larger.",
                                 "It needs " + std::to_string(need_columns) + " x " +
                                     std::to_string(kRows) + " characters; it has " +
                                     std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
                                 "Ctrl-C ends the program."};
    int y = LINES / 2 - 1;
    for (const std::string& text : lines) {
        const int width = std::min(static_cast<int>(text.size()), COLS);
        mvaddnstr(std::max(y++, 0), std::max((COLS - width) / 2, 0), text.c_str(), width);
    }
}

void TerminalFrontEnd::draw_page(const Page& page) {
    erase(); // curses sends only what differs from the screen as it stands
    too_small_ = COLS < page.columns || LINES < kRows;
    if (too_small_) {
        draw_size_request(page.columns);
    } else {
        const int x = (COLS - page.columns) / 2, y = (LINES - kRows) / 2;
        for (int row = 1; row <= kRows; ++row) draw_row(page, row, y + row - 1, x);
    }
    refresh();
}

int TerminalFrontEnd::take_key(int ch) {
    if (ch == KEY_RESIZE) {
        pending_ = true; // the new size is drawn before the next key is taken
        draw_if_pending(true);
        return -1;
    }
    // Keys typed while the page cannot be seen would answer a question the user never saw.
    if (too_small_) return -1;
    return translate_key(ch);
}

int TerminalFrontEnd::poll_key() {
    throw_if_signalled();
    nodelay(stdscr, TRUE);
    for (;;) {
        const int ch = getch();
        if (ch == ERR) return -1;
        const int key = take_key(ch);
        if (key >= 0) return key;
    }
}

int TerminalFrontEnd::wait_key() {
    for (;;) {
        throw_if_signalled();
        draw_if_pending(true);
        timeout(kWaitSliceMs);
        const auto asked = Clock::now();
        const int ch = getch();
        if (ch == ERR) {
            // A read that fails at once, again and again, is a terminal that went away.
            const bool instant = Clock::now() - asked < std::chrono::milliseconds(kWaitSliceMs / 2);
            instant_errors_ = instant ? instant_errors_ + 1 : 0;
            if (instant_errors_ >= kDeadTerminalErrors && pending_signal == 0)
                throw RunExit{128 + SIGHUP};
            continue;
        }
        instant_errors_ = 0;
        const int key = take_key(ch);
        if (key >= 0) return key;
    }
}

void TerminalFrontEnd::play(const std::vector<Note>& notes) {
    throw_if_signalled();
    draw_if_pending(true);
    if (speaker_) {
        speaker_->play(notes);
        throw_if_signalled();
        return;
    }
    // Silent: keep the durations, in slices so that a signal ends the run at once.
    double seconds = 0;
    for (const Note& n : notes) seconds += n.seconds;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        throw_if_signalled();
        const auto slice =
            std::min<Clock::duration>(end - Clock::now(), std::chrono::milliseconds(kWaitSliceMs));
        std::this_thread::sleep_for(slice);
    }
    throw_if_signalled();
}

double TerminalFrontEnd::seconds_since_midnight() { return local_seconds_since_midnight(); }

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
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    // The user's locale tells whether the terminal speaks UTF-8; numbers keep the "C" form,
    // since the case files are read with the C library and always write "36.5".
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    install_exit_hooks();
    auto fe = std::make_unique<TerminalFrontEnd>(speaker, locale_is_utf8());
    if (!fe->start()) return nullptr;
    return fe;
}

} // namespace vantrel
