/*
 * Runs a modal open dialog with a folder browser, a file list, a typed name and a preview of the
 * marked file. ShowOpenDialog sets up one use, blocks in exec() and hands name and folder back
 * only when a file was taken. folder_ and pattern_ decide what the list shows; ChangeFolder and
 * SetPattern change them and refill it. Moving to a list entry loads its preview and copies its
 * name to the name box, from which the returned name is read. Accept marks success by a property
 * on the cancel button, which other ways of closing leave unset.
 */
#include "ui/projects/frmCmnDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/projects/DateiVorschau.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/projects/ProjektDatei.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"

namespace mixtherm {

namespace {

// Name of a dynamic property. On cmdOpenCancel it carries the outcome: "FALSE" means a file was
// taken, anything else counts as cancelled.
const char* const kTag = "Tag";
const char* const kGelb = "background-color: #FFFFE0;";

QLabel* Framed(QLabel* l) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setStyleSheet(QString::fromLatin1(kGelb));
    return l;
}

QPlainTextEdit* PreviewBox(QPlainTextEdit* t) {
    t->setReadOnly(true);
    t->setStyleSheet(QString::fromLatin1(kGelb));
    // On a small screen the dialog may be made lower: a preview box keeps two lines and scrolls.
    t->setMinimumHeight(2 * t->fontMetrics().lineSpacing() + 2 * t->frameWidth() + 8);
    return t;
}

QString ToText(const std::string& s) {
    return ToQ(s).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

// Build must come first, since the lines after it already use its widgets. The state is held by
// reference and has to outlive the dialog. folder_ starts as the working directory, the fallback
// when ShowOpenDialog is given no usable folder.
frmCmnDlg::frmCmnDlg(ProgramState& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName(QStringLiteral("frmCmnDlg"));
    setWindowTitle(QStringLiteral("Standard Dialogs"));
    setModal(true);
    Build();
    // First use only: the place and size of the window, no date, nothing to accept yet.
    move(TwipsToPixels(60), TwipsToPixels(600));
    resize(TwipsToPixels(7400), TwipsToPixels(8400));
    lblDatum->clear();
    cmdOpenOK->setEnabled(false);
    folder_ = QDir::currentPath();
}

// Creates the widgets and then connects them, so each connection finds its widgets in place.
// pctFileOpen stays hidden until ShowOpenDialog shows it.
void frmCmnDlg::Build() {
    auto* top = new QVBoxLayout(this);
    pctFileOpen = Named(new QWidget(this), "pctFileOpen");
    pctFileOpen->setVisible(false);
    auto* grid = new QVBoxLayout(pctFileOpen);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* pathRow = new QHBoxLayout;
    Label1 = Named(new QLabel(QStringLiteral("Path:"), pctFileOpen), "Label1");
    lblOpenPath = Named(Framed(new QLabel(QStringLiteral("C:\\"), pctFileOpen)), "lblOpenPath");
    lblOpenPath->setStyleSheet(QString());
    cmdReturn = Named(new QToolButton(pctFileOpen), "cmdReturn");
    cmdReturn->setIcon(StandardSymbol(this, QStyle::SP_FileDialogToParent));
    cmdReturn->setToolTip(QStringLiteral(" one level higher "));
    pathRow->addWidget(Label1);
    pathRow->addWidget(lblOpenPath, 1);
    pathRow->addWidget(cmdReturn);
    grid->addLayout(pathRow);

    auto* nameRow = new QHBoxLayout;
    lblOpenFile = Named(new QLabel(QStringLiteral("Name:"), pctFileOpen), "lblOpenFile");
    // The name box takes a typed name, pattern, folder or full path; Enter acts as "OK, Load".
    txtOpenFile = Named(new QLineEdit(pctFileOpen), "txtOpenFile");
    TextBoxErklaeren(txtOpenFile);
    lblDatum = Named(Framed(new QLabel(pctFileOpen)), "lblDatum");
    nameRow->addWidget(lblOpenFile);
    nameRow->addWidget(txtOpenFile, 1);
    nameRow->addWidget(lblDatum);
    grid->addLayout(nameRow);

    auto* lists = new QHBoxLayout;
    filOpenList = Named(new QListWidget(pctFileOpen), "filOpenList");
    // Names are shown whole: a narrow list scrolls sideways rather than cutting "...323K.EX5".
    filOpenList->setTextElideMode(Qt::ElideNone);
    filOpenList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* right = new QVBoxLayout;
    drvOpenList = Named(new QComboBox(pctFileOpen), "drvOpenList");
    for (const QFileInfo& d : QDir::drives()) drvOpenList->addItem(d.absoluteFilePath());
    dirOpenList = Named(new QListWidget(pctFileOpen), "dirOpenList");
    right->addWidget(dirOpenList, 1);
    right->addWidget(drvOpenList);
    auto* buttons = new QVBoxLayout;
    cmdOpenOK = Named(new QPushButton(QStringLiteral("OK, Load"), pctFileOpen), "cmdOpenOK");
    cmdOpenOK->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    cmdOpenCancel = Named(new QPushButton(QStringLiteral("Cancel <Esc>"), pctFileOpen), "cmdOpenCancel");
    cmdHelp = Named(new QPushButton(QStringLiteral("Hilfe"), pctFileOpen), "cmdHelp");
    for (QPushButton* b : {cmdOpenOK, cmdOpenCancel, cmdHelp}) {
        // In a QDialog push buttons are auto-default, so Enter in the name box would press one of
        // them as well as run cmdOpenOK_Click through returnPressed.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    lists->addWidget(filOpenList, 1);
    lists->addLayout(right, 1);
    lists->addLayout(buttons);
    grid->addLayout(lists, 1);
    top->addWidget(pctFileOpen, 1);

    // Hidden holder for the kind of file, "NU7" or "EX5", by which the help button picks its
    // topic.
    Label6 = Named(new QLabel(this), "Label6");
    Label6->setVisible(false);

    fraViewStoff = Named(new QGroupBox(QStringLiteral("Project information"), this), "fraViewStoff");
    auto* view = new QVBoxLayout(fraViewStoff);
    Label3 = Named(new QLabel(QStringLiteral("substances of this project: "), fraViewStoff), "Label3");
    Text1 = Named(PreviewBox(new QPlainTextEdit(fraViewStoff)), "Text1");
    Label4 = Named(new QLabel(QStringLiteral("data base:"), fraViewStoff), "Label4");
    Label5 = Named(Framed(new QLabel(fraViewStoff)), "Label5");
    Label7 = Named(new QLabel(QStringLiteral("exper. data"), fraViewStoff), "Label7");
    Text3 = Named(PreviewBox(new QPlainTextEdit(fraViewStoff)), "Text3");
    Label2 = Named(
        new QLabel(QStringLiteral("project comment (can be modified when saving the project)"), fraViewStoff),
        "Label2");
    Text2 = Named(PreviewBox(new QPlainTextEdit(fraViewStoff)), "Text2");
    for (QWidget* w :
         {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label7), static_cast<QWidget*>(Text3),
          static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text2)})
        view->addWidget(w);
    top->addWidget(fraViewStoff);

    StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    top->addWidget(StatusBar1);

    cmdOpenCancel->setProperty(kTag, QString());
    // Fires for mouse and keyboard moves alike, and with a null item when the current entry goes
    // away. Code that changes the list without wanting a preview blocks its signals first.
    connect(filOpenList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { filOpenList_Click(item); });
    connect(filOpenList, &QListWidget::itemDoubleClicked, this, [this] { filOpenList_DblClick(); });
    connect(cmdOpenOK, &QPushButton::clicked, this, [this] { cmdOpenOK_Click(); });
    connect(txtOpenFile, &QLineEdit::returnPressed, this, [this] { cmdOpenOK_Click(); });
    // textEdited reports typing only, not setText, so names written by the program do not start
    // this search.
    connect(txtOpenFile, &QLineEdit::textEdited, this, [this] { ListeFolgtName(); });
    connect(cmdOpenCancel, &QPushButton::clicked, this, [this] {
        txtOpenFile->setFocus();
        hide();
    });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { s_.ui.shell->ShowHelp(Label6->text() == QLatin1String("EX5") ? 9977 : 9876); });
    HilfeTaste(this, cmdHelp);
    connect(cmdReturn, &QToolButton::clicked, this, [this] { cmdReturn_Click(); });
    // The full path is built before the call, because ChangeFolder clears this list and deletes
    // the item.
    connect(dirOpenList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item != nullptr) ChangeFolder(QDir(folder_).absoluteFilePath(item->text()));
    });
    // activated comes from the user's choice only, so the setCurrentIndex in ChangeFolder does not
    // lead back here.
    connect(drvOpenList, &QComboBox::activated, this, [this](int index) {
        const QString before = folder_;
        if (!ChangeFolder(drvOpenList->itemText(index))) ChangeFolder(before);
    });
    filOpenList->installEventFilter(this);
}

