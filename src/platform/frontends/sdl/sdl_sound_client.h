#pragma once
// The sound server's client library (libpulse, which SDL2 uses for audio) creates files as it
// connects, even when no server is running: ~/.config/pulse, a "<machine-id>-runtime" link in
// it and a /tmp/pulse-* folder when there is no per-user runtime folder, and
// ~/.config/pulse/cookie when it finds no cookie. The program writes no file the user did not
// ask for, so before SDL2 opens audio it steers the library through the environment of this
// process only, and only where the library would otherwise create something: a variable the
// user set is never changed, and an existing cookie or runtime folder is used as before.
#include <functional>
#include <string>

namespace vantrel {

struct SoundClientPlan {
    // No cookie file exists: hand the library a cookie in memory (PULSE_COOKIE), which it reads
    // instead of creating one. Local servers check the user by the socket, not by the cookie.
    bool cookie_in_memory = false;
    // No per-user runtime folder exists, so no per-user server can be listening: connect only to
    // the system-wide socket (PULSE_SERVER), the one place left where a server may be.
    bool system_server_only = false;
};

// What to set, from the environment (`env` returns null for an unset variable), the file system
// (`exists`: the path leads to something, through links) and the machine id (empty when unknown).
SoundClientPlan plan_sound_client(const std::function<const char*(const char*)>& env,
                                  const std::function<bool(const std::string&)>& exists,
                                  const std::string& machine_id);

// Applies the plan for this process (setenv). Called once, before audio is opened.
void keep_sound_client_from_writing();

} // namespace vantrel
