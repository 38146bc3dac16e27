#pragma once
// The browser front end: the page drawn into a canvas, keys from the page's keyboard queue,
// tunes on a Web Audio square wave. Built only with the WebAssembly toolchain. The program stays
// blocking: a wait for a key and a tune suspend the program (ASYNCIFY) until the browser has the
// key or the tune's length has passed, so the page stays responsive meanwhile.
#include "platform/frontend.h"

#include <memory>

namespace vantrel {

// Where the shipped text files are mounted inside the page's file system.
inline constexpr const char* kWebDataDir = "/vantrel/data";

// What the page's address asks for: "?seed=N" for a reproducible run, "?green" for green
// phosphor.
struct WebOptions {
    bool fixed_seed = false;
    unsigned long long seed = 0;
    bool green = false;
};

WebOptions web_page_options();

std::unique_ptr<FrontEnd> make_web_front_end(const WebOptions& options);

} // namespace vantrel
