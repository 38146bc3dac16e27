// The entry of the window and sound module: the one symbol the program looks up in it.
#include "platform/frontends/sdl/device_module.h"
#include "platform/frontends/sdl/sdl_speaker.h"
#include "platform/frontends/sdl/window_frontend.h"

namespace {

using namespace vantrel;

FrontEnd* open_window(const WindowOptions& options, std::string& why) {
    return make_window_front_end(options, why).release();
}

Speaker* open_speaker() {
    return open_sdl_speaker().release();
}

constexpr DeviceModule kModule{kDeviceModuleVersion, open_window, open_speaker};

} // namespace

extern "C" __attribute__((visibility("default"))) const vantrel::DeviceModule*
vantrel_device_module() {
    return &kModule;
}
