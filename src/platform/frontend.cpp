#include "platform/frontend.h"

#include "platform/console.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"

namespace vantrel {

namespace {

// Without a front end the program sees no keys and plays silently: a wait ends the run.
HeadlessFrontEnd& silent_front_end() {
    static HeadlessFrontEnd silent("");
    return silent;
}

FrontEnd* current = nullptr;
std::string the_data_dir = ".";

} // namespace

FrontEnd& front_end() {
    return current ? *current : silent_front_end();
}

void set_front_end(FrontEnd* fe) {
    current = fe;
}

void set_data_dir(std::string dir) {
    the_data_dir = std::move(dir);
}

const std::string& data_dir() {
    return the_data_dir;
}

void reset_platform() {
    page() = Page{};
    close_file();
}

} // namespace vantrel
