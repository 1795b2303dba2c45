// The places in the program's source that ask the user a question (a box with more than one button), read
// from the source as it stands, and those no user can be brought to, each with its reason.
#pragma once
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

namespace mixtherm::test {

// A call that asks: its file below src/, the lines the call spans, the function it is made in and the
// call's arguments as written.
struct Fragestelle {
    // Path relative to the source folder with forward slashes, as relativeFilePath gives it.
    // Enthaelt and Trifft compare it whole, so an absolute path never matches.
    QString datei;
    // Counted from 1, both ends included: von is the line with the called name, bis the line with
    // the closing parenthesis. A call on one line has von == bis.
    int von = 0, bis = 0;
    // funktion keeps its class qualifier as written and is empty where no head line was found
    // above the call. text is source, not the message shown: quotes and identifiers stay in it,
    // and runs of blanks and line breaks are one space.
    QString funktion, text;
    bool Enthaelt(const QString& d, int zeile) const { return d == datei && zeile >= von && zeile <= bis; }
};

// The questions no user can be brought to, or the crawl cannot be: the file, the function that asks or a
// piece of the question's text as written (not a line, which moves), and why.
struct UnerreichbareFrage {
    // wo is tried as a function name and as a piece of the arguments, so it can also be an
    // identifier passed to the call. Renaming the function or rewording the question leaves the
    // entry matching nothing.
    QString datei, wo, grund;
    // A bare name also fits a qualified one: "ProjektLaden" fits "X::ProjektLaden", while the "::"
    // keeps it from fitting a longer name with the same ending. An entry with a function's name
    // covers every question in that function, including one added later. A piece of text must lie
    // within one string literal, because the quotes between adjacent literals remain in text.
    bool Trifft(const Fragestelle& f) const {
        return f.datei == datei &&
               (f.funktion == wo || f.funktion.endsWith(QStringLiteral("::") + wo) || f.text.contains(wo));
    }
};

// Built at the first call and kept until the program ends, so the reference and pointers into it
// stay valid. Entries of one file are told apart by wo alone, such as the five of
// app/substances/StoffwahlController.cpp; a new entry there needs a wo that fits none of the
// file's other questions.
inline const std::vector<UnerreichbareFrage>& UnerreichbareFragen() {
    static const std::vector<UnerreichbareFrage> v = {
        {QStringLiteral("ui/diagram/frmGraph2D_GestaltungKurven.cpp"),
         QStringLiteral("cmdSaveCurveAsXY_Click"),
         QStringLiteral("asked when the file the curve is saved to exists already: the crawl gives a save "
                        "dialog a new file only")},
        {QStringLiteral("ui/diagram/frmGraph2DMenues.cpp"), QStringLiteral("mnuBild_Click"),
         QStringLiteral("asked only when the diagram's plot area is black, a colour a user picks in the "
                        "diagram's design: no start has it and no way of the crawl picks it")},
        {QStringLiteral("ui/projects/frmCmnDlg.cpp"), QStringLiteral("DeleteSelectedFile"),
         QStringLiteral("asked at the Delete key in the file list of the program's own open dialog: the "
                        "crawl presses buttons and menu entries, not keys")},
        {QStringLiteral("app/distillation/BatchDist.cpp"), QStringLiteral("DiagrammPasst"),
         QStringLiteral(
             "asked when the batch column adds curves to its open diagram of the same quantity after the "
             "units in force changed (Options): the crawl never changes the units between two drawings")},
        {QStringLiteral("app/diagram/KlickAktionen.cpp"), QStringLiteral("DeleteSingleCurvePoint"),
         QStringLiteral("asked at a left click on a point of a curve in the diagram: the crawl operates "
                        "controls, it clicks no point of a plot")},
        {QStringLiteral("app/diagram/PunktSets.cpp"), QStringLiteral("DeleteSingleMeasuringPoint"),
         QStringLiteral("asked at a left click on a measured point in the diagram: the crawl operates "
                        "controls, it clicks no point of a plot")},
        {QStringLiteral("app/diagram/DiagrammEinheiten.cpp"), QStringLiteral("VorDemZeichnen"),
         QStringLiteral(
             "asked at Draw in a diagram drawn in other units than those now in force (changed in Options "
             "while it was open): no way of the crawl goes back to the open diagram after Options")},
        {QStringLiteral("app/shell/DatenMenue.cpp"), QStringLiteral("UngesicherteArbeitAnmelden"),
         QStringLiteral("asked when the work is given up while fitted parameters are in force and not saved "
                        "in a project: the crawl's ways end with the fit, none gives up the work after it")},
        {QStringLiteral("app/shell/OptionenDialog.cpp"), QStringLiteral("kKommaFrage"),
         QStringLiteral("asked when the comma is chosen as the result log's separator while the system's "
                        "decimal character is a comma: the tests run where it is a point")},
        {QStringLiteral("app/models/GEInputControllerBefehle.cpp"), QStringLiteral("kFrageOhneDaten"),
         QStringLiteral("asked at Fit in the gE parameter window with no measured points: the crawl reaches "
                        "that window only by the last session, which brings the pair's measured points")},
        {QStringLiteral("app/models/GEInputControllerBefehle.cpp"), QStringLiteral("kFrageAndereStoffe"),
         QStringLiteral("asked at Fit in the gE parameter window with measured points of another pair: the "
                        "crawl reaches that window only by the last session, whose points are the pair's")},
        {QStringLiteral("app/models/GEInputControllerBefehle.cpp"), QStringLiteral("MsgIcon::Exclamation"),
         QStringLiteral("asked at Fit in the gE parameter window with the pair's measured points in the "
                        "other order: the crawl reaches that window only by the last session, whose points "
                        "are in the program's order")},
        {QStringLiteral("app/substances/StoffwahlController.cpp"), QStringLiteral("PruefeExpDaten"),
         QStringLiteral("asked when a mixture is taken that lacks a substance of the measured points loaded: "
                        "no way of the crawl through the substance choice takes such a mixture")},
        {QStringLiteral("app/expdata/TpxEditorDateien.cpp"), QStringLiteral("swapped component"),
         QStringLiteral("asked when the data are saved after the components' indexing was swapped: the swap "
                        "changes the state, and the crawl's way ends with it")},
        {QStringLiteral("core/distillation/DistProtokoll.cpp"), QStringLiteral("cmdProtokoll_Click"),
         QStringLiteral("asked when the distillation log's separator is a comma while the system's decimal "
                        "character is a comma: the tests run where it is a point")},
        {QStringLiteral("core/projects/LoadSave.cpp"), QStringLiteral("ProjektLaden"),
         QStringLiteral("asked when a project is loaded whose substances do not fit the measured points "
                        "loaded: no project the crawl loads differs from the points it finds")},
        {QStringLiteral("core/calc/ErgebnisProtokoll.cpp"),
         QStringLiteral("UngeschriebeneProtokollZeilenAufgeben"),
         QStringLiteral("asked only when the result log's rows cannot be written to its file: a program "
                        "folder that cannot be written, which the crawl's is not")},
        {QStringLiteral("core/expdata/ExpDatei.cpp"), QStringLiteral("OrdnungsFrage"),
         QStringLiteral("asked when a data file holds the pair in the other order than the program: no file "
                        "the crawl gives holds a start's pair swapped")},
        {QStringLiteral("app/models/VModellControllerAuswahl.cpp"), QStringLiteral("DampfKombi_Click"),
         QStringLiteral("asked when the vapour-phase correction changes while a gE model with parameters is "
                        "in force and its signal is green: where that holds (the last session) the crawl "
                        "cannot choose the entry")},
        {QStringLiteral("app/models/VModellControllerAuswahl.cpp"), QStringLiteral("cmbCEOS_Click"),
         QStringLiteral("asked when the equation of state changes while its signal is green and the k(ij) "
                        "set stays: no state the crawl chooses the equation in has both")},
        {QStringLiteral("app/models/VModellControllerAuswahl.cpp"), QStringLiteral("optPGrenzfall_Click"),
         QStringLiteral("asked when the limiting case of the mixing rule changes while its signal is green: "
                        "the crawl cannot click those options where they are shown")},
        {QStringLiteral("app/expdata/FittingController.cpp"), QStringLiteral("OptFitModel_Click"),
         QStringLiteral("asked when another fit model is chosen after start values or limits were typed: the "
                        "crawl fills the window and chooses a model in separate ways")},
        {QStringLiteral("app/substances/StoffwahlController.cpp"),
         QStringLiteral("system temperature for the diagram"),
         QStringLiteral(
             "asked when a mixture is taken while the diagram is open with a system temperature other than "
             "298.15 K: the diagram the crawl has open is an isobar at the default pressure")},
        {QStringLiteral("app/substances/StoffwahlController.cpp"),
         QStringLiteral("system pressure for the diagra"),
         QStringLiteral(
             "asked when a mixture is taken while the diagram is open with a system pressure other than "
             "101.325 kPa: the diagram the crawl has open is at that pressure, and no way changes it first")},
        {QStringLiteral("app/substances/StoffwahlController.cpp"),
         QStringLiteral("keep system concentration"),
         QStringLiteral("asked when a mixture is taken while the diagram is open with a system concentration "
                        "other than 0.5: the diagram the crawl has open is an isobar")},
        {QStringLiteral("app/substances/StoffwahlController.cpp"), QStringLiteral("keep the interchange"),
         QStringLiteral("asked when a mixture is taken while the diagram is open with its components "
                        "interchanged: no way of the crawl interchanges them first")},
    };
    return v;
}

namespace fragestellen {

// The text from `auf` (just after an opening parenthesis) to its closing one; `ende` just after it.
inline QString Klammer(const QString& s, qsizetype auf, qsizetype& ende) {
    // Starts at 1 because the opening parenthesis lies before auf. In "Box(a, f(b))" with auf = 4
    // the depth goes 1, 2, 1, 0; the loop leaves i at 12, and mid(4, 7) gives "a, f(b)" without
    // the last parenthesis.
    int tiefe = 1;
    // A null QChar means outside a literal. Parentheses in a message text, as in "Delete (all)?",
    // must not change the depth, or the arguments would end at the wrong place.
    QChar zeichen;  // inside a literal: its quote
    qsizetype i = auf;
    for (; i < s.size() && tiefe > 0; ++i) {
        const QChar c = s[i];
        if (!zeichen.isNull()) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // literal and an escaped backslash does not hide the quote after it.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == zeichen)
                zeichen = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Keeps which quote opened the literal: an apostrophe inside a double-quoted text is
            // then plain text.
            zeichen = c;
        } else if (c == QLatin1Char('(')) {
            ++tiefe;
        } else if (c == QLatin1Char(')')) {
            --tiefe;
        }
    }
    ende = i;
    return s.mid(auf, i - 1 - auf);
}

// The function a line lies in: the nearest line above it that begins a definition at the left margin.
inline qsizetype Kopfzeile(const QStringList& zeilen, qsizetype zeile) {
    // zeile counts from 0 and is tried first itself, so a call in a definition written on one line
    // finds its own line.
    for (qsizetype k = zeile; k >= 0; --k) {
        const QString& z = zeilen[k];
        // The empty test must stay first, since z[0] needs a character. Indented lines are passed
        // over, which leaves out statements and the continuation lines of a signature; what
        // remains must have its parenthesis on the same line as the start of the definition.
        if (z.isEmpty() || z[0].isSpace() || z.startsWith(QLatin1Char('}')) ||
            z.startsWith(QLatin1Char('#')) || z.startsWith(QLatin1Char('/')) ||
            z.startsWith(QLatin1String("namespace")) || !z.contains(QLatin1Char('(')))
            continue;
        return k;
    }
    // No head above the line; Fragestellen then leaves the function's name empty and reads no
    // signature.
    return -1;
}

// Takes the identifier that ends just before the first parenthesis: "void Foo::Bar(int x) {" gives
// "Foo::Bar", without the return type. Kopfzeile returns only lines that contain a parenthesis.
inline QString Funktionsname(const QString& kopf) {
    static const QRegularExpression kName(QStringLiteral("([A-Za-z_][A-Za-z0-9_:~]*)\\s*$"));
    const QRegularExpressionMatch m = kName.match(kopf.left(kopf.indexOf(QLatin1Char('('))));
    return m.hasMatch() ? m.captured(1) : QString();
}

// zeilen is text split at the line feeds, so the number of line feeds before a position in text is
// the index of its line in zeilen. Both must come from the same contents.
struct Datei {
    QString name, text;
    QStringList zeilen;
};

}  // namespace fragestellen

