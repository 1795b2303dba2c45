#pragma once
#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace mixtherm {

// A window's menu row that shows every entry: where the window is narrower than the row, the entries that
// do not fit go on, in their order, in a second row below it, rather than behind the "»" a menu bar folds
// them into. Entries are added to the first row (`Erste`); the rows share them out as the width changes.
class MenueZeilen : public QWidget {
  public:
    explicit MenueZeilen(QWidget* parent);

    QMenuBar* Erste() const { return erste_; }
    QMenuBar* Zweite() const { return zweite_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // The room the style leaves in a row: at each end, and between two entries.
    struct Raender {
        int rand;
        int abstand;
    };
    Raender Abstaende() const;
    // The entries of the first row at that width (the rest go to the second).
    int ObenBei(int breite) const;
    void Verteilen(int breite);
    int Breite(QAction* a) const;

    QMenuBar* erste_;
    QMenuBar* zweite_;
    QList<QPointer<QAction>> alle_;  // in their order, over both rows
    bool verteilt_ = false;          // the rows' own moves are no entries added or taken away
};

}  // namespace mixtherm
