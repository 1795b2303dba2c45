#include "platform/HelpService.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/QtServices.h"

namespace mixtherm {

QString HelpService::TopicFile(int topic) const {
    // Help folders come from Windows, where "HELP" and "help" are one folder; name filters ignore case.
    const QDir app(appFolder_);
    const QStringList folders =
        app.entryList({QStringLiteral("help")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QDir dir(app.filePath(folder));
        const QStringList hits =
            dir.entryList({QString::number(topic) + QStringLiteral(".htm*")}, QDir::Files, QDir::Name);
        if (!hits.isEmpty()) return dir.filePath(hits.first());
    }
    return {};
}

void HelpService::ShowTopic(int topic, QWidget* parent) {
    const QString file = TopicFile(topic);
    if (file.isEmpty()) {
        ShowHinweis();
        return;
    }
    auto* view = new QTextBrowser(parent);
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setObjectName(QStringLiteral("HelpWindow"));
    view->setOpenExternalLinks(true);
    view->setSource(QUrl::fromLocalFile(file));
    view->resize(720, 560);
    // The title follows the page shown, also after a link or Back.
    auto titel = [view] {
        view->setWindowTitle(view->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                             : view->documentTitle());
    };
    titel();
    QObject::connect(view, &QTextBrowser::sourceChanged, view, titel);
    view->show();
    windows_.append(view);
}

void HelpService::ShowHinweis() {
    const char* lines[] = {"The extensive HTML help is",
                           "an imprtant part of this software.. ",
                           "",
                           "If the help shold not work:",
                           "  First check if the help folder HELP",
                           "  exists in the program folder",
                           "",
                           "  Then check whether its pages (one per topic number,",
                           "  such as 11223.html) can be read."};
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\r\n";
    ui_.msg->Box(text, "Hinweis zur HTML-Hilfe (german)", MsgIcon::Exclamation, MsgButtons::Ok);
}

void HelpService::CloseAll() {
    for (const auto& w : windows_)
        if (w) w->close();
    windows_.clear();
}

int HelpService::OpenWindows() const {
    int n = 0;
    for (const auto& w : windows_)
        if (w && w->isVisible()) ++n;
    return n;
}

}  // namespace mixtherm
