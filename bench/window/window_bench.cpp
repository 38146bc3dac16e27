// Figures of the window front end, measured in-process (built and run by bench/window_bench.sh):
// the time from opening to the first frame on the screen, the time to present one changed page,
// and the latency from a key event to the echoed character on the screen. With --echo it only
// echoes keys and prints, for each, the wall-clock time the echo was on the screen, so that the
// script can time keys sent from outside (xdotool) as well.
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/sdl/window_frontend.h"
#include "platform/page.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2], p95 = ms[ms.size() * 95 / 100];
    std::printf("%-34s median %8.3f ms   95%% %8.3f ms   (%zu runs)\n", what, median, p95,
                ms.size());
}

void push_text_key(char c) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = c;
    SDL_PushEvent(&e);
}

int echo_keys(FrontEnd& fe) {
    set_screen_mode(2);
    print_text("Echo: ");
    fe.present(page());
    for (;;) {
        const int k = fe.wait_key();
        if (k == kEscape) return 0;
        print_text(std::string(1, static_cast<char>(k)));
        fe.present(page());
        const double wall =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::printf("%.6f\n", wall);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool echo = argc > 1 && std::strcmp(argv[1], "--echo") == 0;
    const auto opened = Clock::now();
    WindowOptions options;
    options.sound = false;
    std::unique_ptr<FrontEnd> fe = make_window_front_end(options);
    if (!fe) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    set_front_end(fe.get());
    if (echo) {
        const int status = echo_keys(*fe);
        set_front_end(nullptr);
        return status;
    }
    set_screen_mode(2);
    print_text("Vantrel!");
    fe->present(page());
    SDL_RendererInfo info{};
    if (SDL_Renderer* r = SDL_GetRenderer(SDL_GetWindowFromID(1)); r) SDL_GetRendererInfo(r, &info);
    std::printf("renderer %s\n", info.name ? info.name : "?");
    std::printf("%-34s %8.3f ms\n", "open to first frame", ms_since(opened));
    std::printf("first frame at %.6f\n", wall_seconds());

    std::vector<double> present_ms, key_ms;
    for (int i = 0; i < 300; ++i) {
        locate(1 + i % 25, 1 + i % 80);
        print_text(std::string(1, static_cast<char>('A' + i % 26)));
        const auto t = Clock::now();
        fe->present(page());
        present_ms.push_back(ms_since(t));
    }
    report("present one changed page", present_ms);
    for (int i = 0; i < 300; ++i) {
        const auto t = Clock::now();
        push_text_key(static_cast<char>('a' + i % 26));
        const int k = fe->wait_key();
        locate(12, 1 + i % 80);
        print_text(std::string(1, static_cast<char>(k)));
        fe->present(page());
        key_ms.push_back(ms_since(t));
    }
    report("key event to echo on screen", key_ms);
    set_front_end(nullptr);
    return 0;
}
