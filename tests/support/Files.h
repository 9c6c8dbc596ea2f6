// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a file; empty if it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// A file of tests/data.
std::string TestData(const char* name);
// The lines, each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);
// The names in a folder.
std::vector<std::string> FolderContents(const std::filesystem::path& folder);
// `relative` below `base`, its missing folders made; a path that ends in "/" is made as a folder
// and returned with that "/".
std::string MakePath(const std::filesystem::path& base, const std::string& relative);
// Every file and folder below `folder` (links not followed) with an owner other than `owner`.
std::vector<std::string> NotOwnedBy(const std::filesystem::path& folder, uid_t owner);
