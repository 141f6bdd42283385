// libFuzzer's entry point. FUZZ_TARGET is one of the functions of FuzzTargets.h.
#include "engine/platform/EngineLog.h"
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EngineLog::SetSink([](EngineLog::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_TARGET({data, size});
    return 0;
}
