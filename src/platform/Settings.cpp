// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "DataFolders.h"
#include "FileAccess.h"
#include "FileLock.h"

namespace nbx {

std::optional<std::string> MemorySettings::Value(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void MemorySettings::SetValue(const std::string& key, const std::string& value) {
    values_[key] = value;
}

namespace {

// Far more than the options, window places and kept messages ever take.
constexpr std::size_t kConfigFileMaxBytes = 1024 * 1024;
// Another copy writes the file in a moment; a lock held longer is left to the next change.
constexpr std::chrono::milliseconds kConfigLockPatience{500};

}  // namespace

// Qt's INI reader and writer work on a copy in a private folder, so that Qt itself never opens,
// locks or replaces the player's file: the file is read and written here, by the rules above.
struct ConfigFile::State {
    QTemporaryDir scratch;
    QString scratchFile = scratch.filePath(QStringLiteral("copy.conf"));
    std::unique_ptr<QSettings> settings;
    // Chosen in this run and not yet in the file.
    QMap<QString, QVariant> pending;
    std::string notKept;
    bool told = false;
    // How a value set is taken: kept at once, only noted while a change is looked at, or held
    // until the change is written.
    enum class Mode { Write, Look, Hold };
    Mode mode = Mode::Write;
    // Whether a value was set since the mode was chosen.
    bool changed = false;

    // Takes `bytes` as the file's content, with the values still pending over it.
    void Load(const std::string& bytes) {
        settings.reset();
        if (!scratch.isValid())
            return;
        QFile copy(scratchFile);
        if (copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
            copy.write(bytes.data(), static_cast<qint64>(bytes.size()));
        copy.close();
        settings = std::make_unique<QSettings>(scratchFile, QSettings::IniFormat);
        for (auto it = pending.cbegin(); it != pending.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }

    QVariant Get(const std::string& key) const {
        const QString name = QString::fromStdString(key);
        if (settings == nullptr)
            return pending.value(name);
        return settings->value(name);
    }

    // Holds for the run at once; the file follows.
    void Set(const std::string& key, const QVariant& value) {
        const QString name = QString::fromStdString(key);
        pending.insert(name, value);
        if (settings != nullptr)
            settings->setValue(name, value);
    }

    // Makes the file's folder, takes its lock in `lock` and reads the file as another copy may
    // have left it: empty when all went well, else why the file cannot be kept.
    std::string Reread(const std::string& path, std::optional<FileLock>& lock) {
        if (!scratch.isValid())
            return "No private temporary folder can be made";
        try {
            MakeFolder(FolderOf(path));
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Brief, so that a lock another program leaves held never stops the game.
        lock.emplace(path + ".lock", kConfigLockPatience);
        if (lock->Opened() && !lock->Held())
            return "Another program holds \"" + path + ".lock\"";
        // What another copy wrote meanwhile stays; ours goes over it.
        const FileRead now = ReadRegularFile(path, kConfigFileMaxBytes);
        if (now.status == ReadStatus::Unreadable)
            return "\"" + path + "\" cannot be read (" + now.reason + "), so it is not replaced";
        Load(now.bytes);
        return {};
    }
};

ConfigFile::ConfigFile(const std::string& path) : path_(path), state_(std::make_unique<State>()) {
    FileRead read = ReadRegularFile(path_, kConfigFileMaxBytes);
    state_->Load(read.bytes);
    if (read.status == ReadStatus::Unreadable)
        state_->notKept = "\"" + path_ + "\" cannot be read: " + read.reason;
}

ConfigFile::ConfigFile() : ConfigFile(ConfigFilePath()) {}

ConfigFile::~ConfigFile() = default;

const std::string& ConfigFile::NotKept() const {
    return state_->notKept;
}

std::optional<std::string> ConfigFile::Value(const std::string& key) const {
    const QVariant value = state_->Get(key);
    return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

void ConfigFile::SetValue(const std::string& key, const std::string& value) {
    Put(key, QString::fromStdString(value));
}

std::optional<std::string> ConfigFile::Bytes(const std::string& key) const {
    const QVariant value = state_->Get(key);
    return value.isValid() ? std::optional(value.toByteArray().toStdString()) : std::nullopt;
}

void ConfigFile::SetBytes(const std::string& key, const std::string& bytes) {
    Put(key, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void ConfigFile::Put(const std::string& key, const QVariant& value) {
    State& state = *state_;
    state.changed = true;
    if (state.mode == State::Mode::Look)
        return;
    if (state.mode == State::Mode::Hold)
        return state.Set(key, value);
    // Written now rather than when the run ends, so that a run that never ends well keeps it.
    Keep([&] { state.Set(key, value); });
}

void ConfigFile::Update(const std::function<void()>& change) {
    State& state = *state_;
    const auto run = [&](State::Mode mode) {
        state.mode = mode;
        state.changed = false;
        change();
        state.mode = State::Mode::Write;
        return state.changed;
    };
    // A look first, at the file as it is now and without its lock: a change that sets nothing
    // there (no message waiting) makes no folder and no lock file.
    if (const FileRead now = ReadRegularFile(path_, kConfigFileMaxBytes);
        now.status != ReadStatus::Unreadable)
        state.Load(now.bytes);
    if (run(State::Mode::Look))
        Keep([&] { run(State::Mode::Hold); });
}

void ConfigFile::Refuse(std::string reason) {
    state_->notKept = std::move(reason);
    // Told once a run; the values still hold until the game ends.
    if (!state_->told) {
        state_->told = true;
        std::fprintf(stderr, "Nibblox: the options of this run cannot be kept. %s\n",
                     state_->notKept.c_str());
    }
}

void ConfigFile::Keep(const std::function<void()>& change) {
    State& state = *state_;
    std::optional<FileLock> lock;
    const std::string refused = state.Reread(path_, lock);
    // What `change` sets holds for the run even where the file cannot take it.
    change();
    if (!refused.empty())
        return Refuse(refused);
    state.settings->sync();
    // A format error only says that lines Qt could not read were dropped: the rest is written.
    QFile copy(state.scratchFile);
    if (state.settings->status() == QSettings::AccessError || !copy.open(QIODevice::ReadOnly))
        return Refuse("The options cannot be written to a private temporary folder");
    const QByteArray bytes = copy.readAll();
    try {
        WriteFileAtomically(path_, std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::runtime_error& e) {
        return Refuse(e.what());
    }
    state.pending.clear();
    state.notKept.clear();
}

std::string ConfigFilePath() {
    return PlayerFolder("XDG_CONFIG_HOME", ".config") + kApplicationName + ".conf";
}

}  // namespace nbx
