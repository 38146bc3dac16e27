#include "platform/frontends/sdl/sdl_sound_client.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr std::size_t kCookieBytes = 256; // what the library reads from a cookie file
constexpr const char* kSystemServer = "unix:/var/run/pulse/native";

bool set(const char* value) {
    return value && *value;
}

std::string home_folder(const std::function<const char*(const char*)>& env) {
    if (const char* home = env("HOME"); set(home)) return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::string read_machine_id() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (std::getline(in, id) && !id.empty()) return id;
    }
    return {};
}

// A cookie that lives only in memory, reachable by a name under /proc/self/fd; the descriptor
// stays open for the life of the process, since the library reads it whenever it connects.
void hand_over_memory_cookie() {
    const int fd = memfd_create("vantrel-cookie", MFD_CLOEXEC);
    if (fd < 0) return;
    std::array<unsigned char, kCookieBytes> cookie{};
    const bool filled =
        getrandom(cookie.data(), cookie.size(), 0) == static_cast<ssize_t>(cookie.size());
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    if (!filled || write(fd, cookie.data(), cookie.size()) != static_cast<ssize_t>(cookie.size()) ||
        access(name.c_str(), R_OK) != 0) {
        close(fd);
        return;
    }
    setenv("PULSE_COOKIE", name.c_str(), 0);
}

} // namespace

SoundClientPlan plan_sound_client(const std::function<const char*(const char*)>& env,
                                  const std::function<bool(const std::string&)>& exists,
                                  const std::string& machine_id) {
    SoundClientPlan plan;
    const std::string home = home_folder(env);
    if (home.empty()) return plan;
    // The library's own folder: the old ~/.pulse when it exists, else under XDG_CONFIG_HOME.
    std::string config = home + "/.pulse";
    if (!exists(config)) {
        const char* xdg = env("XDG_CONFIG_HOME");
        config = (set(xdg) ? std::string(xdg) : home + "/.config") + "/pulse";
    }
    if (!set(env("PULSE_COOKIE")))
        plan.cookie_in_memory = !exists(config + "/cookie") && !exists(home + "/.pulse-cookie");
    if (!set(env("PULSE_SERVER")) && !set(env("PULSE_RUNTIME_PATH"))) {
        const char* runtime = env("XDG_RUNTIME_DIR");
        if (set(runtime))
            plan.system_server_only = !exists(std::string(runtime) + "/pulse");
        else if (!machine_id.empty())
            plan.system_server_only = !exists(config + "/" + machine_id + "-runtime");
    }
    return plan;
}

void keep_sound_client_from_writing() {
    const auto env = [](const char* name) -> const char* { return std::getenv(name); };
    // Through links: the library follows a dangling runtime link or cookie link and creates
    // what it points to, so such a link counts as missing.
    const auto exists = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    };
    const SoundClientPlan plan = plan_sound_client(env, exists, read_machine_id());
    if (plan.cookie_in_memory) hand_over_memory_cookie();
    if (plan.system_server_only) setenv("PULSE_SERVER", kSystemServer, 0);
}

} // namespace vantrel
