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
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void ConfigFile::SetValue(const std::string& key, const std::string& value) {
    state_->Set(key, QString::fromStdString(value));
    // Written now rather than when the run ends, so that a run that never ends well keeps it.
    Keep();
}

std::optional<std::string> ConfigFile::Bytes(const std::string& key) const {
    const QVariant value = state_->Get(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toByteArray().toStdString();
}

void ConfigFile::SetBytes(const std::string& key, const std::string& bytes) {
    state_->Set(key, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Keep();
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

void ConfigFile::Keep() {
    State& state = *state_;
    if (!state.scratch.isValid())
        return Refuse("No private temporary folder can be made");
    try {
        MakeFolder(FolderOf(path_));
    } catch (const std::runtime_error& e) {
        return Refuse(e.what());
    }
    // Brief, so that a lock another program leaves held never stops the game.
    const FileLock lock(path_ + ".lock", kConfigLockPatience);
    if (lock.Opened() && !lock.Held())
        return Refuse("Another program holds \"" + path_ + ".lock\"");
    // What another copy wrote meanwhile stays; ours goes over it.
    const FileRead now = ReadRegularFile(path_, kConfigFileMaxBytes);
    if (now.status == ReadStatus::Unreadable)
        return Refuse("\"" + path_ + "\" cannot be read (" + now.reason +
                      "), so it is not replaced");
    state.Load(now.bytes);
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
