// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace nbx {

// What the player chose, kept from one run to the next: text values under keys such as
// "Options/NoColor". Nothing here ever goes into the score file.
class Settings {
  public:
    virtual ~Settings() = default;
    // The value kept under `key`; none when nothing is.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
};

// Settings that last as long as the object: a bare application's, and tests'.
class MemorySettings : public Settings {
  public:
    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;

  private:
    std::map<std::string, std::string> values_;
};

// The player's configuration file: ConfigFilePath() unless told otherwise, in Qt's INI format,
// written at each change. Its folder is made on the first write. A file that cannot be read
// reads as empty; one that cannot be written keeps the values for the run only.
class ConfigFile : public Settings {
  public:
    explicit ConfigFile(const std::string& path);
    ConfigFile();
    ~ConfigFile() override;

    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::unique_ptr<QSettings> settings_;
};

// Where the configuration lives: nibblox/nibblox.conf in the user's configuration folder
// (XDG_CONFIG_HOME, normally ~/.config).
std::string ConfigFilePath();

}  // namespace nbx
