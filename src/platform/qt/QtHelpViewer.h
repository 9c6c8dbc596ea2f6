#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <string>

#include "platform/Dialogs.h"

namespace nbx::qt {

// The help viewer: shows a help file (Markdown text) in a window of its own that never blocks
// the game. A bare file name is looked for beside the executable (`folder`), then in the
// installed program's data folder. A file that cannot be read is reported by the viewer in a box
// that does not block the game either.
class QtHelpViewer : public HelpViewer {
  public:
    explicit QtHelpViewer(std::string folder) : folder_(std::move(folder)) {}
    ~QtHelpViewer() override;

    bool ShowContents(const std::string& helpFile) override;

    // The viewer's window while it is open, else null.
    QTextBrowser* Window() const { return window_; }

  private:
    std::string folder_;
    QPointer<QTextBrowser> window_;
};

}  // namespace nbx::qt
