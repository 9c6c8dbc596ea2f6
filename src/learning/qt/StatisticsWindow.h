#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "ProgressChart.h"
#include "ValueGrid.h"
#include "learning/Store.h"

namespace learning::qt {

// What the player is learning: reading time per value on the keypad's grid, the most frequent
// confusions, the latest games as a chart and the totals, with export and reset. It reads the
// store each time it is refreshed and says so when the store fails.
class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // `writeProblem` tells why finished games could not be written, if they could not.
    explicit StatisticsWindow(Store& store, std::function<std::string()> writeProblem = {},
                              QWidget* parent = nullptr);

    // Reads the store again and shows what it holds, or what went wrong.
    void Refresh();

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
    std::function<std::string()> writeProblem_;
    ValueGrid* grid_;
    ProgressChart* chart_;
    QLabel* confusions_;
    QLabel* totals_;
    QLabel* problem_;
    QPushButton* export_;
    QPushButton* reset_;
};

// The window as the game's menu reaches it: opened beside the game window, raised when open,
// refreshed when a game has been written.
class StatisticsViewer {
  public:
    explicit StatisticsViewer(Store& store, std::function<std::string()> writeProblem = {})
        : store_(store), writeProblem_(std::move(writeProblem)) {}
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
    std::function<std::string()> writeProblem_;
    QPointer<StatisticsWindow> window_;
};

}  // namespace learning::qt
