#include "QtHelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "QtText.h"
#include "platform/DataFolders.h"

namespace nbx::qt {

namespace {

const QString kViewerTitle = QStringLiteral("ヘルプ");

void ReportUnreadable(const QString& path) {
    auto* box = new QMessageBox(QMessageBox::Warning, kViewerTitle,
                                QStringLiteral("The help file cannot be opened:\n%1").arg(path));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

bool QtHelpViewer::ShowContents(const std::string& helpFile) {
    QString path = ToQString(helpFile);
    if (QFileInfo(path).isRelative())
        path = ToQString(DataFilePath(folder_, helpFile));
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
        window_->resize(560, 640);
    }
    window_->setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") + kViewerTitle);
#if QT_CONFIG(textmarkdownreader)
    window_->setMarkdown(contents);
#else
    window_->setPlainText(contents);
#endif
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

}  // namespace nbx::qt
