#include "platform/StandardSymbol.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QWidget>

namespace mixtherm {

QIcon StandardSymbol(const QWidget* w, QStyle::StandardPixmap art) {
    QStyle* stil = w->style();
    // Keyed by the style's object as well as its address: a style deleted and another made at the same
    // place would otherwise be handed the old one's symbols.
    struct Eintrag {
        QPointer<QStyle> stil;
        QIcon symbol;
    };
    using Tafel = QHash<QPair<const QStyle*, int>, Eintrag>;
    static Tafel schon;
    // Let go with the application, not after it, with the images the symbols hold.
    static const bool einmal = [] {
        qAddPostRoutine([] { schon.clear(); });
        return true;
    }();
    static_cast<void>(einmal);
    const auto schluessel = qMakePair(static_cast<const QStyle*>(stil), static_cast<int>(art));
    auto it = schon.find(schluessel);
    if (it == schon.end() || it->stil != stil) {
        it = schon.insert(schluessel, Eintrag{stil, stil->standardIcon(art, nullptr, w)});
    }
    return it->symbol;
}

}  // namespace mixtherm
