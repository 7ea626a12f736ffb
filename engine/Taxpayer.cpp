#include "engine/Taxpayer.h"

#include "engine/Engine.h"
#include "engine/FieldData.h"

namespace ledger {

namespace {
// How much the last start of each return took of its start room and of
// its link run.
enum class Taken { kStartRoom, kLinkRun };
std::atomic<std::size_t>& lastTaken(int index, Taken what) {
  static std::atomic<std::size_t> taken[2][2];
  return taken[index == 0 ? 0 : 1][static_cast<int>(what)];
}
}  // namespace

Taxpayer::Taxpayer(int index)
    : index(index),
      linkRun(lastTaken(index, Taken::kLinkRun)),
      startRoom(lastTaken(index, Taken::kStartRoom)) {}

StartRoom* Taxpayer::startRoomNow() { return engine().calculation_inited ? nullptr : &startRoom; }

Taxpayer::~Taxpayer() = default;

void Taxpayer::init_taxpayer() {
  reviewDone = false;
  barcodeReviewDone = false;
  init_forms();
  formList = std::make_unique<formlist>(this);
  formList->loadFormList();
  for (int i = 0; i < formList->iFormcount; ++i) {
    if (FormBase* t = form(formList->getForm(i))) {
      t->formType = formList->getFormType(i);
      t->formMultiFormData = formList->getMulti(i) != "N";
    }
  }
}

void Taxpayer::init_forms() {
  allForms.removeAllObjects();
  if (engine().registry) engine().registry(*this);
}

FormBase* Taxpayer::add_form(std::unique_ptr<FormBase> form, const std::string& name) {
  FormBase* raw = form.get();
  raw->parent = this;
  owned_.push_back(std::move(form));
  raw->init();
  allForms.setObject(raw, name);
  return raw;
}

void Taxpayer::add_calculation_fields() {
  Engine& e = engine();
  // The form types that declare sources now, in order. Each links copy 0,
  // whose fields, records and tables were last touched when it was
  // declared: the memory of the next form types' links is asked for ahead,
  // the tables two form types ahead and what they lead to one ahead.
  std::vector<FormBase*> types;
  types.reserve(allForms.count());
  allForms.objectEnumerator();
  while (FormBase* t = allForms.nextObject())
    if (t->formType != "C") types.push_back(t);
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i + 2 < types.size()) types[i + 2]->prefetchLinks(FormBase::Prefetch::Tables);
    if (i + 1 < types.size()) types[i + 1]->prefetchLinks(FormBase::Prefetch::Fields);
    e.calculationFormIndex = 0;
    if (types[i]->formDatas.empty()) continue;  // a child form type before its first child
    types[i]->declareAllSources();
  }
  e.calculationFormIndex = 0;
}

void Taxpayer::init_field_values() {
  for (FormBase* t : allForms.values()) {
    if (t->internalField || t->formType == "C") continue;
    // The copies as they stand now: a copy's initial values may add or drop
    // copies. Most form types have one copy, which needs no list of its own.
    if (t->formDatas.size() == 1) {
      t->formDatas.front()->init_value();
      continue;
    }
    const std::vector<FormData*> copies = t->formDatas;
    for (FormData* c : copies) c->init_value();
  }
}

void Taxpayer::add_field_help(const std::string& formName, const std::string& field,
                              const std::string& anchor) {
  if (FormBase* t = form(formName))
    if (FormData* c0 = t->copy(0))
      if (FieldData* f = c0->field(field)) f->helpFile = anchor;
}

void Taxpayer::reset_netfileResults() {
  NetfileXML.clear();
  ReFileXML.clear();
}

bool Taxpayer::isFiled() const {
  if (!NetfileXML.empty()) return true;
  if (FormBase* id = form("ID"))
    if (FormData* c0 = id->copy(0))
      if (FieldData* f = c0->field("ReFile")) return !f->value().empty();
  return false;
}

bool Taxpayer::otherReturnFiled() const {
  Engine& e = engine();
  return e.taxpayerNumber == 2 && e.taxpayers.size() == 2 && e.taxpayer(index == 0 ? 1 : 0).isFiled();
}

}  // namespace ledger
