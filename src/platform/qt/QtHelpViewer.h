// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "platform/Dialogs.h"
#include "platform/TextEdition.h"

namespace nbx::qt {

// The help viewer: shows a help file (Markdown text) in a window of its own that never blocks
// the game; the window takes the keyboard when it opens, so that a screen reader reads it, and
// closing it with Esc gives the keyboard back. A bare file name is looked for beside the
// executable (`folder`), then in the installed program's data folder, in the edition of the
// desktop's language when there is one. A file that cannot be read is reported by the viewer in
// a box that does not block the game either.
class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(std::string folder, TextEdition edition = DesktopEdition())
        : folder_(std::move(folder)), edition_(edition) {}
    ~QtHelpViewer() override;

    bool ShowContents(const std::string& helpFile) override;
    void SetInserts(const HelpInserts& inserts) override { inserts_ = inserts; }

    // The window the viewer opens beside, and the part of it that the viewer must leave
    // uncovered (screen coordinates); none by default.
    void SetOwner(QWidget* owner, std::function<QRect()> keepClear);

    // The viewer's window while it is open, else null.
    QTextBrowser* Window() const { return window_; }

  private:
    void Place();

    std::string folder_;
    TextEdition edition_;
    HelpInserts inserts_;
    QPointer<QWidget> owner_;
    std::function<QRect()> keepClear_;
    QPointer<QTextBrowser> window_;
};

// The help file to read for `path` in `edition`: that edition's file when it exists, else the
// English edition's when that exists, else the file itself (the original).
QString HelpEditionPath(const QString& path, TextEdition edition);

}  // namespace nbx::qt
