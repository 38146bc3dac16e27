// When the sound client library is steered away from creating files, and when it is left alone.
#include "platform/frontends/sdl/sdl_sound_client.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vantrel;

TEST(SoundClient, SteeredOnlyWhereTheLibraryWouldCreateSomething) {
    using Env = std::map<std::string, std::string>;
    using Files = std::set<std::string>;
    struct Case {
        const char* what;
        Env env;
        Files files;
        bool cookie_in_memory, system_server_only;
    };
    const Env home{{"HOME", "/h"}};
    const Env desktop{{"HOME", "/h"}, {"XDG_RUNTIME_DIR", "/run/user/1"}};
    const Case cases[] = {
        {"empty home, no runtime folder", home, {}, true, true},
        {"a cookie and a runtime link",
         home,
         {"/h/.config/pulse/cookie", "/h/.config/pulse/ID-runtime"},
         false,
         false},
        {"the old cookie file",
         home,
         {"/h/.pulse-cookie", "/h/.config/pulse/ID-runtime"},
         false,
         false},
        {"the old folder takes the place of .config/pulse",
         home,
         {"/h/.pulse", "/h/.pulse/cookie", "/h/.pulse/ID-runtime", "/h/.config/pulse/cookie"},
         false,
         false},
        {"a cookie in the old folder is not looked for in .config",
         home,
         {"/h/.pulse", "/h/.config/pulse/cookie"},
         true,
         true},
        {"desktop with a running server", desktop, {"/run/user/1/pulse"}, true, false},
        {"desktop without a server folder", desktop, {"/h/.config/pulse/cookie"}, false, true},
        {"XDG_CONFIG_HOME moves the folder",
         Env{{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/c"}},
         {"/c/pulse/cookie", "/c/pulse/ID-runtime"},
         false,
         false},
        {"the user's own cookie",
         Env{{"HOME", "/h"}, {"PULSE_COOKIE", "/k"}},
         {"/h/.config/pulse/ID-runtime"},
         false,
         false},
        {"the user's own server",
         Env{{"HOME", "/h"}, {"PULSE_SERVER", "tcp:host"}},
         {},
         true,
         false},
        {"the user's own runtime path",
         Env{{"HOME", "/h"}, {"PULSE_RUNTIME_PATH", "/r"}},
         {},
         true,
         false},
    };
    for (const Case& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const auto exists = [&](const std::string& path) { return c.files.count(path) > 0; };
        const SoundClientPlan plan = plan_sound_client(env, exists, "ID");
        EXPECT_EQ(plan.cookie_in_memory, c.cookie_in_memory) << c.what;
        EXPECT_EQ(plan.system_server_only, c.system_server_only) << c.what;
    }
}

TEST(SoundClient, AnUnknownMachineIdLeavesTheRuntimeLinkAlone) {
    const auto env = [](const char* name) -> const char* {
        return std::string(name) == "HOME" ? "/h" : nullptr;
    };
    const auto nothing = [](const std::string&) { return false; };
    EXPECT_FALSE(plan_sound_client(env, nothing, "").system_server_only);
}
