// The GO table: the interview page that a "GO_" link for a form opens. Every
// target is a detail page of the page tree that works on the current copy of
// its form.

#include "interview/model/InterviewTables.h"

namespace ledger::interview {
namespace {

constexpr GoRow kGoPages[] = {
    {"S5A", "I4mn2"},
    {"T777", "I3mn2"},
    {"TL2", "I3mn8"},
    {"T2125", "I3mn022"},
    {"T1163", "I3mn0421"},
    {"T1164", "I3mn0423"},
    {"T1273", "I3mn0441"},
    {"T1274", "I3mn0443"},
    {"T2042", "I3mn0431"},
    {"T2121", "I3mn053"},
    {"S3", "I3mn112"},
    {"S3A", "I3mn118"},
    {"T2091(IND)", "I3mn128"},
    {"T1255", "I3mn129"},
    {"T776", "I3mn22"},
    {"T1-M", "I3mn331"},
    {"T2209", "I3mn303"},
    {"T2036", "I3mn305"},
    {"MEDICAL", "I4mn27"},
    {"T10141WS", "I4mn52BC"},
    {"T10142WS", "I4mn56BC"},
    {"ON-WSA", "I4mn54ON"},
};

}  // namespace

std::span<const GoRow> goPageRows() { return kGoPages; }

}  // namespace ledger::interview
