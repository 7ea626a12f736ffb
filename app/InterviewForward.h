#pragma once
// The interview page bridge "InterviewForward": the one object the interview
// pages' shared script talks to over the web channel. Calls are asynchronous,
// so each carries a small descriptor of the element (tag, id, title, link
// addresses, type, checked, text) instead of a node.
//
// Only the four page calls below are callable from a page.

#include <QObject>
#include <QVariantMap>

namespace ledger {

namespace interview {
class Controller;
}

class InterviewForward : public QObject {
  Q_OBJECT

 public:
  InterviewForward(interview::Controller& controller, QObject* parent = nullptr);

  Q_INVOKABLE void eventLinkClick(const QVariantMap& element);
  Q_INVOKABLE void eventDragStart(const QVariantMap& element);
  Q_INVOKABLE void eventDrop(const QVariantMap& element);
  Q_INVOKABLE void setFocus();

  // Page events count only while the program's own page is shown and filled.
  void setListening(bool on) { listening_ = on; }

 private:
  interview::Controller& controller_;
  bool listening_ = false;
};

}  // namespace ledger
