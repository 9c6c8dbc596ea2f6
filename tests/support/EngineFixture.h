#pragma once

#include "game/GameForm.h"
#include "support/FormTest.h"

// The engine's part of the window alone, on the virtual clock: no layout, no score file.
class EngineFixture : public FormTest<GameForm> {
  protected:
    EngineFixture() : FormTest(ExeFolder::None) {}

    // Builds the engine and seeds it from the calendar, as the window does when it is created.
    GameForm& CreateForm() {
        GameForm& form = FormTest::CreateForm();
        form.SeedRandom();
        return form;
    }
};
