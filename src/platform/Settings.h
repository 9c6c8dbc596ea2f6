// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QVariant;

namespace nbx {

// What the player chose, kept from one run to the next: text values under keys such as
// "Options/NoColor". Nothing here ever goes into the score file.
class Settings {
  public:
    virtual ~Settings() = default;
    // The value kept under `key`; none when nothing is.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    // Runs `change`, which reads and sets values here, as one step: on the values as they are
    // kept by then, with no other copy of the program changing them meanwhile. It may run more
    // than once, so it does nothing else.
    virtual void Update(const std::function<void()>& change) { change(); }
};

// Settings that last as long as the object: a bare application's, and tests'.
class MemorySettings : public Settings {
  public:
    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;

  private:
    std::map<std::string, std::string> values_;
};

// The player's configuration file: ConfigFilePath() unless told otherwise, in Qt's INI format.
// It is held to the rules of every file the game keeps (FileAccess): only a regular file of
// bounded size is read, never waiting on it; each change is written at once, in one step, under
// a lock waited on only briefly, added to what the file holds by then; as root, no planted link
// is followed and what is made in the player's folders is the player's. A file that cannot be
// read reads as empty and is not replaced; a value that cannot be kept still holds for the run,
// and is kept with the next change that can be.
class ConfigFile : public Settings {
  public:
    explicit ConfigFile(const std::string& path);
    ConfigFile();
    ~ConfigFile() override;
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;
    // The file is read again and `change` runs on what it holds, all under the file's lock, and
    // what it set is written once. A change that sets nothing there writes and makes nothing.
    void Update(const std::function<void()>& change) override;
    // Bytes kept under `key` (a window's place), as Qt's settings keep a byte array.
    std::optional<std::string> Bytes(const std::string& key) const;
    void SetBytes(const std::string& key, const std::string& bytes);
    const std::string& Path() const { return path_; }
    // Why the values of this run are not all in the file; empty when they are.
    const std::string& NotKept() const;

  private:
    struct State;
    void Put(const std::string& key, const QVariant& value);
    void Keep(const std::function<void()>& change);
    void Refuse(std::string reason);

    std::string path_;
    std::unique_ptr<State> state_;
};

// Where the configuration lives: nibblox/nibblox.conf in the user's configuration folder
// (XDG_CONFIG_HOME, normally ~/.config), or in ~/.config when XDG_CONFIG_HOME names a place that
// cannot hold files.
std::string ConfigFilePath();

}  // namespace nbx
