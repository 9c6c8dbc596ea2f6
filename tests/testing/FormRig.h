// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/VirtualClock.h"
#include "testing/ScriptedDialogs.h"

// Where a rig's application says its executable lies, and so where its score file goes.
enum class ExeFolder {
    None,     // a path below /dev/null: nothing can be read or written there
    Private,  // a fresh temporary folder, removed with everything in it when the rig goes
};

// A temporary folder of this process's own; removed with its contents on destruction.
class PrivateFolder {
  public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A headless application on a virtual clock with scripted dialogs and a recording help viewer,
// and one form of type F (the engine, the records or the whole window) built on it.
template <class F>
class FormRig {
  public:
    explicit FormRig(ExeFolder folder) {
        if (folder == ExeFolder::Private) {
            folder_ = std::make_unique<PrivateFolder>();
            dir_ = folder_->Path();
        }
        app_ = std::make_unique<nbx::Application>(
            nbx::ApplicationServices{dialogs_, help_, clock_, clock_, (dir_ / "nibblox").string()});
        app_->Title = "Nibblox";
    }
    ~FormRig() { form_.reset(); }

    // Builds the form (again); call again after changing the folder's files.
    F& CreateForm() {
        form_.reset();
        form_ = std::make_unique<F>(*app_);
        return *form_;
    }
    // Destroys the form.
    void DestroyForm() { form_.reset(); }
    F& Form() { return *form_; }

    // Runs ticks until the game ends or `maxTicks` ticks have run; returns the ticks run.
    int RunUntilGameOver(int maxTicks = 100000) {
        int ticks = 0;
        while (ticks < maxTicks && form_->GameRunning() && clock_.FireNext()) ++ticks;
        return ticks;
    }

    std::unique_ptr<PrivateFolder> folder_;
    std::filesystem::path dir_{"/dev/null"};
    nbx::VirtualClock clock_{1'700'000'000};
    nbx::ScriptedDialogs dialogs_;
    nbx::RecordingHelpViewer help_;
    std::unique_ptr<nbx::Application> app_;
    std::unique_ptr<F> form_;
};