// An empty pattern becomes "*.*", and a typed "*.ex5" is kept as "*.EX5". QDir's name filters
// ignore case by default, so the upper case loses no files.
void frmCmnDlg::SetPattern(const QString& pattern) {
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern.toUpper();
    RefreshFiles();
}

// Refills the list from folder_ and pattern_ and leaves no entry current. Signals are blocked
// throughout, as a change of the current entry would call filOpenList_Click and overwrite the name
// box and preview.
void frmCmnDlg::RefreshFiles() {
    const QSignalBlocker block(filOpenList);
    filOpenList->clear();
    QDir dir(folder_);
    dir.setNameFilters({pattern_});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    filOpenList->addItems(dir.entryList());
    filOpenList->setCurrentRow(-1);
    // Wide enough for the longest name, up to half a screen; longer names scroll.
    int breite = 0;
    for (int i = 0; i < filOpenList->count(); ++i)
        breite = std::max(breite, filOpenList->fontMetrics().horizontalAdvance(filOpenList->item(i)->text()));
    const int rand =
        2 * filOpenList->frameWidth() + filOpenList->verticalScrollBar()->sizeHint().width() + 12;
    // The cap is half the width the constructor gives the dialog. If that half were 240 pixels, a
    // longest name of 150 with a rand of 30 would ask for 180, while a name of 300 would be held
    // at 240 and scroll.
    filOpenList->setMinimumWidth(std::min(breite + rand, TwipsToPixels(7400) / 2));
}

