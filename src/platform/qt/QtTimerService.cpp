// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTimerService.h"

#include "EventRouting.h"
#include "platform/Components.h"

namespace nbx::qt {

// Gives each game Timer a QTimer of its own, made on its first accepted start and reused by
// address from then on. A tick calls Timer::Fire, through the application's guard once one is set.
// After Halt, a start only stops.
QtTimerService::~QtTimerService() = default;

void QtTimerService::StartCountdown(Timer& timer, int intervalMs) {
    if (halted_ || intervalMs <= 0) {
        StopCountdown(timer);
        return;
    }
    std::unique_ptr<QTimer>& countdown = countdowns_[&timer];
    if (!countdown) {
        countdown = std::make_unique<QTimer>();
        countdown->setTimerType(Qt::PreciseTimer);
        // The tick holds a reference to the timer and the entry is not erased here, so a Timer
        // must be stopped before it is destroyed.
        QObject::connect(countdown.get(), &QTimer::timeout, [this, &timer] {
            if (app_ != nullptr) {
                app_->Guard([&timer] { timer.Fire(); });
            } else {
                timer.Fire();
            }
        });
    }
    countdown->start(intervalMs);
}

void QtTimerService::StopCountdown(Timer& timer) {
    // A countdown stopped from inside its own tick must not be deleted there: keep it stopped.
    const auto it = countdowns_.find(&timer);
    if (it != countdowns_.end())
        it->second->stop();
}

void QtTimerService::Halt() {
    halted_ = true;
    for (auto& [timer, countdown] : countdowns_) countdown->stop();
}

}  // namespace nbx::qt
