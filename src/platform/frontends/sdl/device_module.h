#pragma once
// The window front end and the SDL2 speaker live in a module of their own (vantrel-devices.so,
// built beside the program), so that a terminal or headless run never loads SDL2 and the ~57
// libraries it pulls in. The program loads the module the first time a window or sound is
// wanted, and only from its own folder (found through /proc/self/exe) or the library folder the
// build installs it to: nothing in the environment or on the command line can name another. A
// module whose file or folders someone else could write is not loaded at all.
#include "platform/frontend.h"
#include "platform/frontends/sdl/window_frontend.h"
#include "platform/speaker.h"

#include <memory>
#include <string>

namespace vantrel {

// What the module hands the program. The objects it makes are deleted through their virtual
// destructors, which are the module's own code; the module stays loaded until the process ends.
struct DeviceModule {
    int version; // kDeviceModuleVersion of the module's build
    FrontEnd* (*open_window)(const WindowOptions& options, std::string& why);
    Speaker* (*open_speaker)();
};

constexpr int kDeviceModuleVersion = 1;
constexpr const char* kDeviceModuleEntry = "vantrel_device_module";

// The module, loaded on first use; null with the reason in `why` when it cannot be.
const DeviceModule* device_module(std::string& why);

// A window through the module; null with the reason (the module's or SDL's) in `why`.
std::unique_ptr<FrontEnd> open_module_window(const WindowOptions& options, std::string& why);

// A speaker that opens the module's speaker at its first tune; until then nothing is loaded.
// Without the module or an audio device the tunes keep their durations in silence.
std::unique_ptr<Speaker> make_deferred_speaker();

} // namespace vantrel
