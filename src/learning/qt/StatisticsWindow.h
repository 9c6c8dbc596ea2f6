// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "DayBars.h"
#include "ProgressChart.h"
#include "ReadingChart.h"
#include "ValueGrid.h"
#include "learning/Session.h"
#include "learning/Store.h"

namespace learning::qt {

// What the player is learning: recent reading time, accuracy and mastery per value on the
// keypad's grid with each value's trend, the value to practise next, the confusions with enough
// evidence, games per day with the streak and today's figures, the latest games' scores, reading
// time per day and the totals, with export and reset. It reads the store
// each time it is refreshed and says so when the store fails. Its content scrolls rather than
// leave a small screen. Every text the player reads about the statistics is
// worded here, in the player's language.
class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // `backlog` tells which finished games wait to be written, and why.
    explicit StatisticsWindow(Store& store, std::function<WriteBacklog()> backlog = {},
                              QWidget* parent = nullptr);

    // Reads the store again and shows what it holds, or what went wrong.
    void Refresh();

    // "1101 read as B: 28% of 130".
    static QString Describe(const Confusion& confusion);
    // "Next: 1101, 1202 ms, 28% read as B"; empty without a value to practise.
    static QString DescribeNext(const Summary& summary);
    // Where the player stands: how many values are mastered and which are left (or that all
    // are), those due for review today, and the values practice brings most now; one line each.
    static QString DescribeStanding(const Summary& summary, const MasteryTarget& target);
    // What failed in the store, and why; empty when nothing did.
    static QString Describe(const StoreError& error);
    // How many finished games are not saved yet, and why; empty when none waits.
    static QString Describe(const WriteBacklog& backlog);
    // The streak, then today's games, answers, accuracy, play time and reading time against the
    // previous day played; one line each.
    static QString Describe(const Days& days);

    ValueGrid* Grid() const { return grid_; }
    ProgressChart* Chart() const { return chart_; }
    ReadingChart* Reading() const { return reading_; }
    DayBars* GamesPerDay() const { return dayBars_; }
    QLabel* TodayLabel() const { return today_; }
    QLabel* NextLabel() const { return next_; }
    QLabel* StandingLabel() const { return standing_; }
    QLabel* NoticeLabel() const { return notice_; }
    // The mastery target, changed by the player for as long as the window is open.
    QSpinBox* TargetMsBox() const { return targetMs_; }
    QSpinBox* TargetAccuracyBox() const { return targetAccuracy_; }
    // Shows `target` in the boxes and judges by it.
    void SetTarget(const MasteryTarget& target);
    const MasteryTarget& Target() const { return target_; }
    // Called each time the player changes the target.
    std::function<void(const MasteryTarget&)> TargetChanged;
    QLabel* ConfusionsLabel() const { return confusions_; }
    QLabel* TotalsLabel() const { return totals_; }
    QLabel* ProblemLabel() const { return problem_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* ResetButton() const { return reset_; }
    // Refreshes the open window now and then, so that it follows a change of day.
    QTimer* DayWatch() const { return dayWatch_; }

    // Exports the games to `games` and the per-value figures beside it ("<name>-values.csv"),
    // and says how it went: a failure with the problems, a success apart from them.
    void ExportTo(const QString& games);

    // The size that shows everything without scrolling.
    QSize WholeSize() const;

    // For a short while after being shown, hands an activation back to `active` and `focus`:
    // some platforms activate every window shown.
    void KeepKeyboardWith(QWidget* active, QWidget* focus);

  protected:
    bool event(QEvent* event) override;

  private:
    void ExportCsv();
    void ResetAll();
    void ShowProblem(const QString& extra = {});

    Store& store_;
    std::function<WriteBacklog()> backlog_;
    ValueGrid* grid_;
    ProgressChart* chart_;
    ReadingChart* reading_;
    DayBars* dayBars_;
    QLabel* today_;
    QLabel* next_;
    QLabel* standing_;
    QSpinBox* targetMs_;
    QSpinBox* targetAccuracy_;
    MasteryTarget target_;
    QLabel* confusions_;
    QLabel* totals_;
    QLabel* problem_;
    QLabel* notice_;  // what went well, not in the problems' red
    QPushButton* export_;
    QPushButton* reset_;
    QTimer* dayWatch_ = nullptr;
    bool shownOnce_ = false;  // figures read from the store are on show
    Summary shown_;           // those figures
    QWidget* content_ = nullptr;
    QPointer<QWidget> returnTo_;
    QPointer<QWidget> returnFocus_;
};

// The window as the game's menu reaches it: opened beside the game window and entirely on its
// screen, raised when open, refreshed when a game has been written. The store keeps what it
// read, so a later open reads only the games written since. Opened while a game runs
// it leaves the keyboard with the game.
class StatisticsViewer {
  public:
    explicit StatisticsViewer(Store& store, std::function<WriteBacklog()> backlog = {})
        : store_(store), backlog_(std::move(backlog)) {}
    ~StatisticsViewer();
    StatisticsViewer(const StatisticsViewer&) = delete;
    StatisticsViewer& operator=(const StatisticsViewer&) = delete;

    // Opens the window (or raises it) beside `beside` when given; it takes the keyboard only
    // when `takeFocus`.
    void Show(QWidget* beside, bool takeFocus = true);
    // Refreshes the window if it is open.
    void Refresh();
    StatisticsWindow* Window() const { return window_; }

    // The mastery target the window opens with, and the player's latest choice in it.
    void SetTarget(const MasteryTarget& target);
    const MasteryTarget& Target() const { return target_; }
    // Called each time the player changes the target in the window.
    std::function<void(const MasteryTarget&)> TargetChanged;

  private:
    Store& store_;
    std::function<WriteBacklog()> backlog_;
    MasteryTarget target_;
    QPointer<StatisticsWindow> window_;
};

}  // namespace learning::qt
