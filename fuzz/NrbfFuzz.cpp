// Hostile save files against the record reader. Build and run:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DHUELOOP_FUZZ=ON -DHUELOOP_BENCH=OFF
//   cmake --build build-fuzz -j 4 --target NrbfFuzz
//   build-fuzz/NrbfFuzz -max_total_time=600 CORPUS_DIR   (seed it with any save files)
#include <cstdint>
#include <string>

#include "board/BoostsData.h"
#include "engine/Nrbf.h"
#include "records/CountGame.h"
#include "records/HeadLevelDatas.h"
#include "records/UIProgressData.h"
#include "services/FinishLevelData.h"

namespace {

// Whatever reads as a record must write and read back to the same record.
template <class T>
void Check(std::string_view bytes) {
  T record;
  std::string why;
  if (!hl::NrbfRead(bytes, record, why)) return;
  T again;
  if (!hl::NrbfRead(hl::NrbfWrite(record), again, why) || !(hl::NrbfToObject(again) == hl::NrbfToObject(record)))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check<hl::HeadLevelDatas>(bytes);
  Check<hl::UIProgressData>(bytes);
  Check<hl::CountGame>(bytes);
  Check<hl::BoostsData>(bytes);
  Check<hl::FinishLevelData>(bytes);
  return 0;
}
