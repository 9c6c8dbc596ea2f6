#pragma once

#include <string>
#include <string_view>

namespace nbx {

// All bytes of the file at `path`. Throws std::runtime_error naming the file and the reason when
// it is missing, is a folder, or cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Replaces the file at `path` by `bytes` in one step: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file. Throws std::runtime_error
// naming the file and the reason when any step fails; the former file is then left as it was and
// no temporary file remains.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace nbx
