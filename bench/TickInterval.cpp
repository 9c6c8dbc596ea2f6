// SPDX-License-Identifier: GPL-3.0-or-later
// How close the game timer's real ticks come to their interval: 100 ticks at 240 ms (the game's
// fastest) through the game's timer service, and the same through a default (coarse) QTimer.
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/Components.h"
#include "platform/qt/QtTimerService.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTicks = 100;
constexpr int kIntervalMs = 240;

void Report(const char* what, const std::vector<Clock::time_point>& at) {
    std::vector<double> errors;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(at[i] - at[i - 1]).count();
        errors.push_back(ms - kIntervalMs);
    }
    std::vector<double> magnitudes(errors.size());
    std::transform(errors.begin(), errors.end(), magnitudes.begin(),
                   [](double e) { return e < 0 ? -e : e; });
    std::sort(magnitudes.begin(), magnitudes.end());
    const auto [low, high] = std::minmax_element(errors.begin(), errors.end());
    const double total = std::chrono::duration<double, std::milli>(at.back() - at.front()).count();
    std::printf(
        "%-32s median |error| %6.3f ms   worst %+7.3f / %+7.3f ms   %d ticks took %.1f ms "
        "(ideal %d)\n",
        what, magnitudes[magnitudes.size() / 2], *low, *high, kTicks, total, kTicks * kIntervalMs);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::vector<Clock::time_point> at;

    // The game's timer service: Timer1 as the game drives it.
    nbx::qt::QtTimerService service;
    nbx::Timer timer("Timer1", service);
    timer.OnTimer = [&](nbx::Component&) {
        at.push_back(Clock::now());
        if (static_cast<int>(at.size()) > kTicks) {
            timer.SetEnabled(false);
            app.quit();
        }
    };
    at.push_back(Clock::now());
    timer.SetInterval(kIntervalMs);
    timer.SetEnabled(true);
    QCoreApplication::exec();
    Report("game timer (precise)", at);

    // Qt's default timer type, for comparison.
    at.clear();
    QTimer coarse;
    coarse.setTimerType(Qt::CoarseTimer);
    QObject::connect(&coarse, &QTimer::timeout, [&] {
        at.push_back(Clock::now());
        if (static_cast<int>(at.size()) > kTicks) {
            coarse.stop();
            app.quit();
        }
    });
    at.push_back(Clock::now());
    coarse.start(kIntervalMs);
    QCoreApplication::exec();
    Report("default QTimer (coarse)", at);
    return 0;
}
