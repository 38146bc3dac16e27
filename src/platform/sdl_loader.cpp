#include "platform/device_module.h"

#include "platform/sdl_sound_client.h"

#include <dlfcn.h>
#include <filesystem>

namespace vantrel {

namespace {

constexpr const char* kModuleFile = "vantrel-devices.so";

struct Loaded {
    const DeviceModule* module = nullptr;
    std::string why;
};

Loaded load() {
    namespace fs = std::filesystem;
    Loaded l;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        l.why = "cannot find the program's own folder: " + ec.message();
        return l;
    }
    // Before SDL2 is loaded, so that its audio finds the settings from the start.
    keep_sound_client_from_writing();
    const fs::path dir = exe.parent_path();
    for (const fs::path& file :
         {dir / kModuleFile, dir.parent_path() / "lib/vantrel" / kModuleFile}) {
        if (!fs::exists(file, ec)) continue;
        // An absolute path: the loader searches nowhere else.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* e = dlerror();
            l.why = e ? e : "cannot load " + file.string();
            return l;
        }
        using Entry = const DeviceModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, kDeviceModuleEntry));
        const DeviceModule* m = entry ? entry() : nullptr;
        if (!m || m->version != kDeviceModuleVersion) {
            l.why = file.string() + " is not this program's window and sound module";
            return l; // the handle stays open: unloading code of unknown make is not safer
        }
        l.module = m;
        return l;
    }
    l.why = "no window and sound module (" + std::string(kModuleFile) + ") beside " + exe.string();
    return l;
}

class DeferredSpeaker : public Speaker {
  public:
    void play(const std::vector<Note>& notes) override {
        if (!tried_) {
            tried_ = true;
            std::string why;
            if (const DeviceModule* m = device_module(why)) real_.reset(m->open_speaker());
        }
        if (real_)
            real_->play(notes);
        else
            play_silently(notes);
    }

  private:
    bool tried_ = false;
    std::unique_ptr<Speaker> real_;
};

} // namespace

const DeviceModule* device_module(std::string& why) {
    static const Loaded loaded = load();
    why = loaded.why;
    return loaded.module;
}

std::unique_ptr<FrontEnd> open_module_window(const WindowOptions& options, std::string& why) {
    const DeviceModule* m = device_module(why);
    if (!m) return nullptr;
    return std::unique_ptr<FrontEnd>(m->open_window(options, why));
}

std::unique_ptr<Speaker> make_deferred_speaker() {
    return std::make_unique<DeferredSpeaker>();
}

} // namespace vantrel
