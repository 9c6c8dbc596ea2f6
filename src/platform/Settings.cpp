// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QSettings>

#include "DataFolders.h"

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

ConfigFile::ConfigFile(const std::string& path)
    : path_(path),
      settings_(std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat)) {}

ConfigFile::ConfigFile() : ConfigFile(ConfigFilePath()) {}

ConfigFile::~ConfigFile() = default;

std::optional<std::string> ConfigFile::Value(const std::string& key) const {
    const QVariant value = settings_->value(QString::fromStdString(key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void ConfigFile::SetValue(const std::string& key, const std::string& value) {
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    // Written now rather than when the run ends, so that a run that never ends well keeps it.
    settings_->sync();
}

std::string ConfigFilePath() {
    const std::string name = kApplicationName;
    return XdgFolder("XDG_CONFIG_HOME", ".config") + "/" + name + "/" + name + ".conf";
}

}  // namespace nbx
