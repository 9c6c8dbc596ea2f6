// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "testing/FormRig.h"

// A test on a fresh rig with one form of type F.
template <class F>
class FormTest : public ::testing::Test, public FormRig<F> {
  protected:
    explicit FormTest(ExeFolder folder) : FormRig<F>(folder) {}

    // Fires exactly `n` ticks.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(this->clock_.FireNext());
    }
};
