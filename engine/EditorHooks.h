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
  std::function<bool()> chartSetValues;  // recompute the totals chart: true when it has bars
  std::function<void()> chartRePaint;
};

EditorHooks& editorHooks();

}  // namespace ledger
