// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsWindow.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "learning/KeptTarget.h"
#include "learning/PracticePlan.h"
#include "platform/qt/SecondaryWindows.h"
#include "platform/qt/WindowPlacement.h"

namespace learning::qt {

namespace {

QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// How many of the values practice weighs most the window names.
constexpr std::size_t kPlanShown = 3;

// How long after being shown without the keyboard an activation still counts as the platform's,
// not the player's.
constexpr int kKeepKeyboardMs = 500;
// How often an open window looks whether the day has changed (today's figures and bars then
// move on) or another copy has written games meanwhile; a look with neither reads nothing.
constexpr int kDayWatchMs = 60'000;

// The name of the per-value file that goes with the games file `path`.
QString ValuesFileFor(const QString& path) {
    QString base = path;
    if (base.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("-values.csv");
}

// Icons and type names from the file's kind alone. Qt's own provider reads a file's first bytes
// to tell its type; opening and closing a file of the open database in this process would drop
// every lock SQLite holds on it.
class NonReadingIconProvider : public QAbstractFileIconProvider {
  public:
    QIcon icon(IconType type) const override {
        return QApplication::style()->standardIcon(type == Folder ? QStyle::SP_DirIcon
                                                                  : QStyle::SP_FileIcon);
    }
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? StatisticsWindow::tr("Folder") : info.suffix();
    }
};

// Hides the database and its journal files from the dialog: nothing but SQLite touches them.
class HideDatabaseFiles : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString name = sourceModel()->index(row, 0, parent).data().toString();
        return !name.startsWith(QString::fromLatin1(kDatabaseFileName));
    }
};

}  // namespace

