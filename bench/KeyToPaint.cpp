// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a typed key to the column repainted: the key goes through the window system to the
// focused hidden edit, FormKeyPress judges it, the column's item leaves, and the column paints.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/qt/FormWindow.h"
#include "testing/FormRig.h"
#include "ui/NibbloxUnit.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a widget starts to paint.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            paintedAt = Clock::now();
        }
        return false;
    }
    bool painted = false;
    Clock::time_point paintedAt;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %.3f ms   p95 %.3f ms   worst %.3f ms   (%zu keys)\n", what,
                ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    // The test rig's window, in a private folder so that no score file is touched; its virtual
    // clock never ticks here, so only the keys change the columns.
    FormRig<TNibbloxForm> rig(ExeFolder::Private);
    nbx::Application& app = *rig.app_;
    TNibbloxForm& form = rig.CreateForm();
    {
        nbx::qt::FormWindow window(form, app);
        window.ShowCentred();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
        QWidget& column = *window.PeerWidget(form.LBox1);
        PaintWatch watch;
        column.installEventFilter(&watch);

        form.mnStart.Click();
        std::vector<double> toPaint, toDone;
        for (int round = 0; round < 300; ++round) {
            game::Column& first = form.State.Columns[0];
            first.Clear();
            for (int v : {5, 9, 12, 3, 5, 7, 1, 0, 15})
                first.Append({game::ValueAt(v), form.State.NextSerial++});
            form.ShowGame();
            QTest::qWait(2);  // let the refill paint and settle
            watch.painted = false;
            const Clock::time_point typed = Clock::now();
            QTest::sendKeyEvent(QTest::KeyAction::Press, window.windowHandle(), Qt::Key_5, '5',
                                Qt::NoModifier);
            while (!watch.painted) QApplication::processEvents();
            QApplication::processEvents();  // finish the paint and flush it
            const Clock::time_point done = Clock::now();
            QTest::sendKeyEvent(QTest::KeyAction::Release, window.windowHandle(), Qt::Key_5, '5',
                                Qt::NoModifier);
            toPaint.push_back(Ms(watch.paintedAt - typed));
            toDone.push_back(Ms(done - typed));
        }
        Report("key -> column paint begins", toPaint);
        Report("key -> column repainted, flushed", toDone);
        column.removeEventFilter(&watch);
    }
    return 0;
}
