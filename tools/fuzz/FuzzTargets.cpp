#include "fuzz/FuzzTargets.h"

#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/data/DataGame.h"

namespace {

// Whatever was read must survive being written and read again, or the next save would be lost.
void VerifyRoundTrip(const BaseMetaStruct& record) {
    const ByteBuffer bytes = Meta::Encode(record);
    const auto again = record.GetRecordType().Create();
    Meta::ensure(Meta::Decode(bytes, *again, AutogenBundle::createById));
    Error::Verify(Meta::Encode(*again) == bytes, "A record changed on its way through the encoding");
}

template <class Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool FuzzSave(ByteView input) {
    DataSave save;
    if (Meta::Decode(input, save, AutogenBundle::createById) != MetaIoError::NONE) return false;
    VerifyRoundTrip(save);
    return true;
}

bool FuzzBundle(ByteView input) {
    Configs configs;
    bool accepted = Succeeds([&] { configs.Load(input); });
    // The entries before a bad one stay in the store, so they are decoded either way.
    configs.Foreach([&](const ConfEntry& entry) {
        if (Succeeds([&] { configs.ResolveEntry(entry); })) {
            VerifyRoundTrip(*entry.conf);
        } else {
            accepted = false;
        }
    });
    return accepted;
}
