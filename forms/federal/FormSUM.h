#pragma once
// Form SUM: the summary of a return. Page 1 shows the main T1 amounts in
// five columns (this return, the other return of a couple, the family, last
// year, the change); pages 2 to 4 estimate the benefits the return's figures
// give: the GST/HST credit, the Canada child benefit and the provincial and
// territorial benefits. No other form reads it; it is never printed.

#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FormSUM : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  void init_value() override;
  const MethodTable& methods() const override;

  // A cell of the five-column chart: the row is the field being calculated.
  void chart_cal(int column);
  // A line of the benefit estimates (FormSUM_Benefits.cpp).
  void estimate_cal();
};

namespace sum {

// The benefit estimates' fields of page `page` (0, 2, 3 or 4), declared in
// the copy being built.
void declareEstimateFields(FormData& copy, int page);
// Their sources, declared by the form type.
void declareEstimateSources(FormBase& type);
// Every calculated field of the estimates, for the copy's method table.
void forEachEstimate(void (*add)(const std::string& field, void* context), void* context);
// Calculates the estimate `field`; false when it is not one.
bool calculateEstimate(const FieldData& field);

}  // namespace sum

}  // namespace ledger
