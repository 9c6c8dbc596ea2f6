#pragma once

#include "records/RecordsForm.h"
#include "support/RecordsTest.h"

// The ranking and the score file on the engine, without the window.
class RecordsFixture : public RecordsTest<RecordsForm> {
  protected:
    // Builds the form, seeds it and loads the score file, as the window does when it is created.
    RecordsForm& CreateForm() {
        RecordsForm& form = RecordsTest::CreateForm();
        form.SeedRandom();
        form.mnLoadIni.Click();
        return form;
    }
};
