/*
 * Turns calls from the page script into calls on the interview controller: the three element
 * events first convert the script's map to a PageElement, while setFocus passes straight through.
 * A call that arrives while listening_ is false is dropped.
 */
#include "app/InterviewForward.h"

#include "app/core/InterviewPane.h"

namespace ledger {

namespace {

interview::PageElement elementOf(const QVariantMap& m) {
  // A key the page left out gives an invalid QVariant, which becomes an empty string here and
  // false for checked, so a descriptor may be partial.
  auto text = [&](const char* key) { return m.value(QLatin1String(key)).toString().toStdString(); };
  interview::PageElement e;
  e.tag = text("tag");
  e.id = text("id");
  e.title = text("title");
  e.href = text("href");
  e.target = text("target");
  e.parentHref = text("parentHref");
  e.type = text("type");
  e.text = text("text");
  e.checked = m.value(QStringLiteral("checked")).toBool();
  return e;
}

}  // namespace

InterviewForward::InterviewForward(interview::Controller& controller, QObject* parent)
    : QObject(parent), controller_(controller) {}

void InterviewForward::eventLinkClick(const QVariantMap& element) {
  if (listening_) controller_.eventLinkClick(elementOf(element));
}

void InterviewForward::eventDragStart(const QVariantMap& element) {
  if (listening_) controller_.eventDragStart(elementOf(element));
}

void InterviewForward::eventDrop(const QVariantMap& element) {
  if (listening_) controller_.eventDrop(elementOf(element));
}

void InterviewForward::setFocus() {
  if (listening_) controller_.setFocus();
}

}  // namespace ledger
