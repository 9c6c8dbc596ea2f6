#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "nibblox-scratch-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // `relative` inside the folder, its parent folders created; with a trailing "/" when it
    // names a folder.
    std::string Make(const std::string& relative) const {
        const std::filesystem::path path = path_ / relative;
        std::filesystem::create_directories(relative.ends_with('/') ? path : path.parent_path());
        return path.string();
    }

  private:
    std::filesystem::path path_;
};

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* former = getenv(name))
            former_ = former;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (former_)
            setenv(name_, former_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> former_;
};
