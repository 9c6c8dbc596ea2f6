// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include "platform/FileAccess.h"
#include "platform/qt/Translations.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

QString Text(const char* sourceText) {
    return nbx::qt::TranslateBeforeStart("CommandLine", sourceText);
}

QtMessageHandler previousHandler = nullptr;
// What the window system could not open, said once Qt gives up.
QString unreachable;
// While the window system starts, standard error goes to `heldErrors`: the libraries under Qt
// (libwayland-client, libxcb) write their complaints there directly, past Qt's message handler.
// `playerErrors` is the player's own standard error meanwhile (-1 when nothing is held).
std::FILE* heldErrors = nullptr;
int playerErrors = -1;

void HoldStandardError() {
    std::fflush(stderr);
    heldErrors = std::tmpfile();
    if (heldErrors == nullptr)
        return;
    playerErrors = ::dup(STDERR_FILENO);
    if (playerErrors < 0 || ::dup2(::fileno(heldErrors), STDERR_FILENO) < 0) {
        if (playerErrors >= 0)
            ::close(playerErrors);
        playerErrors = -1;
        std::fclose(heldErrors);
        heldErrors = nullptr;
    }
}

// Gives the player's standard error back and passes on what was held: the window system
// started, so what its libraries said may matter.
void ReleaseStandardError() {
    if (playerErrors < 0)
        return;
    std::fflush(stderr);
    ::dup2(playerErrors, STDERR_FILENO);
    ::close(playerErrors);
    playerErrors = -1;
    std::rewind(heldErrors);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, heldErrors)) > 0)
        nbx::WriteAll(STDERR_FILENO, std::string_view(buffer, got));
    std::fclose(heldErrors);
    heldErrors = nullptr;
}

bool NeedsADisplay(const QString& platform) {
    return platform.isEmpty() || platform.startsWith(QStringLiteral("xcb")) ||
           platform.startsWith(QStringLiteral("wayland"));
}

// The window systems Qt tries, in its order: the one named by -platform or QT_QPA_PLATFORM
// (a list separated by ';', each perhaps with ':'-separated arguments), else Wayland where the
// session is a Wayland one, then X11.
QStringList PlatformsTried(const QString& platform) {
    QString chosen = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland")
                     ? QStringLiteral("wayland;xcb")
                     : QStringLiteral("xcb");
    }
    QStringList names;
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0);
    return names;
}

// "the X display ":1"" for xcb, "the Wayland display "wayland-0"" for Wayland, and the window
// system's own name for any other, so that the player learns which display failed rather than
// which plugin Qt gave up on.
QString DescribeUnreachable(const QString& platform, const QString& display) {
    QStringList parts;
    for (const QString& name : PlatformsTried(platform)) {
        if (name == QStringLiteral("xcb")) {
            const QString x = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
            parts << (x.isEmpty()
                          ? Text(QT_TRANSLATE_NOOP("CommandLine",
                                                   "an X display (DISPLAY is not set)"))
                          : Text(QT_TRANSLATE_NOOP("CommandLine", "the X display \"%1\"")).arg(x));
        } else if (name.startsWith(QStringLiteral("wayland"))) {
            QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (wayland.isEmpty())
                wayland = QStringLiteral("wayland-0");
            parts << Text(QT_TRANSLATE_NOOP("CommandLine", "the Wayland display \"%1\""))
                         .arg(wayland);
        } else {
            parts << Text(QT_TRANSLATE_NOOP("CommandLine", "the window system \"%1\"")).arg(name);
        }
    }
    return parts.join(Text(QT_TRANSLATE_NOOP("CommandLine", " or ")));
}

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        // The one line the player reads; what the libraries said on the way is dropped.
        const QByteArray line = Text(QT_TRANSLATE_NOOP("CommandLine", "%1: cannot open %2\n"))
                                    .arg(QCoreApplication::applicationName(), unreachable)
                                    .toLocal8Bit();
        std::fflush(stderr);
        nbx::WriteAll(playerErrors >= 0 ? playerErrors : STDERR_FILENO,
                      std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        std::_Exit(1);
    }
    // Qt's own account names its plugins, not the display; it is held back.
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa"))
        return;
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
    return Text(QT_TRANSLATE_NOOP("CommandLine",
                                  "%1: no display: start it in a desktop session (DISPLAY and "
                                  "WAYLAND_DISPLAY are not set)."))
        .arg(QCoreApplication::applicationName());
}

DisplayStartGuard::DisplayStartGuard(const QString& platform, const QString& display) {
    unreachable = DescribeUnreachable(platform, display);
    previousHandler = qInstallMessageHandler(HoldPlatformMessages);
    HoldStandardError();
}

DisplayStartGuard::~DisplayStartGuard() {
    ReleaseStandardError();
    qInstallMessageHandler(previousHandler);
    unreachable.clear();
}
