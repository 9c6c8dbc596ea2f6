#include "StatisticsAttachment.h"

#include <QApplication>
#include <QTimer>

namespace learning::qt {

StatisticsAttachment::StatisticsAttachment(GameForm& form, std::string databasePath)
    : session_(form.App().GetClock(), std::move(databasePath),
               [this](std::function<void()> write) {
                   QTimer::singleShot(0, &lifetime_, std::move(write));
               }),
      viewer_(session_.GetStore()) {
    session_.OnWritten = [this] { viewer_.Refresh(); };
    form.SetObserver(&session_.Observer());
}

StatisticsAttachment::~StatisticsAttachment() {
    session_.OnWritten = nullptr;
    session_.Flush();
}

void StatisticsAttachment::ShowWindow() {
    viewer_.Show(QApplication::activeWindow());
}

}  // namespace learning::qt
