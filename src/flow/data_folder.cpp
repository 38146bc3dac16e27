#include "flow/data_folder.h"

#include "flow/catalogue.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace vantrel {

std::vector<std::string> data_folder_candidates() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) out.push_back((exe.parent_path().parent_path() / "share/vantrel/data").string());
    out.emplace_back(VANTREL_SOURCE_DATA);
    out.emplace_back(VANTREL_INSTALL_DATA);
    return out;
}

std::string data_folder_problem(const std::string& dir) {
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0) return "data folder " + dir + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "data folder " + dir + ": " + std::strerror(ENOTDIR);
    // Any entry of a case's name counts: whether it can be read is the error trap's business.
    for (std::string_view name : all_case_files())
        if (lstat((dir + "/" + std::string(name)).c_str(), &st) == 0) return {};
    return "data folder " + dir + " holds no case files (EASY.A to DIFF.O)";
}

} // namespace vantrel
