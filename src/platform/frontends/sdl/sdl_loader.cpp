#include "platform/frontends/sdl/device_module.h"

#include "platform/frontends/sdl/sdl_sound_client.h"
#include "platform/shown_text.h"

#include <dlfcn.h>
#include <filesystem>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleFile = "vantrel-devices.so";

struct Loaded {
    const DeviceModule* module = nullptr;
    std::string why;
    bool refused = false; // a module was found but not trusted
};

// A group of the user's own: the private group many systems give each user, named as the user
// and with no other members. Its write permission lets no one else in.
bool own_group(gid_t gid) {
    const passwd* me = getpwuid(geteuid());
    const group* g = getgrgid(gid);
    return me != nullptr && g != nullptr && gid == me->pw_gid &&
           std::string_view(g->gr_name) == me->pw_name &&
           (g->gr_mem == nullptr || g->gr_mem[0] == nullptr);
}

bool others_may_write(const struct stat& st) {
    return (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !own_group(st.st_gid));
}

// Why the code in `file` may not be run, or nothing: the file and every folder above it must
// belong to this user or root; no one else may write the file or its own folder, and a folder
// higher up only when its sticky bit keeps them from renaming what is inside (as /tmp does).
// Otherwise anyone who can write there could put their own code in the module's place.
std::string distrust(const fs::path& file) {
    const uid_t me = geteuid();
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return file.string() + " cannot be looked at";
    if (!S_ISREG(st.st_mode)) return file.string() + " is not a file";
    if (st.st_uid != me && st.st_uid != 0) return file.string() + " belongs to another user";
    if (others_may_write(st)) return file.string() + " can be written by other users";
    bool own_folder = true;
    for (fs::path dir = file.parent_path();; dir = dir.parent_path(), own_folder = false) {
        if (stat(dir.c_str(), &st) != 0) return dir.string() + " cannot be looked at";
        if (st.st_uid != me && st.st_uid != 0)
            return "its folder " + dir.string() + " belongs to another user";
        if (others_may_write(st) && (own_folder || (st.st_mode & S_ISVTX) == 0))
            return "its folder " + dir.string() + " can be written by other users";
        if (dir == dir.parent_path()) return "";
    }
}

Loaded load() {
    Loaded l;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        l.why = "cannot find the program's own folder: " + ec.message();
        return l;
    }
    // Before SDL2 is loaded, so that its audio finds the settings from the start.
    keep_sound_client_from_writing();
    // The program's own folder (a build), then the library folder it was built to be installed
    // with; never a folder named relative to the program, which someone else may have made.
    const fs::path dir = exe.parent_path();
    for (const fs::path& file : {dir / kModuleFile, fs::path(VANTREL_INSTALL_LIB) / kModuleFile}) {
        if (!fs::exists(file, ec)) continue;
        const fs::path real = fs::canonical(file, ec);
        if (ec) continue;
        if (std::string why = distrust(real); !why.empty()) {
            if (!l.refused) l.why = "the window and sound module is not loaded: " + why;
            l.refused = true;
            continue;
        }
        // An absolute path: the loader searches nowhere else.
        void* handle = dlopen(real.c_str(), RTLD_NOW | RTLD_LOCAL);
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
        l.refused = false;
        l.why.clear();
        return l;
    }
    if (!l.refused)
        l.why = "no window and sound module (" + std::string(kModuleFile) + ") beside " +
                exe.string() + " or in " + VANTREL_INSTALL_LIB;
    return l;
}

bool module_refused();

class DeferredSpeaker : public Speaker {
  public:
    // A module that was there but not trusted is said once, after the terminal is given back.
    ~DeferredSpeaker() override {
        if (!refusal_.empty()) std::cerr << "vantrel: played without sound: " << refusal_ << "\n";
    }
    void play(const std::vector<Note>& notes) override {
        if (!tried_) {
            tried_ = true;
            std::string why;
            if (const DeviceModule* m = device_module(why))
                real_.reset(m->open_speaker());
            else if (module_refused())
                refusal_ = shown_text(why);
        }
        if (real_)
            real_->play(notes);
        else
            play_silently(notes);
    }

  private:
    bool tried_ = false;
    std::unique_ptr<Speaker> real_;
    std::string refusal_;
};

const Loaded& loaded() {
    static const Loaded once = load();
    return once;
}

bool module_refused() {
    return loaded().refused;
}

} // namespace

const DeviceModule* device_module(std::string& why) {
    why = loaded().why;
    return loaded().module;
}

std::unique_ptr<FrontEnd> open_module_window(const WindowOptions& options, std::string& why) {
    const DeviceModule* m = device_module(why);
    std::unique_ptr<FrontEnd> window;
    if (m) window.reset(m->open_window(options, why));
    // The window system's words may hold the environment's text (a driver's name).
    why = shown_text(why);
    return window;
}

std::unique_ptr<Speaker> make_deferred_speaker() {
    return std::make_unique<DeferredSpeaker>();
}

} // namespace vantrel
