#include "platform/HelpService.h"

#include <QTextBrowser>
#include <QUrl>

#include "base/HilfeSeiten.h"
#include "platform/QtServices.h"

namespace mixtherm {

QString HelpService::TopicFile(int topic) const {
    const std::filesystem::path seite = HilfeSeite(appFolder_.toStdString(), topic);
    return seite.empty() ? QString() : QString::fromStdString(seite.string());
}

void HelpService::ShowTopic(int topic, QWidget* parent) {
    ShowFile(TopicFile(topic), parent);
}

void HelpService::ShowContents(QWidget* parent) {
    const std::filesystem::path inhalt = HilfeInhalt(appFolder_.toStdString());
    ShowFile(inhalt.empty() ? QString() : QString::fromStdString(inhalt.string()), parent);
}

void HelpService::ShowFile(const QString& file, QWidget* parent) {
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
    ui_.msg->Box(HilfeHinweisText(), kHilfeHinweisTitel, MsgIcon::Exclamation, MsgButtons::Ok);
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
