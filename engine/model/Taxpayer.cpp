#include "engine/model/Taxpayer.h"

#include "engine/model/Engine.h"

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

Taxpayer::Taxpayer(int at)
    : index(at),
      linkRun(lastTaken(at, Taken::kLinkRun)),
      startRoom(lastTaken(at, Taken::kStartRoom)) {}

StartRoom* Taxpayer::startRoomNow() { return engine().calculation_inited ? nullptr : &startRoom; }

Taxpayer::~Taxpayer() = default;
void ReturnDelete::operator()(Taxpayer* r) const { delete r; }

void Taxpayer::reset_netfileResults() {
  NetfileXML.clear();
  ReFileXML.clear();
  NetfileReceiptUnknown.clear();
  ReFileReceiptUnknown.clear();
  T1135ReceiptUnknown.clear();
}

}  // namespace ledger
