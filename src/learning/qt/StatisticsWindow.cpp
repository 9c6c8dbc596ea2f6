#include "StatisticsWindow.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QVBoxLayout>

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
      confusions_(PlainLabel(this)),
      totals_(PlainLabel(this)),
      problem_(PlainLabel(this)),
      export_(new QPushButton(tr("Export CSV..."))),
      reset_(new QPushButton(tr("Reset..."))) {
    setWindowTitle(tr("Statistics") + QStringLiteral(" - Nibblox"));
    setAttribute(Qt::WA_DeleteOnClose);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->setWordWrap(true);

    auto* gridBox = new QGroupBox(
        tr("Reading time per value (median of the last %1 hits)").arg(kRecentHitsPerValue));
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->addWidget(grid_);

    auto* confusionBox = new QGroupBox(tr("Most frequent confusions"));
    (new QVBoxLayout(confusionBox))->addWidget(confusions_);
    auto* totalsBox = new QGroupBox(tr("Totals"));
    (new QVBoxLayout(totalsBox))->addWidget(totals_);
    auto* side = new QVBoxLayout;
    side->addWidget(confusionBox, 1);
    side->addWidget(totalsBox, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(gridBox);
    top->addLayout(side, 1);

    auto* chartBox = new QGroupBox(tr("Progress"));
    (new QVBoxLayout(chartBox))->addWidget(chart_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(problem_, 1);
    buttons->addWidget(export_);
    buttons->addWidget(reset_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chartBox, 1);
    layout->addLayout(buttons);

    connect(export_, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(reset_, &QPushButton::clicked, this, [this] { ResetAll(); });
    Refresh();
}

void StatisticsWindow::Refresh() {
    Summary summary;
    // Figures that cannot be read now are not zeros: those shown before stay, with the problem.
    if (!store_.Load(summary) && shownOnce_) {
        ShowProblem();
        return;
    }
    shownOnce_ = true;
    grid_->SetFigures(summary.values);
    chart_->SetGames(summary.recentGames);

    QStringList lines;
    for (const Confusion& confusion : summary.confusions) lines << Describe(confusion);
    confusions_->setText(lines.isEmpty() ? tr("No confusions yet.") : lines.join('\n'));

    const Totals& totals = summary.totals;
    totals_->setText(tr("Games: %1\nHours played: %2\nAnswers: %3\nAccuracy: %4 %")
                         .arg(totals.games)
                         .arg(static_cast<double>(totals.playTimeMs) / 3'600'000.0, 0, 'f', 2)
                         .arg(totals.answers)
                         .arg(totals.Accuracy() * 100.0, 0, 'f', 1));
    ShowProblem();
}

void StatisticsWindow::ShowProblem(const QString& extra) {
    QStringList problems;
    if (!extra.isEmpty())
        problems << extra;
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

QString StatisticsWindow::Describe(const Confusion& confusion) {
    return tr("%1 read as %2 (%nx)", nullptr, static_cast<int>(confusion.count))
        .arg(QString::fromStdString(confusion.intended.Binary()),
             QString(QChar::fromLatin1(confusion.typed.HexDigit())));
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
    ShowProblem(tr("Exported the games to %1 and the values to %2.").arg(games, values));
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

StatisticsViewer::~StatisticsViewer() {
    delete window_.data();
}

void StatisticsViewer::Show(QWidget* beside) {
    if (window_ == nullptr) {
        window_ = new StatisticsWindow(store_, backlog_);
        window_->adjustSize();
        nbx::qt::CloseWithKeys(*window_);
        const bool placeKept = nbx::qt::KeepPlace(*window_, QStringLiteral("Statistics"));
        if (!placeKept && beside != nullptr && beside->screen() != nullptr) {
            // Beside the game window, never over it while the screen has room.
            const QRect game = beside->frameGeometry();
            const QRect placed = nbx::qt::PlaceBeside(game, game, window_->size(),
                                                      beside->screen()->availableGeometry());
            window_->resize(placed.size());
            window_->move(placed.topLeft());
        }
    } else {
        window_->Refresh();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void StatisticsViewer::Refresh() {
    if (window_ != nullptr)
        window_->Refresh();
}

}  // namespace learning::qt
