#pragma once
// The closed table of form "X12"'s variables, filled by family: the
// return's (X12Return.cpp) and the T1135 statement's (X12T1135.cpp), with
// the reads they share. Every read is of copy 0 of a form of the current
// return; a form not yet in use reads empty.
#include <functional>
#include <string>
#include <unordered_map>

namespace ledger::x12 {

using Text = std::function<std::string()>;
using Condition = std::function<bool()>;

struct Table {
  std::unordered_map<std::string, Text> texts;
  std::unordered_map<std::string, Condition> conditions;
};

void addReturnVariables(Table& table);  // X12Return.cpp
void addT1135Variables(Table& table);   // X12T1135.cpp

// A field's text, whether it holds a non-empty text, its number.
std::string text(const char* field, const char* form);
bool ticked(const char* field, const char* form);
double number(const char* field, const char* form);
// "%04i-%02i-%02i" of three date parts when none is 0, else "".
std::string isoDate(double year, double month, double day);

}  // namespace ledger::x12
