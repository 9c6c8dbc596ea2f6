// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastRunMessages.h"

#include "platform/KeptMessages.h"
#include "platform/Translate.h"

void ShowMessagesFromLastRun(nbx::Application& app) {
    for (const nbx::KeptMessage& message : nbx::TakeKeptMessages(app.GetSettings())) {
        app.GetDialogs().ShowMessage(
            message.title,
            nbx::TrFormat("NibbloxForm",
                          "前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できません"
                          "でした:\n\n%1",
                          {message.text}));
    }
}
