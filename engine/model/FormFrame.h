#pragma once
// The form frame's reads of the work under way (`FormFrame`, declared with
// the copies in engine/model/FormData.h): the engine's state read where it stands,
// as cheap as reading it there. Only the sources that call them include this
// header, so a change of the engine's state rebuilds those and not every
// source that names a form type.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/FormData.h"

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
inline int FormFrame::returnCount() { return static_cast<int>(engine().taxpayers.size()); }
inline Taxpayer* FormFrame::returnAt(int ret) {
  Engine& e = engine();
  return ret >= 0 && ret < static_cast<int>(e.taxpayers.size()) ? e.taxpayers[static_cast<std::size_t>(ret)].get()
                                                                 : nullptr;
}
inline bool FormFrame::clearingUnderWay() { return engine().clearing; }
inline const std::vector<std::string>& FormFrame::provincesVisited() { return engine().visitedProvince; }
inline FormFrame::OnReturn::OnReturn(int ret) : saved_(engine().currTaxpayer) { engine().currTaxpayer = ret; }
inline FormFrame::OnReturn::~OnReturn() { engine().currTaxpayer = saved_; }

}  // namespace ledger
