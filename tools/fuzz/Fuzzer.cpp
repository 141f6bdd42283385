// libFuzzer's entry point. FUZZ_TARGET is one of the functions of FuzzTargets.h.
#include "foundation/log/Log.h"
#include "fuzz/FuzzTargets.h"

// In place of Log.cpp: the real log keeps every line, which over millions of inputs would look like a leak.
template <LogStamp Stamp>
void StampedLog<Stamp>::Info(std::string_view) {}
template <LogStamp Stamp>
void StampedLog<Stamp>::Error(std::string_view) {}
template class StampedLog<LogStamp::Plain>;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_TARGET({data, size});
    return 0;
}