StatisticsWindow::StatisticsWindow(Store& store, std::function<WriteBacklog()> backlog,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(store),
      backlog_(std::move(backlog)),
      grid_(new ValueGrid),
      chart_(new ProgressChart),
      reading_(new ReadingChart),
      dayBars_(new DayBars),
      today_(PlainLabel(this)),
      next_(PlainLabel(this)),
      standing_(PlainLabel(this)),
      targetMs_(new QSpinBox),
      targetAccuracy_(new QSpinBox),
      confusions_(PlainLabel(this)),
      totals_(PlainLabel(this)),
      problem_(PlainLabel(this)),
      notice_(PlainLabel(this)),
      export_(new QPushButton(tr("Export CSV..."))),
      reset_(new QPushButton(tr("Reset..."))) {
    setWindowTitle(tr("Statistics") + QStringLiteral(" - Nibblox"));
    setAttribute(Qt::WA_DeleteOnClose);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->setWordWrap(true);
    notice_->setWordWrap(true);
    next_->setWordWrap(true);
    standing_->setWordWrap(true);
    // The boxes beside each other share the width the window opened at, whatever the edition's
    // words and the games to come make of their texts.
    confusions_->setWordWrap(true);
    totals_->setWordWrap(true);

    auto* gridBox = new QGroupBox(tr("Per value, over its last %1 attempts").arg(kRecentAttempts));
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->addWidget(grid_);
    gridLayout->addWidget(next_);
    gridLayout->addWidget(standing_);
    // The mastery target: a median at most this long and an accuracy at least this high over a
    // value's last attempts.
    targetMs_->setRange(kTargetMsMin, kTargetMsMax);
    targetMs_->setSingleStep(50);
    targetMs_->setSuffix(tr(" ms"));
    targetMs_->setValue(target_.medianMs);
    targetMs_->setAccessibleName(tr("Mastered at a median of at most"));
    targetAccuracy_->setRange(kTargetPercentMin, kTargetPercentMax);
    targetAccuracy_->setSuffix(tr("%"));
    targetAccuracy_->setValue(qRound(target_.accuracy * 100));
    targetAccuracy_->setAccessibleName(tr("and an accuracy of at least"));
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(
        new QLabel(tr("Mastered over the last %1 attempts at:").arg(target_.attempts)));
    targetRow->addWidget(targetMs_);
    targetRow->addWidget(targetAccuracy_);
    targetRow->addStretch(1);
    gridLayout->addLayout(targetRow);

    auto* confusionBox = new QGroupBox(tr("Confusions"));
    (new QVBoxLayout(confusionBox))->addWidget(confusions_);
    auto* totalsBox = new QGroupBox(tr("Totals"));
    (new QVBoxLayout(totalsBox))->addWidget(totals_);
    // One column of boxes, so that the window is never much wider than the grid.
    auto* figures = new QHBoxLayout;
    figures->addWidget(confusionBox, 1);
    figures->addWidget(totalsBox, 1);

    // The bars above the words, so that the words have the box's width.
    auto* daysBox = new QGroupBox(tr("Days"));
    auto* daysLayout = new QVBoxLayout(daysBox);
    today_->setWordWrap(true);
    daysLayout->addWidget(dayBars_);
    daysLayout->addWidget(today_);

    auto* chartBox = new QGroupBox(tr("Progress"));
    auto* charts = new QVBoxLayout(chartBox);
    charts->addWidget(reading_, 1);
    charts->addWidget(chart_, 1);

    auto* buttons = new QHBoxLayout;
    auto* messages = new QVBoxLayout;
    messages->addWidget(problem_);
    messages->addWidget(notice_);
    buttons->addLayout(messages, 1);
    buttons->addWidget(export_);
    buttons->addWidget(reset_);

    // Everything scrolls inside the window, which may then be smaller than its content.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(gridBox);
    layout->addLayout(figures);
    layout->addWidget(daysBox);
    layout->addWidget(chartBox, 1);
    layout->addLayout(buttons);
    content_ = content;
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // No stop of its own on the Tab chain: it follows the focus among the controls it holds.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto retarget = [this] {
        target_.medianMs = targetMs_->value();
        target_.accuracy = targetAccuracy_->value() / 100.0;
        Refresh();
        if (TargetChanged)
            TargetChanged(target_);
    };
    connect(targetMs_, &QSpinBox::valueChanged, this, retarget);
    connect(targetAccuracy_, &QSpinBox::valueChanged, this, retarget);
    connect(export_, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(reset_, &QPushButton::clicked, this, [this] { ResetAll(); });
    // Left open over midnight, the window follows the day: what was today becomes yesterday.
    dayWatch_ = new QTimer(this);
    dayWatch_->setInterval(kDayWatchMs);
    connect(dayWatch_, &QTimer::timeout, this, [this] {
        if (isVisible())
            Refresh();
    });
    dayWatch_->start();
    Refresh();
}

QSize StatisticsWindow::WholeSize() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The hint leaves out a little of what wrapped labels take once laid out: two lines spare.
    content_->ensurePolished();
    return content_->sizeHint().expandedTo(content_->minimumSizeHint()) +
           QSize(scrollBar, scrollBar + 2 * fontMetrics().height());
}

void StatisticsWindow::KeepKeyboardWith(QWidget* active, QWidget* focus) {
    returnTo_ = active;
    returnFocus_ = focus;
    QTimer::singleShot(kKeepKeyboardMs, this, [this] { returnTo_.clear(); });
}

bool StatisticsWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && returnTo_ != nullptr) {
        // Activated as it was shown, not by the player: the keyboard goes back, once the
        // activation is over.
        QTimer::singleShot(0, returnTo_, [active = returnTo_, focus = returnFocus_] {
            if (active == nullptr)
                return;
            QApplication::setActiveWindow(active);
            if (focus != nullptr)
                focus->setFocus(Qt::ActiveWindowFocusReason);
        });
        returnTo_.clear();
    }
    return QWidget::event(event);
}

