/*
 * Copies a saved game by encoding it and decoding the result into the target, with `clone` and
 * `copy` both ending in `copyFrom`. The nested records are thus rebuilt from the encoded form.
 */
#include "foundation/records/data/DataGame.h"

#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/Meta.h"

void DataGame::copy(const IMetaStruct& source) {
    copyFrom(dynamic_cast<const DataGame&>(source));
}

void DataGame::copyFrom(const DataGame& other) {
    // Encoding finishes before decoding starts to write, and `ensure` checks the outcome of the
    // decoding.
    Meta::ensure(Meta::Decode(Meta::Encode(other), *this, AutogenBundle::createById));
}

std::unique_ptr<IMetaStruct> DataGame::clone() const {
    auto result = std::make_unique<DataGame>();
    result->copyFrom(*this);
    return result;
}
