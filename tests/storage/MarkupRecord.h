#pragma once
// What a streaming read of the tax file's markup gives its visitor, as one
// text: each start with the attributes the layout names, the character data
// of each element run together (a parser may cut it anywhere), each end.

#include <string>
#include <string_view>

#include "storage/TaxFileFormat.h"

namespace ledger::testing {

class MarkupRecord : public MarkupVisitor {
 public:
  std::string record;

  std::string start(int depth, std::string_view name, const Attribute& attribute, bool empty) override {
    endText();
    static const char* const kNames[] = {"name",       "type",       "index",          "spouseForm",
                                         "add4ReFile", "spouse_add4ReFile", "fields4ReFile", "spouse_fields4ReFile",
                                         "inUse",      "delFormData4ReFile", "spouse_delFormData4ReFile",
                                         "set",        "disabled",   "showed",         "decimalSep",
                                         "groupSep",   "other"};
    record += "<" + std::to_string(depth) + " " + std::string(name) + (empty ? " empty" : "");
    for (const char* a : kNames)
      if (const auto v = attribute(a)) record += " " + std::string(a) + "=[" + std::string(*v) + "]";
    record += ">\n";
    return {};
  }
  std::string text(int depth, std::string_view content) override {
    if (textDepth_ != depth) endText();
    textDepth_ = depth;
    text_ += content;
    return {};
  }
  std::string end(int depth, std::string_view name) override {
    endText();
    record += "</" + std::to_string(depth) + " " + std::string(name) + ">\n";
    return {};
  }
  // Ends the character data being run together.
  void endText() {
    if (textDepth_ >= 0) record += "text " + std::to_string(textDepth_) + " [" + text_ + "]\n";
    textDepth_ = -1;
    text_.clear();
  }

 private:
  int textDepth_ = -1;
  std::string text_;
};

}  // namespace ledger::testing