// Marks the entry whose name equals the typed text, ignoring case, or none. Typing "mix1.nu7"
// marks "MIX1.NU7", but "mix1" marks nothing. The signal block keeps the name box from being
// rewritten while the user types, and no preview is loaded.
void frmCmnDlg::ListeFolgtName() {
    const QSignalBlocker block(filOpenList);
    const QString text = txtOpenFile->text();
    for (int i = 0; i < filOpenList->count(); ++i) {
        if (filOpenList->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
            filOpenList->setCurrentRow(i);
            return;
        }
    }
    filOpenList->setCurrentRow(-1);
    filOpenList->clearSelection();
}

void frmCmnDlg::VorschauLeeren() {
    for (QPlainTextEdit* t : {Text1, Text2, Text3}) t->clear();
    Label5->clear();
    lblDatum->clear();
    cmdOpenOK->setEnabled(false);
}

// Checks the folder before touching anything: on failure it shows a message, returns false and
// leaves folder_ and the lists as they were. On success it refills both lists and puts the pattern
// into the name box, so a caller that wants a name there must write it afterwards.
bool frmCmnDlg::ChangeFolder(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) {
        s_.ui.msg->Box("Path not found: " + FromQ(folder), FromQ(windowTitle()), MsgIcon::None,
                       MsgButtons::Ok);
        txtOpenFile->setFocus();
        return false;
    }
    folder_ = dir.absolutePath();
    dirOpenList->clear();
    dirOpenList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    const int drive = drvOpenList->findText(QDir(QDir(folder_).rootPath()).absolutePath());
    if (drive >= 0) drvOpenList->setCurrentIndex(drive);
    RefreshFiles();
    lblOpenPath->setText(ToQ(KuerzePfad(FromQ(QDir::toNativeSeparators(folder_)), 55)));
    txtOpenFile->setText(pattern_);
    return true;
}

void frmCmnDlg::cmdReturn_Click() {
    QDir dir(folder_);
    if (!dir.cdUp()) return;  // a drive's root has no parent
    dirOpenList->setFocus();
    ChangeFolder(dir.absolutePath());
}

