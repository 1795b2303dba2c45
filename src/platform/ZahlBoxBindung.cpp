/*
 * Keeps a number box's declaration and last accepted value in a child object of the line edit,
 * found again by type; a text box carries an empty marker the same way. Takes of any target type
 * end in the ZahlenNehmen that works on a vector. It reads and checks all boxes in order and only
 * then records and writes the values, so a refusal leaves targets and records as they were.
 */
#include "platform/ZahlBoxBindung.h"

#include "platform/BoxAblehnung.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {

// The declaration rides on the box as a child object, so that it lives and goes with the box.
class Deklaration : public QObject {
  public:
    Deklaration(QLineEdit* box, ZahlBox d) : QObject(box), decl(std::move(d)) {}
    ZahlBox decl;
    std::optional<double> genommen;
};

// The mark of a box declared to hold text.
class TextDeklaration : public QObject {
  public:
    explicit TextDeklaration(QLineEdit* box) : QObject(box) {}
};

Deklaration* DeklarationVon(const QWidget* box) {
    if (!box) return nullptr;
    // The type has no Q_OBJECT macro, so qobject_cast is not available for it and dynamic_cast
    // picks it out.
    for (QObject* o : box->children())
        if (auto* d = dynamic_cast<Deklaration*>(o)) return d;
    return nullptr;
}

// Reads and checks the box; refuses it when the declaration does not allow its text.
bool Lesen(QLineEdit* box, Messages& msg, double& v) {
    Deklaration* d = DeklarationVon(box);
    // Works on a copy: a name filled in from the label is not stored but looked up again at the
    // next take. An undeclared box is checked against a default ZahlBox.
    ZahlBox decl = d ? d->decl : ZahlBox{};
    if (decl.name.empty()) decl.name = BoxBeschriftung(box);
    const std::string grund = ZahlBoxFehler(decl, FromQ(box->text()), v);
    if (!grund.empty()) {
        LehneBoxAb(box, grund, msg, false);
        return false;
    }
    return true;
}

void Genommen(QLineEdit* box, double v) {
    if (Deklaration* d = DeklarationVon(box)) d->genommen = v;
}

}  // namespace

void ZahlBoxErklaeren(QLineEdit* box, const ZahlBox& decl) {
    if (Deklaration* d = DeklarationVon(box)) {
        d->decl = decl;
        return;
    }
    new Deklaration(box, decl);
    // Reached only on the first declaration, so declaring again does not install the filter twice.
    ZahlenFilter(box);
}

static bool IstTextBox(const QWidget* box) {
    if (!box) return false;
    for (QObject* o : box->children())
        if (dynamic_cast<TextDeklaration*>(o)) return true;
    return false;
}

void TextBoxErklaeren(QLineEdit* box) {
    if (box && !IstTextBox(box)) new TextDeklaration(box);
}

bool BoxErklaert(const QWidget* box) {
    return DeklarationVon(box) || IstTextBox(box);
}

const ZahlBox* ZahlBoxVon(const QWidget* box) {
    const Deklaration* d = DeklarationVon(box);
    return d ? &d->decl : nullptr;
}

std::vector<QLineEdit*> ZahlBoxenIn(const QWidget* fenster) {
    std::vector<QLineEdit*> boxen;
    if (!fenster) return boxen;
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>())
        if (DeklarationVon(e)) boxen.push_back(e);
    return boxen;
}

std::string ZahlBoxName(const QWidget* box) {
    const ZahlBox* d = ZahlBoxVon(box);
    return d && !d->name.empty() ? d->name : BoxBeschriftung(box);
}

// One box is a take of one: the same check, the same refusal, the same record of the value taken.
bool ZahlNehmen(QLineEdit* box, Messages& msg, double& v) {
    return ZahlenNehmen({{box, &v}}, msg);
}

bool ZahlNehmen(QLineEdit* box, Messages& msg, float& v) {
    return ZahlenNehmen({{box, &v}}, msg);
}

bool ZahlNehmen(QLineEdit* box, Messages& msg, int16_t& v) {
    return ZahlenNehmen({{box, &v}}, msg);
}

bool ZahlNehmen(QLineEdit* box, Messages& msg, int& v) {
    return ZahlenNehmen({{box, &v}}, msg);
}

bool ZahlenNehmen(std::initializer_list<ZahlZiel> ziele, Messages& msg) {
    // The explicit vector selects the other overload; passing the list on would call this one
    // again.
    return ZahlenNehmen(std::vector<ZahlZiel>(ziele), msg);
}

bool ZahlenNehmen(const std::vector<ZahlZiel>& ziele, Messages& msg) {
    std::vector<double> werte;
    for (const ZahlZiel& z : ziele) {
        double w = 0;
        // With two boxes, 5 accepted from the first and the second refused, the 5 exists only in
        // werte and is dropped.
        if (!Lesen(z.box, msg, w)) return false;
        werte.push_back(w);
    }
    size_t i = 0;
    for (const ZahlZiel& z : ziele) {
        const double w = werte[i++];
        Genommen(z.box, w);
        // The lambda is instantiated for each pointer type and casts to what it points to: 2.7
        // would reach an int target as 2.
        std::visit([w](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(w); }, z.ziel);
    }
    return true;
}

void ZahlGenommen(QLineEdit* box, double v) {
    Genommen(box, v);
}

std::optional<double> ZahlBoxGenommen(const QWidget* box) {
    const Deklaration* d = DeklarationVon(box);
    // No value means either an undeclared box or one from which nothing has been accepted yet.
    return d ? d->genommen : std::nullopt;
}

}  // namespace mixtherm
