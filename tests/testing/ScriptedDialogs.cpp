// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

#include "platform/TextEncoding.h"

namespace nbx {

// The dialog is recorded before WhileOpen runs, so the callback already finds it as the last entry
// of History.
void ScriptedDialogs::Open(Shown shown) {
    history_.push_back(shown);
    if (WhileOpen)
        WhileOpen(shown);
}

void ScriptedDialogs::ShowMessage(const std::string& title, const std::string& text) {
    Open({Kind::Message, title, text});
}

std::string ScriptedDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) {
    std::optional<std::string> answer;
    // The answer leaves the queue before the box opens, so one queued from WhileOpen goes to a
    // later box. An empty queue and a queued std::nullopt both leave `answer` empty, and
    // defaultText then comes back uncut.
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    Open({Kind::Input, caption, prompt});
    if (!answer)
        return defaultText;
    // The edit field takes at most this many characters (code points, not bytes).
    return Utf8Left(*answer, kInputBoxMaxLength);
}

void ScriptedDialogs::ShowError(const std::string& title, const std::string& message) {
    Open({Kind::Error, title, message});
}

}  // namespace nbx
