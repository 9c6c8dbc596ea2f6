#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "ui/NibbloxUnit.h"

// A fresh headless window per test: virtual clock, scripted dialogs, and an executable path in a
// private temporary folder so the score file never touches a real player's file.
class FormFixture : public ::testing::Test {
  protected:
    FormFixture();
    ~FormFixture() override;

    // Builds the window (runs FormCreate); call again after changing the folder's files.
    TNibbloxForm& CreateForm();
    // Destroys the window (runs FormDestroy).
    void DestroyForm() { form_.reset(); }
    TNibbloxForm& Form() { return *form_; }

    // Runs ticks until the game ends or `maxTicks` ticks have run; returns the ticks run.
    int RunUntilGameOver(int maxTicks = 100000);
    // Fires exactly `n` ticks.
    void Ticks(int n);

    std::filesystem::path ScoreFilePath() const { return dir_ / "Nibblox.ini"; }

    std::filesystem::path dir_;
    nbx::VirtualClock clock_{1'700'000'000};
    nbx::ScriptedDialogs dialogs_;
    nbx::RecordingHelpViewer help_;
    std::unique_ptr<nbx::Application> app_;
    std::unique_ptr<TNibbloxForm> form_;
};
