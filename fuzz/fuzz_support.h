#pragma once
// What every fuzz target shares: a fresh run per input, keys made from fuzz bytes, the program's
// normal ways out taken as normal, and the page checked after every input.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

using namespace vantrel;

// Each fuzz byte is one key with that code; 0xFE types the next key ahead ({NOW}). "{" is the
// script's own escape character and is doubled.
inline std::string key_script(const std::uint8_t* data, std::size_t size) {
    std::string script;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (data[i] == 0xFE)
            script += "{NOW}";
        else if (c == '{')
            script += "{{";
        else
            script += c;
    }
    return script;
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "page check failed: %s\n", what);
    std::abort();
}

// The cursor stays on the page, every text cell holds a printable character or nothing, and
// nothing lies beyond the columns of the current mode.
inline void check_page() {
    const Page& p = page();
    if (p.mode != 1 && p.mode != 2) fail("mode");
    if (p.columns != (p.mode == 1 ? 40 : 80) || p.width != p.columns * kCell) fail("width");
    if (p.row < 1 || p.row > kRows || p.column < 1 || p.column > p.columns + 1) fail("cursor");
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column) {
            const char c = p.text[static_cast<std::size_t>((row - 1) * kMaxColumns + column - 1)];
            if (c == 0) continue;
            if (c < 32 || c > 126) fail("unprintable cell");
            if (column > p.columns) fail("text beyond the columns of the mode");
        }
}

// A fresh run: records, platform, data directory and a fixed seed.
inline void fresh_run(const std::string& data_dir) {
    reset_shared_state();
    reset_platform();
    set_data_dir(data_dir);
    set_run_seed(true, 1);
}

// Runs `body` with the keys; the jumps, errors and exits are the program's normal ways out.
// Returns true when the body returned on its own.
template <class Body> bool run_with_keys(const std::string& script, Body body) {
    HeadlessFrontEnd fe(script);
    set_front_end(&fe);
    bool returned = false;
    try {
        body();
        returned = true;
    } catch (const Jump&) {
    } catch (const RunError&) {
    } catch (const RunExit&) {
    }
    if (file_is_open()) close_file();
    check_page();
    set_front_end(nullptr);
    return returned;
}

// A private data directory for the process, under TMPDIR (fuzz/build.sh points that at a folder
// of its own and removes it, whatever way the fuzzer ends); removed at a normal exit as well.
inline std::string& scratch_dir_name() {
    static std::string name;
    return name;
}

inline void remove_scratch_dir() {
    std::error_code ec;
    if (!scratch_dir_name().empty()) std::filesystem::remove_all(scratch_dir_name(), ec);
}

inline const std::string& scratch_dir() {
    static const bool made = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string name = (base / "vantrel-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        scratch_dir_name() = name;
        std::atexit(remove_scratch_dir);
        return true;
    }();
    (void)made;
    return scratch_dir_name();
}

inline void write_scratch_file(const char* name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(scratch_dir() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
