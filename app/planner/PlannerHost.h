#pragma once
// What a planner's sheet needs of the window it sits over: a parent, the
// form it shows beside its graph, a help page and the name of a return as
// the navigator shows it. The window implements it (app/WindowPlannerHost),
// so the planners never reach the window's own classes.

#include <QString>

#include <string>

class QWidget;

namespace ledger {

class PlannerHost {
 public:
  virtual ~PlannerHost() = default;
  // The window the sheets are modal over.
  virtual QWidget* sheetParent() = 0;
  // Shows form `name` (its first copy and page) in the editor.
  virtual void showForm(const std::string& name) = 0;
  // Opens `page` of the help folder; false when there is no such page.
  virtual bool showHelpPage(const std::string& page) = 0;
  // Return `ret` (0 or 1) as the navigator's chooser names it, or
  // "Taxpayer <n>" when it names none.
  virtual QString returnName(int ret) const = 0;
};

}  // namespace ledger
