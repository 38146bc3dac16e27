/*
 * Reads keys through the front end, presenting the page before each read so that the user sees
 * what was drawn last. The watcher, when set, gets each raw code before codes outside 0..255 are
 * filtered out.
 */
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"

namespace vantrel {

namespace {
KeyWatcher watcher = nullptr;
}

void set_key_watcher(KeyWatcher w) {
    watcher = w;
}

std::string inkey() {
    FrontEnd& fe = front_end();
    fe.present(page());
    const int k = fe.poll_key();
    if (watcher) watcher(k, false);
    // Code 0 passes and gives a one-character string, distinct from the empty one.
    if (k < 0 || k > 255) return "";
    return std::string(1, static_cast<char>(k));
}

std::string wait_keys(int n) {
    FrontEnd& fe = front_end();
    std::string keys;
    for (int i = 0; i < n; ++i) {
        fe.present(page());
        const int k = fe.wait_key();
        if (watcher) watcher(k, true);
        if (k >= 0 && k <= 255)
            keys += static_cast<char>(k);
        else
            --i; // not a key the system knows: keep waiting
    }
    return keys;
}

} // namespace vantrel
