#pragma once
// The form page bridge "EditForward": the one object the form pages' shared
// script talks to over the web channel. Calls from the page are
// asynchronous, so every event carries the element's name and its current
// value, and the page reports each edit as it happens: the bridge keeps the
// entry being typed, which lets `forceBlur` (and so `validateField`) commit
// it at once without waiting on the page.
//
// Only the five event methods below are callable from a page.

#include <QObject>
#include <QString>

class QTimer;

#include <string>
#include <vector>

namespace ledger {

class FieldData;
class FormData;
class ViewEdit;

class EditForward : public QObject {
  Q_OBJECT

 public:
  enum Kind { kInput = 1, kSelect = 2 };

  explicit EditForward(ViewEdit& editor, QObject* parent = nullptr);

  // ---- called by the page script
  Q_INVOKABLE void eventFocus(const QString& name, const QString& value);
  Q_INVOKABLE void eventInput(const QString& name, const QString& value);
  Q_INVOKABLE void eventBlur(const QString& name, const QString& value);
  Q_INVOKABLE void eventDblclick(const QString& name);
  Q_INVOKABLE void eventSelect(const QString& name, const QString& value);

  // ---- native side
  // A new page is being loaded: events of the page on screen no longer count.
  void pageLoading();
  // The page now shown has loaded, with its named elements in document order.
  void pageReady(std::vector<std::pair<std::string, Kind>> elements);
  bool isReady() const { return ready_; }
  const std::vector<std::pair<std::string, Kind>>& elements() const { return elements_; }

  // The element of that name and kind exists on the page shown.
  bool namedNode(const std::string& name, Kind kind) const;
  // Applies an entry: checks, stores, reacts, refreshes, records.
  void processEvent(const std::string& name, const std::string& value, Kind kind);
  // A double click: the field's help name and the fields it is calculated from.
  void processEvent1(const std::string& name);

  // Puts the focus into the input of that name (window brought to the front).
  void setInputElementFocus(const std::string& name);
  // Commits the entry being edited (unless blur events are being ignored),
  // then takes the focus out of the page's input.
  void forceBlur();
  void triggerTimer();
  // Records a change for re-filing.
  void addField4ReFile(FieldData& field, const std::string& oldDisplay);

  // True while an entry is being typed (the page reported a focus or an edit).
  bool hasPendingEntry() const { return pending_.active; }

  // ---- state of the entry road
  bool validation = true;  // false while a refused entry is pending
  std::string savedForm;
  int savedFormIndex = 0;
  std::string savedFieldName;
  // The field (input, tick box or list) that has the focus on the page, as
  // the page last reported it; empty when none has.
  std::string focusedName;
  std::string currValidField;
  bool stopResponse2Blur = false;

 private:
  struct Entry {
    bool active = false;
    std::string name;
    std::string value;
  };

  FieldData* shownField(const std::string& name) const;
  FormData* shownCopy() const;
  bool sameAsRefused(const std::string& name) const;
  void stampAmended();

  ViewEdit& editor_;
  bool ready_ = false;
  std::vector<std::pair<std::string, Kind>> elements_;
  Entry pending_;    // the input being edited, with its latest text
  Entry committed_;  // an entry committed natively whose page blur is still to come
  std::string refusedEntry_;
  QTimer* focusTimer_;
  int processing_ = 0;
};

}  // namespace ledger
