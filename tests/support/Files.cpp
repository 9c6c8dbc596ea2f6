// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

// A file that cannot be opened puts nothing into the stream, so the result is an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestData(const char* name) {
    return ReadBytes(std::filesystem::path(NIBBLOX_TEST_DATA_DIR) / name);
}

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

// Lists one level only, in the order the file system gives, so callers that compare names should
// sort them first.
std::vector<std::string> FolderContents(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string MakePath(const std::filesystem::path& base, const std::string& relative) {
    const std::filesystem::path path = base / relative;
    // For "a/b/" both a and b are made; for "a/b.ini" only a is made, and the file itself is left
    // to the caller.
    std::filesystem::create_directories(relative.ends_with('/') ? path : path.parent_path());
    return path.string();
}

std::vector<std::string> NotOwnedBy(const std::filesystem::path& folder, uid_t owner) {
    std::vector<std::string> others;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(folder)) {
        struct stat info = {};
        // lstat looks at a link itself and not at its target. Entries that cannot be examined are
        // left out of the result, and the top folder itself is not checked.
        if (lstat(entry.path().c_str(), &info) == 0 && info.st_uid != owner)
            others.push_back(entry.path().string());
    }
    return others;
}