// Every place in the `.cpp` files below `quellen` that asks: a box with a question's buttons, a question of
// the boxes' own (AskWarning), or a call of a function of the program that asks on behalf of its caller (it
// hands the caller's place on to the box): its callers are the places.
inline std::vector<Fragestelle> Fragestellen(const QString& quellen) {
    using namespace fragestellen;
    // Read once up front, because the search goes over the files again for each name found to ask
    // on behalf of callers.
    std::vector<Datei> dateien;
    QDirIterator it(quellen, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        Datei d{QDir(quellen).relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()), {}};
        d.zeilen = d.text.split(QLatin1Char('\n'));
        dateien.push_back(d);
    }
    // The word boundary makes the whole name count. A box whose arguments name none of these
    // buttons is not taken as a question.
    static const QRegularExpression kKnopf(
        QStringLiteral("MsgButtons::(YesNoCancel|YesNo|OkCancel|RetryCancel)\\b"));
    // Filled search by search, and within one by file and position, so the places of one file need
    // not stand together or in line order.
    std::vector<Fragestelle> v;
    std::set<QString> stellvertreter;  // functions that ask for their callers
    // The pattern handed in must capture the called name as group 1 and end with the opening
    // parenthesis: the line is taken from the group, the arguments from the end of the match. With
    // mussFragen the call counts only if its arguments name a question's buttons.
    auto suche = [&](const QRegularExpression& aufruf, bool mussFragen) {
        for (const Datei& d : dateien)
            for (auto m = aufruf.globalMatch(d.text); m.hasNext();) {
                const QRegularExpressionMatch t = m.next();
                qsizetype ende = 0;
                const QString argumente = Klammer(d.text, t.capturedEnd(), ende);
                if (mussFragen && !argumente.contains(kKnopf)) continue;
                // Index from 0, taken at the name and not at the start of the match, since the
                // arrow or dot before it may stand on an earlier line.
                const int von = static_cast<int>(d.text.left(t.capturedStart(1)).count(QLatin1Char('\n')));
                const qsizetype kopf = Kopfzeile(d.zeilen, von);
                // A distance of 1 from the last line feed means the name is the first character of
                // its line. This holds on a file's first line too, where lastIndexOf gives -1 and
                // the name starts at 0.
                if (kopf == von &&
                    t.capturedStart(1) - d.text.lastIndexOf(QLatin1Char('\n'), t.capturedStart(1)) == 1)
                    continue;  // the definition of a function that asks for its callers
                // Indices become line numbers here: a name on index 11 whose parenthesis closes
                // two lines further down gives von 12 and bis 14.
                Fragestelle f{d.name, von + 1,
                              static_cast<int>(d.text.left(ende).count(QLatin1Char('\n'))) + 1,
                              kopf < 0 ? QString() : Funktionsname(d.zeilen[kopf]), argumente.simplified()};
                // A function whose signature takes the place of its caller hands it on to the box.
                QString signatur;
                // Joins the lines from the head to the first with an opening brace, so a parameter
                // on a continuation line is seen as well. With kopf at -1 the loop does not run.
                for (qsizetype k = kopf;
                     k >= 0 && k < d.zeilen.size() && !signatur.contains(QLatin1Char('{')); ++k)
                    signatur += d.zeilen[k];
                // Only the last part of the name is kept, "Foo::Frage" as "Frage", since callers
                // are searched by the bare name. The place itself is not recorded. A definition
                // matched by its own name, with the return type before it, is dropped here too if
                // its signature takes the location.
                if (kopf >= 0 && signatur.contains(QLatin1String("std::source_location"))) {
                    stellvertreter.insert(f.funktion.section(QStringLiteral("::"), -1));
                    continue;
                }
                v.push_back(f);
            }
    };
    // These two searches must run before the loop below, because they fill stellvertreter. The
    // arrow or dot demanded before the name leaves out definitions and longer names that end in
    // Box.
    suche(QRegularExpression(QStringLiteral("(?:->|\\.)\\s*(Box)\\s*\\(")), true);
    suche(QRegularExpression(QStringLiteral("(?:->|\\.)\\s*(AskWarning)\\s*\\(")), false);
    // Walks a copy, as suche may add names to the set meanwhile. The lookbehind leaves out longer
    // names, qualified names and calls through a dot or arrow. Buttons are not demanded: they
    // stand in the function called, not in its callers' arguments.
    for (const QString& name : std::set<QString>(stellvertreter))
        suche(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_:.>])(%1)\\s*\\(").arg(name)), false);
    return v;
}

}  // namespace mixtherm::test
