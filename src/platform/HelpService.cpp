#include "platform/HelpService.h"

#include <QAction>
#include <QEvent>
#include <QTextBrowser>
#include <QUrl>

#include "base/HilfeSeiten.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Rueckkehr.h"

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

namespace {

// A help page opened over a dialog belongs to it while the dialog is open (so that the dialog does not
// block it), and moves to the window the dialog belongs to when the dialog closes: the page stays open
// until the user closes it. A window minimised has not closed: its page goes down with it and comes back
// with it, as the page of any other window.
class HilfeUmzug : public QObject {
  public:
    HilfeUmzug(QWidget* seite, QWidget* besitzer) : QObject(seite), seite_(seite), besitzer_(besitzer) {
        besitzer->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == besitzer_ && e->type() == QEvent::Hide && !e->spontaneous() && seite_ &&
            seite_->isVisible()) {
            besitzer_->removeEventFilter(this);
            QWidget* neu = besitzer_->parentWidget() ? besitzer_->parentWidget()->window() : nullptr;
            QWidget* seite = seite_;
            const QRect lage = seite->geometry();
            NichtMehrZurueck(seite);
            VorDemBesitzer(seite, neu);
            seite->setGeometry(lage);
            seite->show();
            if (neu) new HilfeUmzug(seite, neu);
            deleteLater();
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QPointer<QWidget> seite_, besitzer_;
};

}  // namespace

void HelpService::ShowFile(const QString& file, QWidget* parent) {
    if (file.isEmpty()) {
        ShowHinweis();
        return;
    }
    QWidget* besitzer = parent ? parent->window() : nullptr;
    auto* view = new QTextBrowser(besitzer);
    view->setWindowFlag(Qt::Window);
    WerkzeugVorDemBesitzer(view, besitzer);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setObjectName(QStringLiteral("HelpWindow"));
    view->setOpenExternalLinks(true);
    view->setSource(QUrl::fromLocalFile(file));
    // The title follows the page shown, also after a link or Back.
    auto titel = [view] {
        view->setWindowTitle(view->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                             : view->documentTitle());
    };
    titel();
    QObject::connect(view, &QTextBrowser::sourceChanged, view, titel);
    // Esc closes the page; F1 in it opens nothing more (the page is the help).
    auto* esc = new QAction(view);
    esc->setShortcut(Qt::Key_Escape);
    esc->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(esc, &QAction::triggered, view, &QWidget::close);
    view->addAction(esc);
    HilfeTaste(view, [] {});
    // Over the window it was asked from, as large as the room allows: the window system would place it
    // anywhere, partly off the screen.
    view->resize(720, 560);
    const QRect bereich = SchirmBereich(view);
    QRect lage(QPoint(0, 0), view->size());
    lage.moveCenter(besitzer ? besitzer->frameGeometry().center() : bereich.center());
    view->move(lage.topLeft());
    InsBild(view);
    view->show();
    if (besitzer && besitzer->parentWidget()) new HilfeUmzug(view, besitzer);
    windows_.append(view);
}

void HelpService::ShowHinweis() {
    ui_.msg->Box(HilfeHinweisText(), kHilfeHinweisTitel, MsgIcon::Exclamation, MsgButtons::Ok);
}

HelpService::~HelpService() {
    for (const auto& w : windows_) delete w.data();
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
