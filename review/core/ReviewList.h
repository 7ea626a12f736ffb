#pragma once
// The review list: the items a review run finds, the rows of the review
// window (Errors above Reviews, each kind in the order found), the user's
// ticks and the jump from a row to the field at fault.
//
// A row points at its field by keys (return, form, copy, field) that are
// resolved only when the user jumps, so a copy deleted since the review can
// never be reached through a stale pointer. Rows hold plain text.

#include <string>
#include <vector>

namespace ledger {
class FieldData;
class FormData;
}

namespace ledger::review {

// Where an item points: resolved in the returns when the user jumps.
struct FieldKey {
  int ret = 0;
  std::string form;
  int copy = 0;  // 0-based, when the review ran
  std::string field;
  // The copy itself as the review found it: only compared with the copies
  // the form holds now, never followed. A copy removed since is retired, not
  // freed, until New or Open, which forget the list first, so no later copy
  // can stand where it stood.
  const FormData* copyMade = nullptr;
};

// The field a key names now, or nullptr when the form, copy or field is gone.
// A key that names its copy finds that copy wherever it stands now (a copy
// before it deleted moves it up), and nothing once it is deleted.
FieldData* resolve(const FieldKey& key);

struct ReviewRow {
  std::string kind;  // "Error" or "Review"
  std::string text;  // the display text
  int item = 0;      // the item number, 1 for the first item of the run
  bool ticked = false;
  bool mailNotice = false;  // a Review row saying the return is mailed, not filed over NETFILE
};

// What the Qt window shows of the list; the list tells it when to redraw.
class ReviewView {
 public:
  virtual ~ReviewView() = default;
  virtual void changed() = 0;        // rows, text, Refresh button
  virtual void show(bool raise) = 0; // shown; brought to the front when asked
  virtual void close() = 0;
};

constexpr const char* kReviewSuffix = "\n\nPlease review this item. Tick box Reviewed if it is correct.";
constexpr const char* kGstMissing = "Mandatory field is missing: GST credit on form ID";
constexpr const char* kErrorTickRefused =
    "You can't tick box for \"Error\" item. Please fix the error in tax return.";
constexpr const char* kCopyGone =
    "The copy of form %s this item was found on has been deleted since the review. Click Refresh to "
    "review the return again.";
constexpr const char* kChangedNotice =
    "Tax return has been changed. All reviewed items need to be checked again.\nPlease refresh the list.";

// The first paragraph of a text: what a Review item's tick is remembered by.
std::string firstParagraph(const std::string& text);

class ReviewList {
 public:
  // ---- rows (the window's columns)
  std::vector<ReviewRow> rows;
  int reviewStart = 0;          // number of Error rows
  std::vector<FieldKey> jumps;  // the jump target of item n at n - 1
  int reviewedReturn = -1;      // the return the rows belong to; -1: none yet
  bool created = false;         // the window exists (the first run makes it)
  bool justShowed = true;
  bool byRefresh = false;
  bool refreshEnabled = false;
  std::string text;             // the text area
  bool textBlue = false;
  ReviewView* view = nullptr;
  // Whether the last Done of return 0 or 1 listed a notice that the return is
  // mailed: NETFILE does not send it, while the barcode still prints.
  bool mailOnly[2] = {false, false};

  // Places a row: Reviews at the end, Errors after the Errors; the row index.
  int addReviewList(const std::string& display, const std::string& kind, int item);
  void clearReviewList();
  // Forgets the last run: no rows, no jumps, no return (New and Open).
  void forget();

  // ---- the user's actions
  // A tick box clicked to `state`: stored in or removed from the reviewed
  // return's ticks; an Error row refuses the tick with a message.
  void tick(int row, bool state);
  // A row selected: its text in the text area (not while an entry is refused).
  void select(int row);
  // Done: the marks of the return the rows belong to, then the window closes.
  void done();
  // Refresh: a new run, without bringing the window to the front.
  void refresh();
  // The window became key: a changed return shows the notice and enables Refresh.
  void becameKey();
  // A row double-clicked: the editor shows the item's field. False when the
  // row or its field no longer exists.
  bool gotoSource(int row);

  void redraw() {
    if (view) view->changed();
  }
};

ReviewList& reviewList();
// Whether the review, when last done on return `ret`, found that it is mailed
// (it may not be filed over NETFILE).
bool mailedOnly(int ret);
// A fresh list and run state (tests; paired with resetEngine).
void resetReview();

// Between these, the items of one check: the same text on the same field is
// listed once.
void beginCheck();
void endCheck();

// ---- the adders the checks use (copy numbers count from 1; 0 is the first copy)
void add_review_list(const std::string& message, int isError, const std::string& field,
                     const std::string& form, int copyNumber = 0);
// The filing-field pass: once per form, field and copy in a run.
void add_review_list1(const std::string& message, int isError, const std::string& field,
                      const std::string& form, int copyNumber = 0);
void add_review_list2(const std::string& message, int isError, const std::string& field,
                      FormData& copy);

}  // namespace ledger::review