void StatisticsWindow::Refresh() {
    Summary summary;
    // Figures that cannot be read now are not zeros: those shown before stay, with the problem.
    if (!store_.Load(summary, target_) && shownOnce_) {
        ShowProblem();
        return;
    }
    // The same figures again (no game since): nothing to redraw.
    if (shownOnce_ && summary == shown_) {
        ShowProblem();
        return;
    }
    shownOnce_ = true;
    shown_ = summary;
    grid_->SetFigures(summary.values);
    dayBars_->SetDays(summary.calendar);
    today_->setText(Describe(summary.calendar));
    chart_->SetGames(summary.recentGames);
    reading_->SetDays(summary.days);
    next_->setText(DescribeNext(summary));
    standing_->setText(DescribeStanding(summary, target_));

    QStringList lines;
    for (const Confusion& confusion : summary.confusions) lines << Describe(confusion);
    confusions_->setText(lines.isEmpty() ? tr("None with enough evidence yet.") : lines.join('\n'));

    const Totals& totals = summary.totals;
    QString totalsText =
        tr("Games: %1\nHours played: %2\nAnswers: %3\nAccuracy: %4 %")
            .arg(totals.games)
            .arg(QLocale().toString(static_cast<double>(totals.playTimeMs) / 3'600'000.0, 'f', 2))
            .arg(totals.answers)
            .arg(QLocale().toString(totals.Accuracy() * 100.0, 'f', 1));
    // Practice games are counted with the others; a player who practised is told how many.
    if (totals.practiceGames > 0)
        totalsText += '\n' + tr("Practice games: %1").arg(totals.practiceGames);
    totals_->setText(totalsText);
    ShowProblem();
}

void StatisticsWindow::ShowProblem(const QString& extra) {
    QStringList problems;
    if (!extra.isEmpty())
        problems << extra;
    notice_->clear();
    if (store_.LastError().Failed())
        problems << Describe(store_.LastError());
    if (backlog_) {
        if (const QString backlog = Describe(backlog_()); !backlog.isEmpty())
            problems << backlog;
    }
    if (!store_.MovedAside().empty())
        problems << tr("A damaged statistics file was moved aside as %1.")
                        .arg(QString::fromStdString(store_.MovedAside()));
    problem_->setText(problems.join('\n'));
}

