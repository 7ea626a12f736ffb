#pragma once
// What clearing, deleting and the identification check ask of the form
// editor and the totals chart beyond the Platform services. The program
// installs them once its windows exist; a hook left empty does nothing, so
// the core and its tests run without windows.

#include <functional>
#include <string>

namespace ledger {

struct EditorHooks {
  std::function<void()> clearNameBoxes;  // the editor's first, second and family name boxes
  std::function<void()> restoreValue;    // refill the shown form page from the fields
  std::function<void(int page)> setPageIndex;               // the page shown, 1 = the first
  std::function<void(const std::string& anchor)> setNamedSpan;  // highlight a page anchor
  // Show that copy of the form again from its page files, the page file
  // chosen anew (a form whose pages follow one of its own fields).
  std::function<void(const std::string& form, int copy)> loadForm;
  // The summary chart: read the seven totals again, true when one changed;
  // redraw it.
  std::function<bool()> chartSetValues;
  std::function<void()> chartRePaint;
};

EditorHooks& editorHooks();

// What every operation that may change the return's values ends with: the
// summary chart reads its totals again and redraws only when one changed.
void refreshChart();

}  // namespace ledger