// The current entry counts only while it is also selected, because Qt keeps the two apart; an
// empty string means nothing is marked.
QString frmCmnDlg::SelectedName() const {
    const QListWidgetItem* item = filOpenList->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

void frmCmnDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

// Runs each time the dialog is shown, after ShowOpenDialog has filled the list. A listed file that
// matches the project or data set title is marked and replaces the name in the box. The title is
// compared with whole file names, so it matches only with its extension.
void frmCmnDlg::Form_Activate() {
    StatusBar1->showMessage(ToQ(DatenbankStatus(s_)));
    QString title;
    if (pattern_ == QLatin1String("*.NU7")) title = ToQ(s_.proj.sProjektTitel);
    if (pattern_ == QLatin1String("*.EX5")) title = ToQ(s_.exp.sExpDateiTitel);
    if (title.isEmpty()) return;
    for (int i = 0; i < filOpenList->count(); ++i) {
        if (filOpenList->item(i)->text().compare(title, Qt::CaseInsensitive) == 0) {
            // Already marked for the name box: selecting it again fires nothing, so preview it here.
            if (filOpenList->currentRow() == i)
                filOpenList_Click(filOpenList->item(i));
            else
                filOpenList->setCurrentRow(i);
            break;
        }
    }
}

// Puts the entry's name in the box and loads the preview chosen by its ending. A null item, as
// when the list loses its current entry, changes nothing. The fresh DialogVorschau keeps values of
// the file before from carrying over.
void frmCmnDlg::filOpenList_Click(QListWidgetItem* item) {
    if (item == nullptr) return;
    txtOpenFile->setText(item->text());
    Text1->clear();
    Text2->clear();
    const std::string path = FromQ(QDir(folder_).absoluteFilePath(item->text()));
    const QString upper = item->text().toUpper();
    DialogVorschau d;
    if (upper.endsWith(QLatin1String("EX5"))) {
        VorschauEx5(s_, path, d);
    } else if (upper.endsWith(QLatin1String("NU7"))) {
        VorschauNu7(s_, path, d);
        Label5->setText(ToQ(d.Label5));
        // setStyleSheet replaces the whole sheet, so the yellow background has to be given again
        // along with the text color.
        Label5->setStyleSheet(QString::fromLatin1(kGelb) +
                              (d.Label5Warnung ? QStringLiteral("color: rgb(255, 50, 50); font-weight: bold;")
                                               : QStringLiteral("color: black;")));
        Text3->setPlainText(ToText(d.Text3));
    } else {
        return;
    }
    lblDatum->setVisible(d.lblDatumVisible);
    // A project without a date line, or one that could not be read, shows no other project's date.
    lblDatum->setText(d.setDatum ? ToQ(d.lblDatum) : QString());
    Text1->setPlainText(ToText(d.Text1));
    Text2->setPlainText(ToText(d.Text2));
    cmdOpenOK->setEnabled(d.cmdOpenOK);
}

// Callers must have the final name in txtOpenFile, as ShowOpenDialog reads it from there once
// hide() has ended exec().
void frmCmnDlg::Accept() {
    txtOpenFile->setFocus();
    cmdOpenCancel->setProperty(kTag, QStringLiteral("FALSE"));
    // Taken: the dialog ends accepted. The project or data set is named after the file by whoever reads
    // it, once it was read: a file that cannot be read names nothing.
    setResult(QDialog::Accepted);
    hide();
}

void frmCmnDlg::filOpenList_DblClick() {
    if (!SelectedName().isEmpty()) Accept();
}

void frmCmnDlg::cmdOpenOK_Click() {
    cmdOpenOK->setFocus();
    const QString text = txtOpenFile->text();
    const QString selected = SelectedName();
    // Nothing is selected (after a deletion, say): there is no name to hand back.
    if (text.isEmpty()) return;
    if (!selected.isEmpty() && text == selected) {
        Accept();
        return;
    }
    for (int i = 0; i < filOpenList->count(); ++i) {
        if (filOpenList->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
            filOpenList->setCurrentRow(i);
            Accept();
            return;
        }
    }
    if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))) {
        OeffnePfad(text);
        return;
    }
    if (text.contains(QLatin1Char('?')) || text.contains(QLatin1Char('*'))) {
        NimmMuster(text);
        return;
    }
    NichtGefunden();
}

// A typed pattern lists what it matches and stays in the name box.
void frmCmnDlg::NimmMuster(const QString& pattern) {
    SetPattern(pattern);
    txtOpenFile->setText(pattern_);
    txtOpenFile->setFocus();
}

void frmCmnDlg::NichtGefunden() {
    s_.ui.msg->Box("File not found", FromQ(windowTitle()), MsgIcon::Critical, MsgButtons::Ok);
    txtOpenFile->setFocus();
}

