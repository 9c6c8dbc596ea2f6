#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "ProgressChart.h"
#include "ValueGrid.h"
#include "learning/Session.h"
#include "learning/Store.h"

namespace learning::qt {

// What the player is learning: reading time per value on the keypad's grid, the most frequent
// confusions, the latest games as a chart and the totals, with export and reset. It reads the
// store each time it is refreshed and says so when the store fails. Every text the player reads
// about the statistics is worded here, in the player's language.
class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // `backlog` tells which finished games wait to be written, and why.
    explicit StatisticsWindow(Store& store, std::function<WriteBacklog()> backlog = {},
                              QWidget* parent = nullptr);

    // Reads the store again and shows what it holds, or what went wrong.
    void Refresh();

    // "1101 read as B (7x)".
    static QString Describe(const Confusion& confusion);
    // What failed in the store, and why; empty when nothing did.
    static QString Describe(const StoreError& error);
    // How many finished games are not saved yet, and why; empty when none waits.
    static QString Describe(const WriteBacklog& backlog);

    ValueGrid* Grid() const { return grid_; }
    ProgressChart* Chart() const { return chart_; }
    QLabel* ConfusionsLabel() const { return confusions_; }
    QLabel* TotalsLabel() const { return totals_; }
    QLabel* ProblemLabel() const { return problem_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* ResetButton() const { return reset_; }

  private:
    void ExportCsv();
    void ResetAll();
    void ShowProblem(const QString& extra = {});

    Store& store_;
    std::function<WriteBacklog()> backlog_;
    ValueGrid* grid_;
    ProgressChart* chart_;
    QLabel* confusions_;
    QLabel* totals_;
    QLabel* problem_;
    QPushButton* export_;
    QPushButton* reset_;
    bool shownOnce_ = false;  // figures read from the store are on show
};

// The window as the game's menu reaches it: opened beside the game window, raised when open,
// refreshed when a game has been written.
class StatisticsViewer {
  public:
    explicit StatisticsViewer(Store& store, std::function<WriteBacklog()> backlog = {})
        : store_(store), backlog_(std::move(backlog)) {}
    ~StatisticsViewer();
    StatisticsViewer(const StatisticsViewer&) = delete;
    StatisticsViewer& operator=(const StatisticsViewer&) = delete;

    // Opens the window (or raises it) beside `beside` when given.
    void Show(QWidget* beside);
    // Refreshes the window if it is open.
    void Refresh();
    StatisticsWindow* Window() const { return window_; }

  private:
    Store& store_;
    std::function<WriteBacklog()> backlog_;
    QPointer<StatisticsWindow> window_;
};

}  // namespace learning::qt
