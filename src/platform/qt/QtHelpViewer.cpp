// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtHelpViewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextCursor>

#include "QtText.h"
#include "SecondaryWindows.h"
#include "platform/DataFolders.h"

namespace nbx::qt {

namespace {

QString ViewerTitle() {
    return QCoreApplication::translate("QtHelpViewer", "ヘルプ");
}

void ReportUnreadable(const QString& path) {
    auto* box = new QMessageBox(
        QMessageBox::Warning, ViewerTitle(),
        QCoreApplication::translate("QtHelpViewer", "The help file cannot be opened:\n%1")
            .arg(path));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// Whether `c` belongs to a script written without blanks between words (Chinese, Japanese),
// or is the full-width punctuation that goes with it.
bool WrittenWithoutBlanks(QChar c) {
    return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
           c.script() == QChar::Script_Katakana ||
           (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

// The lines of `markdown`, each paragraph line that was wrapped between two Chinese or Japanese
// characters joined to the line before: Markdown turns a line break inside a paragraph into a
// blank, which these scripts do not put between words.
QStringList JoinWrappedIdeographs(const QString& markdown) {
    QStringList lines;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QString continued = line.trimmed();
        if (!lines.isEmpty() && !continued.isEmpty() && WrittenWithoutBlanks(continued.front())) {
            QString& previous = lines.back();
            const QString before = previous.trimmed();
            if (!before.isEmpty() && WrittenWithoutBlanks(before.back()) &&
                !before.startsWith(QLatin1Char('#')) && !before.startsWith(QLatin1Char('|'))) {
                previous += continued;
                continue;
            }
        }
        lines << line;
    }
    return lines;
}

// The Markdown text into `document`, each line "<!-- name -->" replaced by the insert of that
// name (HTML) where there is one.
void Render(QTextDocument& document, const QString& markdown, const HelpInserts& inserts) {
    static const QRegularExpression kInsertLine(QStringLiteral("^<!--\\s*(.*?)\\s*-->$"));
    document.clear();
    QTextCursor cursor(&document);
    QString pending;
    for (const QString& line : JoinWrappedIdeographs(markdown)) {
        const QRegularExpressionMatch match = kInsertLine.match(line.trimmed());
        const auto insert =
            match.hasMatch() ? inserts.find(ToStdString(match.captured(1))) : inserts.end();
        if (insert == inserts.end()) {
            pending += line + QLatin1Char('\n');
            continue;
        }
        cursor.insertMarkdown(pending);
        cursor.insertHtml(ToQString(insert->second));
        cursor.insertBlock();
        pending.clear();
    }
    cursor.insertMarkdown(pending);
}

}  // namespace

QString HelpEditionPath(const QString& path, TextEdition edition) {
    if (edition == TextEdition::Original)
        return path;
    for (const TextEdition tried : {edition, TextEdition::English}) {
        const QString edited = ToQString(EditionFileName(ToStdString(path), tried));
        if (QFileInfo(edited).isFile())
            return edited;
    }
    return path;
}

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

void QtHelpViewer::SetOwner(QWidget* owner, std::function<QRect()> keepClear) {
    owner_ = owner;
    keepClear_ = std::move(keepClear);
}

bool QtHelpViewer::ShowContents(const std::string& helpFile) {
    QString path = ToQString(helpFile);
    if (QFileInfo(path).isRelative())
        path = ToQString(DataFilePath(folder_, helpFile));
    path = HelpEditionPath(path, edition_);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ReportUnreadable(path);
        return false;
    }
    const QString contents = QString::fromUtf8(file.readAll());

    if (window_ == nullptr) {
        window_ = new QTextBrowser;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setOpenExternalLinks(true);
        CloseWithKeys(*window_);
        Place();
    }
    window_->setWindowTitle(QFileInfo(ToQString(helpFile)).fileName() + QStringLiteral(" - ") +
                            ViewerTitle());
    Render(*window_->document(), contents, inserts_);
    window_->moveCursor(QTextCursor::Start);
    window_->show();
    window_->raise();
    // The help takes the keyboard, so that a screen reader reads it; Esc gives it back.
    window_->activateWindow();
    window_->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void QtHelpViewer::Place() {
    // Text that wraps: narrower than the statistics before it covers the game's columns.
    constexpr int kNarrowestHelp = 320;
    // PlaceAndKeep itself goes beside the owner only while the owner is shown.
    const QRect keepClear = owner_ != nullptr && keepClear_ ? keepClear_() : QRect();
    PlaceAndKeep(*window_, QStringLiteral("Help"), QSize(560, 640), kNarrowestHelp, owner_.data(),
                 keepClear);
}

}  // namespace nbx::qt
