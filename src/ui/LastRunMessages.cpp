// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastRunMessages.h"

#include <QtGlobal>

#include "platform/KeptMessages.h"
#include "platform/Translate.h"

namespace {

// The words that say where a message comes from, before it.
constexpr const char* kFromLastRun = QT_TRANSLATE_NOOP(
    "NibbloxForm",
    "前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:\n\n%1");

}  // namespace

void ShowMessagesFromLastRun(nbx::Application& app) {
    // A message kept again because a signal closed its box unread has the words already.
    const std::string lead = nbx::TrFormat("NibbloxForm", kFromLastRun, {""});
    for (const nbx::KeptMessage& message : nbx::TakeKeptMessages(app.GetSettings())) {
        app.GetDialogs().ShowMessage(
            message.title, message.text.starts_with(lead) ? message.text : lead + message.text);
    }
}
