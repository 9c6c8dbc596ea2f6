// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/RecordsTest.h"
#include "ui/NibbloxUnit.h"

// A fresh headless window per test: virtual clock, scripted dialogs, and an executable path in a
// private temporary folder so the score file never touches a real player's file. Building the
// window runs FormCreate, destroying it FormDestroy.
class FormFixture : public RecordsTest<TNibbloxForm> {};
