#pragma once
// Reaching any field of any copy of any form of either return by names.
// Copy and return are texts holding a decimal number; the return is read
// only when a copy is given. Unknown forms, copies or fields read as absent
// (0 for the numeric functions) and are never written.

#include <optional>
#include <string>
#include <vector>

#include "engine/field/Value.h"

namespace ledger {

class FieldData;
class FormBase;
class FormData;

using OptText = std::optional<std::string>;

Value getFieldValue(const std::string& field, const std::string& form, OptText copy = std::nullopt,
                    OptText ret = std::nullopt);
void setFieldValue(const std::string& value, const std::string& field, const std::string& form,
                   OptText copy = std::nullopt, OptText ret = std::nullopt);
double getFieldSumValue(const std::string& field, const std::string& form, OptText ret = std::nullopt);
double getRoundSumValue(const std::string& field, const std::string& form, OptText ret = std::nullopt);
double getFieldCountValue(const std::string& field, const std::string& form, OptText ret = std::nullopt);
double getFieldMaxValue(const std::string& field, const std::string& form, OptText ret = std::nullopt);

// The field itself (nullptr when absent), resolved like getFieldValue.
FieldData* findField(const std::string& field, const std::string& form, OptText copy = std::nullopt,
                     OptText ret = std::nullopt);
FormBase* findForm(const std::string& form, int ret);

// Switches the current return to the one being calculated, and back. Nests.
void setLocalTaxpayer();
void restoreLocalTaxpayer();

bool formUsed(const std::string& formName);
int getFormIndex(const std::vector<FormData*>& copies, const FormData* copy);
int extractNumber(const std::string& caption);
// Recalculates the fields of a copy of the current return that read other copies.
void calExternal(const std::string& formName, int copyIndex);
bool isAFRMsgSlip(const std::string& formName);

// Creates the engine's shared tables (run once by the start-up).
void forms_init();

}  // namespace ledger
