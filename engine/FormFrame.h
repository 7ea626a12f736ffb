#pragma once
// The form frame's reads of the work under way (`FormFrame`, declared with
// the copies in engine/FormData.h): the engine's state read where it stands,
// as cheap as reading it there. Only the sources that call them include this
// header, so a change of the engine's state rebuilds those and not every
// source that names a form type.

#include <string>

#include "engine/Engine.h"
#include "engine/FormData.h"

namespace ledger {

inline const std::string& FormFrame::residenceProvince() { return engine().currProvince; }
inline void FormFrame::setResidenceProvince(const std::string& province) {
  Engine& e = engine();
  e.storedProvince = e.currProvince;
  e.currProvince = province;
}
inline const std::string& FormFrame::checkedEntry() { return engine().validValue; }
inline FieldData* FormFrame::lineWorkedOut() { return engine().currCalculationField; }
inline bool FormFrame::isCouple() { return engine().taxpayerNumber == 2; }
inline bool FormFrame::inBatch() { return engine().inBatch(); }
inline bool FormFrame::importing() { return engine().importing; }
inline int FormFrame::returnIndex() { return engine().currTaxpayer; }
inline Taxpayer& FormFrame::returnWorkedOut() { return engine().current(); }
inline char FormFrame::groupSeparator() { return engine().groupSep; }
inline const std::string& FormFrame::resourceFolder() { return engine().configDir; }

}  // namespace ledger
