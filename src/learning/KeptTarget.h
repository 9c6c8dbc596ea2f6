// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Summary.h"
#include "platform/Settings.h"

namespace learning {

// The range the player may set the target in.
constexpr int kTargetMsMin = 100;
constexpr int kTargetMsMax = 5000;
constexpr int kTargetPercentMin = 50;
constexpr int kTargetPercentMax = 100;

// The mastery target kept in the options: the median in milliseconds and the accuracy in whole
// percent. A part that is missing, unreadable or out of range reads as the default's.
MasteryTarget ReadMasteryTarget(const nbx::Settings& settings);
void KeepMasteryTarget(nbx::Settings& settings, const MasteryTarget& target);

}  // namespace learning