// Relative text is joined to folder_; an absolute path is used as it is. With folder_ "C:/data",
// the text "sub/A.NU7" becomes "C:/data/sub/A.NU7" with the name "A.NU7". An existing folder is
// opened, a missing one reported, an existing file accepted and a pattern listed in its folder;
// whatever is left is not found.
void frmCmnDlg::OeffnePfad(const QString& text) {
    const QFileInfo typed(QDir(folder_).absoluteFilePath(QDir::fromNativeSeparators(text)));
    if (typed.isDir()) {
        ChangeFolder(typed.absoluteFilePath());
        txtOpenFile->setFocus();
        return;
    }
    const QString name = typed.fileName();
    if (!typed.dir().exists()) {
        ChangeFolder(typed.absolutePath());  // says that the folder is not found
        return;
    }
    if (typed.isFile()) {
        // The file is taken as typed, also when the pattern would not list it.
        ChangeFolder(typed.absolutePath());
        // ChangeFolder has just put the pattern into the box, so the name is written after it and
        // before Accept.
        txtOpenFile->setText(name);
        ListeFolgtName();
        Accept();
        return;
    }
    if (name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('*'))) {
        ChangeFolder(typed.absolutePath());
        NimmMuster(name);
        return;
    }
    NichtGefunden();
}

// Removes the marked file from disk after a Yes; any other answer changes nothing. If the removal
// fails, the error text is shown and list and preview stay. After success nothing is marked and
// the name box is empty, and cmdOpenOK_Click does nothing on an empty box.
void frmCmnDlg::DeleteSelectedFile() {
    const QString name = SelectedName();
    if (name.isEmpty()) return;
    const MsgAnswer a = s_.ui.msg->Box("Name: " + FromQ(name) + " Really delete?", "Confirm deleting",
                                       MsgIcon::Question, MsgButtons::YesNo);
    if (a != MsgAnswer::Yes) return;
    QFile file(QDir(folder_).absoluteFilePath(name));
    if (!file.remove()) {
        s_.ui.msg->Box(FromQ(file.errorString()), FromQ(windowTitle()), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    RefreshFiles();
    txtOpenFile->clear();
    Text1->clear();
    lblDatum->clear();
    Label5->clear();
    Text2->clear();
    Text3->clear();
}

// Returning true swallows the Delete key, so the list does not handle it too; other events go on
// to the base class.
bool frmCmnDlg::eventFilter(QObject* o, QEvent* e) {
    if (o == filOpenList && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        DeleteSelectedFile();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// name and folder are both input and result and change only when a file was taken; cancel is set
// in either case. Only the exact pattern "*.NU7" selects the project layout; any other gives the
// data set layout without the database and experimental data boxes.
void frmCmnDlg::ShowOpenDialog(std::string& name, std::string& folder, const std::string& pattern,
                               const std::string& caption, Flag& cancel) {
    setProperty(kTag, QStringLiteral("Open"));
    Text1->setVisible(true);
    Text2->setVisible(true);
    const bool projekt = pattern == "*.NU7";
    Label6->setText(projekt ? QStringLiteral("NU7") : QStringLiteral("EX5"));
    fraViewStoff->setTitle(projekt ? QStringLiteral("Project information")
                                   : QStringLiteral("File information"));
    Label3->setText(projekt ? QStringLiteral("substances of this project: ")
                            : QStringLiteral("substances of this data set: "));
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Text3)})
        w->setVisible(projekt);
    setWindowTitle(ToQ(caption));
    pattern_ = pattern.empty() ? QStringLiteral("*.*") : ToQ(pattern);
    // An empty or unreadable folder falls back to the one used last, which is loaded again because
    // the pattern may have changed.
    if (folder.empty() || !ChangeFolder(ToQ(folder))) ChangeFolder(folder_);
    lblOpenPath->setText(QDir::toNativeSeparators(folder_));
    // Nothing of an earlier use is shown until a file of this one is chosen; the list marks the name.
    VorschauLeeren();
    txtOpenFile->setText(name.empty() ? pattern_ : ToQ(FileNameOnly(name)));
    ListeFolgtName();
    pctFileOpen->setVisible(true);
    // A project preview shows its comment as the current one; a cancelled choice must not keep it, or
    // the next save would write another project's comment.
    const std::string kommentar = s_.proj.sProjektKommentar;
    // The name box takes the keys when the dialog comes up, its name marked to be typed over.
    txtOpenFile->setFocus();
    txtOpenFile->selectAll();
    exec();
    if (cmdOpenCancel->property(kTag).toString() != QLatin1String("FALSE")) {
        cancel = kTrue;
        s_.proj.sProjektKommentar = kommentar;
    } else {
        cancel = kFalse;
        name = FromQ(txtOpenFile->text());
        folder = FromQ(folder_);
        // The dialog can be used again, and a leftover "FALSE" would make the next cancelled
        // choice look accepted.
        cmdOpenCancel->setProperty(kTag, QString());
    }
    hide();
}

}  // namespace mixtherm