QString StatisticsWindow::Describe(const Days& days) {
    QStringList lines{tr("Streak: %n day(s)", nullptr, days.streak)};
    const DayTotals& today = days.todayTotals;
    if (today.games == 0)
        return (lines << tr("Today: no games yet")).join('\n');
    const QString played =
        today.playTimeMs < 60'000
            ? tr("%n second(s) played", nullptr, static_cast<int>(today.playTimeMs / 1000))
            : tr("%n minute(s) played", nullptr,
                 static_cast<int>((today.playTimeMs + 30'000) / 60'000));
    lines << tr("Today: %1, %2, %3% right, %4")
                 .arg(tr("%n game(s)", nullptr, today.games),
                      tr("%n answer(s)", nullptr, static_cast<int>(today.answers)))
                 .arg(QLocale().toString(today.Accuracy() * 100.0, 'f', 1))
                 .arg(played);
    if (today.valueMeanMs >= 0 && days.previousMeanMs >= 0)
        lines << tr("Reading time: %1 ms, previous day played: %2 ms")
                     .arg(today.valueMeanMs)
                     .arg(days.previousMeanMs);
    else if (today.valueMeanMs >= 0)
        lines << tr("Reading time: %1 ms").arg(today.valueMeanMs);
    return lines.join('\n');
}

QString StatisticsWindow::Describe(const Confusion& confusion) {
    return tr("%1 read as %2: %3% of %4")
        .arg(QString::fromStdString(confusion.intended.Binary()),
             QString(QChar::fromLatin1(confusion.typed.HexDigit())))
        .arg(qRound(confusion.Rate() * 100))
        .arg(confusion.attempts);
}

QString StatisticsWindow::DescribeNext(const Summary& summary) {
    if (!summary.next)
        return {};
    const game::Value value = *summary.next;
    const ValueFigures& figures = summary.values[static_cast<std::size_t>(value.Number())];
    QStringList parts{QString::fromStdString(value.Binary())};
    if (figures.Enough())
        parts << tr("%1 ms").arg(figures.medianMs);
    // Its most frequent confusion, else its accuracy.
    const auto confusion =
        std::find_if(summary.confusions.begin(), summary.confusions.end(),
                     [value](const Confusion& c) { return c.intended == value; });
    if (confusion != summary.confusions.end())
        parts << tr("%1% read as %2")
                     .arg(qRound(confusion->Rate() * 100))
                     .arg(QChar::fromLatin1(confusion->typed.HexDigit()));
    else
        parts << tr("%1% right").arg(qRound(figures.Accuracy() * 100));
    return tr("Next: %1").arg(parts.join(QStringLiteral(", ")));
}

QString StatisticsWindow::DescribeStanding(const Summary& summary, const MasteryTarget& target) {
    auto binaries = [](const std::vector<game::Value>& values) {
        QStringList names;
        for (const game::Value value : values) names << QString::fromStdString(value.Binary());
        return names.join(QStringLiteral(", "));
    };
    std::vector<game::Value> left, unconfirmed, due;
    for (int number = 0; number < game::Value::kCount; ++number) {
        const auto v = static_cast<std::size_t>(number);
        if (summary.values[v].mastery != Mastery::Mastered)
            left.push_back(game::ValueAt(number));
        else if (!summary.values[v].masteryConfirmed)
            unconfirmed.push_back(game::ValueAt(number));
        if (summary.dueToday[v])
            due.push_back(game::ValueAt(number));
    }
    QStringList lines;
    const int mastered = game::Value::kCount - static_cast<int>(left.size());
    if (summary.allMastered)
        lines << tr("All %1 values mastered.").arg(game::Value::kCount);
    else if (left.empty() && !unconfirmed.empty())
        lines << tr("Mastered: %1 of %2; still to confirm: %3")
                     .arg(mastered)
                     .arg(game::Value::kCount)
                     .arg(binaries(unconfirmed));
    else if (left.empty())
        lines << tr("Mastered: %1 of %2, to be confirmed on another day")
                     .arg(mastered)
                     .arg(game::Value::kCount);
    else
        lines << tr("Mastered: %1 of %2; still to master: %3")
                     .arg(mastered)
                     .arg(game::Value::kCount)
                     .arg(binaries(left));
    if (!due.empty())
        lines << tr("Due for review today: %1").arg(binaries(due));
    // The values practice weighs most, heaviest first, while any weighs more than the others:
    // drawn as a practice game draws them, with the values due for review today.
    const game::Drill drill = PracticeDrill(summary, target);
    std::vector<game::Value> plan;
    for (int number = 0; number < game::Value::kCount; ++number)
        plan.push_back(game::ValueAt(number));
    std::stable_sort(plan.begin(), plan.end(), [&drill](game::Value a, game::Value b) {
        return drill.WeightOf(a) > drill.WeightOf(b);
    });
    const std::uint32_t lightest = drill.WeightOf(plan.back());
    std::vector<game::Value> next;
    for (const game::Value value : plan) {
        if (next.size() == kPlanShown || drill.WeightOf(value) <= lightest)
            break;
        next.push_back(value);
    }
    if (!next.empty())
        lines << tr("Practice brings most: %1").arg(binaries(next));
    return lines.join('\n');
}

QString StatisticsWindow::Describe(const StoreError& error) {
    using Step = StoreError::Step;
    const QString file = QString::fromStdString(error.file);
    const QString reason = QString::fromStdString(error.reason);
    switch (error.step) {
        case Step::None:
            return {};
        case Step::Open:
            return tr("Cannot open the statistics file %1: %2").arg(file, reason);
        case Step::Read:
            return tr("Cannot read the statistics file %1: %2").arg(file, reason);
        case Step::Prepare:
            return tr("Cannot prepare the statistics file %1: %2").arg(file, reason);
        case Step::Upgrade:
            return tr("Cannot upgrade the statistics file %1: %2").arg(file, reason);
        case Step::NewerLayout:
            return tr("%1 was written by a newer Nibblox (layout %2); it is left as it is.")
                .arg(file)
                .arg(error.layout);
        case Step::MoveAside:
            return tr("The damaged statistics file %1 cannot be moved aside: %2").arg(file, reason);
        case Step::Save:
            return tr("Saving the game failed: %1").arg(reason);
        case Step::Load:
            return tr("Reading the statistics failed: %1").arg(reason);
        case Step::Reset:
            return tr("Resetting the statistics failed: %1").arg(reason);
        case Step::Export:
            return tr("Exporting the games failed: %1").arg(reason);
        case Step::WriteExport:
            // The reason names the file.
            return tr("The export could not be written: %1").arg(reason);
    }
    return reason;
}

QString StatisticsWindow::Describe(const WriteBacklog& backlog) {
    if (backlog.queued == 0)
        return {};
    return tr("%n finished game(s) not saved yet: %1", nullptr, static_cast<int>(backlog.queued))
        .arg(Describe(backlog.error));
}

void StatisticsWindow::ExportCsv() {
    // Qt's own dialog, never the desktop's: only Qt's can be kept from reading the database's
    // files (see NonReadingIconProvider).
    QFileDialog dialog(this, tr("Export CSV"), QDir::homePath(), tr("CSV files (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    NonReadingIconProvider icons;
    dialog.setIconProvider(&icons);
    auto* hidden = new HideDatabaseFiles;
    hidden->setParent(&dialog);
    dialog.setProxyModel(hidden);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QStringLiteral("Nibblox-games.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString games = dialog.selectedFiles().constFirst();
    ExportTo(games);
}

void StatisticsWindow::ExportTo(const QString& games) {
    const QString values = ValuesFileFor(games);
    // The dialog asked about the games file only.
    if (QFileInfo::exists(values) &&
        QMessageBox::question(this, tr("Export CSV"),
                              tr("%1 already exists.\nDo you want to replace it?").arg(values),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!store_.ExportCsv(games.toStdString(), values.toStdString())) {
        ShowProblem();
        return;
    }
    ShowProblem();
    notice_->setText(tr("Exported the games to %1 and the values to %2.").arg(games, values));
}

void StatisticsWindow::ResetAll() {
    const auto answer = QMessageBox::question(
        this, tr("Reset..."), tr("Delete every recorded game and figure? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The refresh reads the file again, which clears the store's error: the reset's failure is
    // kept to be shown beside what the file still holds.
    const QString failed = store_.Reset() ? QString() : Describe(store_.LastError());
    Refresh();
    if (!failed.isEmpty())
        ShowProblem(failed);
}

void StatisticsWindow::SetTarget(const MasteryTarget& target) {
    target_ = target;
    const QSignalBlocker msBlocker(targetMs_);
    const QSignalBlocker accuracyBlocker(targetAccuracy_);
    targetMs_->setValue(target_.medianMs);
    targetAccuracy_->setValue(qRound(target_.accuracy * 100));
    Refresh();
}

void StatisticsViewer::SetTarget(const MasteryTarget& target) {
    target_ = target;
    if (window_ != nullptr)
        window_->SetTarget(target);
}

StatisticsViewer::~StatisticsViewer() {
    delete window_.data();
}

void StatisticsViewer::Show(QWidget* beside, bool takeFocus) {
    if (window_ == nullptr) {
        window_ = new StatisticsWindow(store_, backlog_);
        window_->SetTarget(target_);
        window_->TargetChanged = [this](const MasteryTarget& target) {
            target_ = target;
            if (TargetChanged)
                TargetChanged(target);
        };
        window_->adjustSize();
        nbx::qt::CloseWithKeys(*window_);
        // Beside the game window, never over it while the screen has room; never larger
        // than the screen, the content scrolling down instead; never so narrow that the grid
        // would scroll sideways while the screen is wide enough for it.
        const QSize whole = window_->WholeSize();
        nbx::qt::PlaceAndKeep(*window_, QStringLiteral("Statistics"), whole, whole.width(), beside,
                              beside != nullptr ? beside->frameGeometry() : QRect());
    } else {
        window_->Refresh();
    }
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    if (!takeFocus)
        window_->KeepKeyboardWith(QApplication::activeWindow(), QApplication::focusWidget());
    window_->show();
    if (!takeFocus)
        return;
    window_->raise();
    window_->activateWindow();
}

void StatisticsViewer::Refresh() {
    if (window_ != nullptr)
        window_->Refresh();
}

}  // namespace learning::qt
