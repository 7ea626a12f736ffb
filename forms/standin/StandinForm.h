#pragma once
// The stand-in form type: a form of the registry that is not built yet. It
// carries the form's name, number and deferral, and declares exactly the
// fields that built forms read from it (its rows in StandinFields.cpp), so
// that their declared sources resolve and the registration order is already
// the final one. A stand-in calculates nothing and accepts every entry.

#include <memory>
#include <span>
#include <string>

#include "engine/FieldShow.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"

namespace ledger {

// One field that other forms read from a form not built yet. Its page shows
// it on page 1 with the form's wording of the line, unless the row is marked
// `internal()`: a value no person enters, on no page.
struct StandinField {
  const char* form;
  const char* name;
  int type;
  const char* label = nullptr;  // the form's wording of the line, number leading
  int subType = 0;
  const char* dec = nullptr;  // decimals as text; none: the type's default
  const char* def = nullptr;  // the value the real form declares by default
  FieldShow show{};
  bool shown = true;

  // How the page shows the row, written after it, as on a built form's table.
  constexpr StandinField under(const char* heading) const {
    StandinField s = *this;
    s.show.heading = heading;
    return s;
  }
  constexpr StandinField inner() const {
    StandinField s = *this;
    s.show.column = Column::Inner;
    return s;
  }
  constexpr StandinField among(std::span<const Choice> choices) const {
    StandinField s = *this;
    s.show.choices = choices;
    return s;
  }
  constexpr StandinField tick() const {
    StandinField s = *this;
    s.show.tick = true;
    return s;
  }
  constexpr StandinField internal() const {
    StandinField s = *this;
    s.shown = false;
    return s;
  }
};

// The rows of one form (empty when no built form reads it).
std::span<const StandinField> standinFields(const std::string& formName);
// Every row, grouped by form.
std::span<const StandinField> allStandinFields();

class FormStandin : public FormData {
 public:
  void add_fields() override;
};

class FormStandinChild : public FormDataChild {
 public:
  void add_fields() override;
};

class FormStandins : public FormTypeOf<FormStandin> {
 public:
  FormStandins(std::string name, std::string number, bool deferred)
      : FormTypeOf(std::move(name), std::move(number), deferred) {}
};

// A child form type ("MOTOR", "T1139", "T1175") not built yet: no copy at
// start-up, child copies made on request.
class FormStandinChilds : public FormBaseChild {
 public:
  FormStandinChilds(std::string name, std::string number, bool deferred)
      : FormBaseChild(std::move(name), std::move(number), deferred) {}
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormStandinChild>(); }
};

// True for a form type made by makeStandin (tests and diagnostics).
bool isStandin(const FormBase& form);
// False for a stand-in row marked internal: the page leaves it out.
bool standinShows(const std::string& formName, const std::string& fieldName);

}  // namespace ledger
