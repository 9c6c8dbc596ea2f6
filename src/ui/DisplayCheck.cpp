#include "DisplayCheck.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

QtMessageHandler previousHandler = nullptr;
QString lastPlatformMessage;

bool NeedsADisplay(const QString& platform) {
    return platform.isEmpty() || platform.startsWith(QStringLiteral("xcb")) ||
           platform.startsWith(QStringLiteral("wayland"));
}

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        const QString reason = lastPlatformMessage.isEmpty()
                                   ? QStringLiteral("no window system could be started")
                                   : lastPlatformMessage;
        std::fprintf(stderr, "%s: cannot open the display: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa")) {
        lastPlatformMessage = message.section(QLatin1Char('\n'), 0, 0);
        return;
    }
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

std::optional<QString> MissingDisplay(const QString& platform) {
    const QString chosen = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
    if (!NeedsADisplay(chosen) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return QStringLiteral(
               "%1: no display: start it in a desktop session (DISPLAY and "
               "WAYLAND_DISPLAY are not set).")
        .arg(QCoreApplication::applicationName());
}

DisplayStartGuard::DisplayStartGuard() {
    previousHandler = qInstallMessageHandler(HoldPlatformMessages);
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(previousHandler);
    lastPlatformMessage.clear();
}
