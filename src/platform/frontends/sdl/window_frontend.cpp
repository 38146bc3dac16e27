// The window front end. The page is copied into a texture only when it has changed, and shown
// scaled by whole steps; every wait, poll and tune keeps handling the window's events, so it
// stays responsive, and the keys typed meanwhile are kept in order for the program.
#include "platform/frontends/sdl/window_frontend.h"

#include "platform/exit_status.h"
#include "platform/frontends/sdl/sdl_speaker.h"
#include "platform/jumps.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

// The page always fills a box of 640 x 400 units: 80-column pixels are 1 x 2 units, 40-column
// pixels 2 x 2, which gives the picture the proportions it had on the monitor.
constexpr int kBoxWidth = kPageWidth, kBoxHeight = 2 * kPageHeight;
constexpr int kDefaultSteps = 2;           // 1280 x 800: each 80-column pixel 2 x 4
constexpr std::size_t kMaxHeldKeys = 4096; // a paste into the window cannot grow without bound
constexpr Uint32 kWaitSliceMs = 100;

struct Colours {
    Uint8 r, g, b;
};
constexpr Colours kWhite{0xFF, 0xFF, 0xFF}, kGreen{0x33, 0xFF, 0x66}, kBlack{0, 0, 0};

// The largest whole number of steps the screen can hold, at most the default.
int fitting_steps() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultSteps;
    const int steps = std::min(usable.w / kBoxWidth, usable.h / kBoxHeight);
    return std::clamp(steps, 1, kDefaultSteps);
}

// Where the page goes in an output of w x h: centred, a whole number of steps when it fits,
// else shrunk to fit with its proportions kept.
SDL_Rect page_place(int w, int h) {
    const int steps = std::min(w / kBoxWidth, h / kBoxHeight);
    int pw = 0, ph = 0;
    if (steps >= 1) {
        pw = kBoxWidth * steps;
        ph = kBoxHeight * steps;
    } else {
        const double f =
            std::min(static_cast<double>(w) / kBoxWidth, static_cast<double>(h) / kBoxHeight);
        pw = std::max(1, static_cast<int>(kBoxWidth * f));
        ph = std::max(1, static_cast<int>(kBoxHeight * f));
    }
    return SDL_Rect{(w - pw) / 2, (h - ph) / 2, pw, ph};
}

// The key of a key-down event, or -1. Printable keys are taken from text input instead, which
// also arrives for them and knows the keyboard layout and the shift state.
int key_of(const SDL_KeyboardEvent& e) {
    switch (e.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return kReturn;
    case SDLK_ESCAPE:
        return kEscape;
    case SDLK_BACKSPACE:
        return kBackspace;
    case SDLK_DELETE:
        return kDelete;
    default:
        return -1;
    }
}

class WindowFrontEnd : public FrontEnd {
  public:
    WindowFrontEnd(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t, const WindowOptions& o);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    void present(const Page& page) override;
    int poll_key() override;
    int wait_key() override;
    void play(const std::vector<Note>& notes) override;
    double seconds_since_midnight() override;
    void finish(const Page& page, int status) override;

  private:
    void pump();
    void handle(const SDL_Event& e);
    void hold_key(int key);
    void keep_alive(); // events, a redraw when due, and the exit when the window was closed
    void redraw();
    void copy_page(const Page& page);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    Colours fg_;
    std::unique_ptr<SdlSpeaker> speaker_;
    std::deque<int> keys_;
    const Page* page_ = nullptr;
    std::uint32_t shown_serial_ = 0;
    int shown_mode_ = 0;
    bool stale_ = true; // the window needs drawing whatever the page says
    bool closed_ = false;
};

WindowFrontEnd::WindowFrontEnd(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t,
                               const WindowOptions& o)
    : window_(w), renderer_(r), texture_(t), fg_(o.green ? kGreen : kWhite) {
    if (o.sound) speaker_ = open_sdl_speaker_device();
    SDL_StartTextInput();
}

WindowFrontEnd::~WindowFrontEnd() {
    speaker_.reset();
    SDL_StopTextInput();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    release_sdl();
}

void WindowFrontEnd::hold_key(int key) {
    if (keys_.size() < kMaxHeldKeys) keys_.push_back(key);
}

void WindowFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            closed_ = true;
        else
            stale_ = true; // exposed, resized, restored: draw again to be sure
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        stale_ = true;
        break;
    case SDL_KEYDOWN:
        // Auto-repeat counts as typing, as on the keyboard the program was written for.
        if (const int k = key_of(e.key); k >= 0) hold_key(k);
        break;
    case SDL_TEXTINPUT:
        // Only plain ASCII reaches the program; other characters are not keys it knows.
        for (const char* c = e.text.text; *c; ++c)
            if (*c >= 32 && *c < 127) hold_key(*c);
        break;
    default:
        break;
    }
}

void WindowFrontEnd::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void WindowFrontEnd::keep_alive() {
    pump();
    if (closed_) throw RunExit{kStatusOk};
    if (stale_) redraw();
}

void WindowFrontEnd::copy_page(const Page& page) {
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &raw, &pitch) != 0) return;
    const Uint32 on = (0xFFu << 24) | (Uint32{fg_.r} << 16) | (Uint32{fg_.g} << 8) | fg_.b;
    const Uint32 off = 0xFFu << 24;
    auto* bytes = static_cast<Uint8*>(raw);
    for (int y = 0; y < kPageHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * pitch);
        const std::uint8_t* src = page.pixels.data() + static_cast<std::size_t>(y) * kPageWidth;
        for (int x = 0; x < page.width; ++x) row[x] = src[x] ? on : off;
    }
    SDL_UnlockTexture(texture_);
}

void WindowFrontEnd::redraw() {
    stale_ = false;
    SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, 0xFF);
    SDL_RenderClear(renderer_);
    if (page_) {
        copy_page(*page_);
        shown_serial_ = page_->serial;
        shown_mode_ = page_->mode;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const SDL_Rect src{0, 0, std::clamp(page_->width, 1, kPageWidth), kPageHeight};
        const SDL_Rect dst = page_place(w, h);
        SDL_RenderCopy(renderer_, texture_, &src, &dst);
    }
    SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::present(const Page& page) {
    if (&page != page_) stale_ = true;
    page_ = &page;
    pump();
    if (stale_ || page.serial != shown_serial_ || page.mode != shown_mode_) redraw();
}

int WindowFrontEnd::poll_key() {
    keep_alive();
    if (keys_.empty()) return -1;
    const int k = keys_.front();
    keys_.pop_front();
    return k;
}

int WindowFrontEnd::wait_key() {
    for (;;) {
        keep_alive();
        if (!keys_.empty()) {
            const int k = keys_.front();
            keys_.pop_front();
            return k;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(kWaitSliceMs))) handle(e);
    }
}

void WindowFrontEnd::play(const std::vector<Note>& notes) {
    const PlayTick tick = [this] { keep_alive(); };
    if (speaker_)
        speaker_->play_ticking(notes, tick);
    else
        play_silently_ticking(notes, tick);
}

double WindowFrontEnd::seconds_since_midnight() {
    return local_seconds_since_midnight();
}

void WindowFrontEnd::finish(const Page& page, int status) {
    (void)status;
    present(page);
}

// Without a display SDL falls back to drivers that draw nowhere; such a window counts only when
// it was asked for by name (the tests run under SDL_VIDEODRIVER=dummy).
bool driver_shows_window() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* d = SDL_GetCurrentVideoDriver();
    if (!d) return false;
    const std::string_view name(d);
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

bool open_video(std::string& why) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (driver_shows_window()) return true;
    const char* d = SDL_GetCurrentVideoDriver();
    why = std::string("no display to show a window on (SDL found only its \"") + (d ? d : "") +
          "\" video driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

} // namespace

std::unique_ptr<FrontEnd> make_window_front_end(const WindowOptions& options) {
    std::string why;
    return make_window_front_end(options, why);
}

std::unique_ptr<FrontEnd> make_window_front_end(const WindowOptions& options, std::string& why) {
    // A software renderer draws the first frame soonest and is plenty for a page this small;
    // SDL_RENDER_DRIVER in the environment still picks another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer's own surface goes straight to the display; letting SDL put a
    // hardware renderer under it costs 100 ms at start and more per frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!open_video(why)) return nullptr;
    const int steps = fitting_steps();
    SDL_Window* w = SDL_CreateWindow(options.title ? options.title : "", SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, kBoxWidth * steps, kBoxHeight * steps,
                                     SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           kPageWidth, kPageHeight)
                       : nullptr;
    if (!t) {
        why = SDL_GetError();
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, kBoxWidth / 2, kBoxHeight / 2);
    return std::make_unique<WindowFrontEnd>(w, r, t, options);
}

} // namespace vantrel
