// Help by topic number. The topics are pages of the "help" folder in the program folder (its name in
// any case), named by their number (11223.html); they open in a help window of our own, which the exit
// closes.
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "base/Services.h"

namespace mixtherm {

class HelpService {
  public:
    HelpService(QString appFolder, Services& ui) : appFolder_(std::move(appFolder)), ui_(ui) {}
    // The pages still open go with the service: a page whose dialog has closed belongs to no window.
    ~HelpService();
    HelpService(const HelpService&) = delete;
    HelpService& operator=(const HelpService&) = delete;
    // Opens the topic's page; without a help folder, explains where help is expected.
    void ShowTopic(int topic, QWidget* parent);
    // Opens the contents page; without it, explains where help is expected.
    void ShowContents(QWidget* parent);
    // The note about the help files.
    void ShowHinweis();
    // Closes every help window.
    void CloseAll();
    // The page file of a topic, or an empty text when it does not exist.
    QString TopicFile(int topic) const;
    int OpenWindows() const;

  private:
    void ShowFile(const QString& file, QWidget* parent);

    QString appFolder_;
    Services& ui_;
    QList<QPointer<QWidget>> windows_;
};

}  // namespace mixtherm
