// Labels and buttons whose texts change while the window is open (read-outs, captions, status texts).
// They keep room for what they show: a text is never cut off at a box's edge.
#pragma once
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;

namespace mixtherm {

// A read-out box keeps room for the texts it usually shows, so that its row does not jump as the texts
// change.
void PlatzFuer(QLabel* l, std::initializer_list<const char*> texte);
// Shows `text`; a text longer than those the box keeps room for widens the box rather than being cut.
void ZeigeText(QLabel* l, const QString& text);
// Sets a button's caption. In a narrow window the button gives way before the boxes beside it, down to
// its caption (bold where its style sheet makes it bold).
void Beschrifte(QPushButton* b, const QString& text);

// A status line: fixed boxes at the left and panels of text that share the rest of the line in
// proportion to their texts, so that both are whole where there is room. Where they do not fit, the
// panels first take a somewhat smaller font, so that the line stays one line high; in a window narrower
// still a panel breaks its text into lines and the line grows instead of cutting the text off.
class StatusZeile : public QWidget {
  public:
    explicit StatusZeile(QWidget* parent);
    void AddBox(QWidget* w);
    void AddPanel(QLabel* l);
    void SetText(QLabel* panel, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    // As high as the panels' texts need at their present widths.
    void Anpassen();
    // The panels' font: the window's, or the largest smaller one (down to four fifths) with which all
    // texts fit on one line.
    void Schrift();

    QHBoxLayout* layout_;
    std::vector<QWidget*> boxen_;
    std::vector<QLabel*> panels_;
};

// Two groups of controls, `vorn` and `hinten`, side by side in one row where the row has room for both
// at their smallest widths, else `hinten` in a row below `vorn`. A window then gives its content the
// height of one row wherever it is wide enough.
class Zeilenpaar : public QWidget {
  public:
    Zeilenpaar(QWidget* parent, QLayout* vorn, QLayout* hinten);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    bool event(QEvent* e) override;

  private:
    void Richten();
    int Nebeneinander() const;  // the width both groups need side by side

    QBoxLayout* layout_;
    QLayout* vorn_;
    QLayout* hinten_;
};

}  // namespace mixtherm
