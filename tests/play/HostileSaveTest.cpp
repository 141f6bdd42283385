// A save that the game made, with one field at a time set to a hostile value: negative, huge, not a number, an id
// that means nothing, a path. With each the game must start, reach its boss, have every unit kind of the save hurt it,
// and play on, logging no error but what the load mended.
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <variant>

#include "engine/platform/Files.h"
#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/codec/MsgPackDataWriter.h"
#include "support/BattleScenario.h"
#include "support/Stages.h"
#include "support/WholeSave.h"

namespace {

using Value = std::variant<int64_t, uint64_t, float, std::string>;

// One hostile value, for each field that can hold it.
struct Hostility {
    std::string_view name;
    Value value;
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

const Hostility HOSTILITIES[] = {
    {"MinusOne", int64_t{-1}},
    {"LowestInt", int64_t{std::numeric_limits<int32_t>::min()}},
    {"MinusOneReal", -1.f},
    {"Largest32", uint64_t{std::numeric_limits<uint32_t>::max()}},
    {"Largest64", uint64_t{std::numeric_limits<uint64_t>::max()}},
    {"HugeReal", 3e38f},
    {"HugeText", std::string(100'000, 'W')},
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"Infinity", std::numeric_limits<float>::infinity()},
    {"UnknownId", int64_t{987'654'321}},
    {"UnknownName", std::string("NO_SUCH_ID")},
    {"ParentPath", std::string("../../../../etc/passwd")},
    {"DevicePath", std::string("/dev/zero")},
};

// Where each number and text of the encoded record lies.
struct Leaf {
    size_t at, size;
    bool isText, isReal;
};

class LeafFinder {
public:
    explicit LeafFinder(ByteView bytes) : _bytes(bytes) {}

    std::vector<Leaf> All() {
        Walk();
        return std::move(_leaves);
    }

private:
    uint64_t Take(int size) {
        uint64_t value = 0;
        while (size-- > 0) value = value << 8 | _bytes[_at++];
        return value;
    }
    void Elements(uint64_t count) {
        while (count-- > 0) Walk();
    }
    void Add(size_t start, bool isText, bool isReal) { _leaves.push_back({start, _at - start, isText, isReal}); }

    void Walk() {
        const size_t start = _at;
        const uint8_t first = _bytes[_at++];
        if (first <= 0x7f || first >= 0xe0) return Add(start, false, false);
        if ((first & 0xf0) == 0x90) return Elements(first & 0x0f);
        if ((first & 0xf0) == 0x80) return Elements(2 * (first & 0x0f));
        if ((first & 0xe0) == 0xa0) {
            _at += first & 0x1f;
            return Add(start, true, false);
        }
        switch (first) {
            case 0xc0:
            case 0xc2:
            case 0xc3: return;
            case 0xca: _at += 4; return Add(start, false, true);
            case 0xcb: _at += 8; return Add(start, false, true);
            case 0xcc:
            case 0xd0: _at += 1; return Add(start, false, false);
            case 0xcd:
            case 0xd1: _at += 2; return Add(start, false, false);
            case 0xce:
            case 0xd2: _at += 4; return Add(start, false, false);
            case 0xcf:
            case 0xd3: _at += 8; return Add(start, false, false);
            case 0xda: _at += Take(2); return Add(start, true, false);
            case 0xdb: _at += Take(4); return Add(start, true, false);
            case 0xdc: return Elements(Take(2));
            case 0xdd: return Elements(Take(4));
            case 0xde: return Elements(2 * Take(2));
            case 0xdf: return Elements(2 * Take(4));
            default: throw std::runtime_error(fmt::format("no MessagePack code {:#x}", first));
        }
    }

    ByteView _bytes;
    size_t _at = 0;
    std::vector<Leaf> _leaves;
};

bool Fits(const Leaf& leaf, const Value& value) {
    if (std::holds_alternative<std::string>(value)) return leaf.isText;
    return !leaf.isText && (leaf.isReal == std::holds_alternative<float>(value));
}

ByteBuffer Encode(const Value& value) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    std::visit(
        [&]<class T>(const T& v) {
            if constexpr (std::is_same_v<T, int64_t>) writer.WriteI64(v);
            if constexpr (std::is_same_v<T, uint64_t>) writer.WriteU64(v);
            if constexpr (std::is_same_v<T, float>) writer.WriteFloat(v);
            if constexpr (std::is_same_v<T, std::string>) writer.WriteString(v);
        },
        value);
    return bytes;
}

// The lines in which the load says what it mended; any other error is a fault.
bool IsRepair(std::string_view error) {
    return error.find("Damaged save: ") != error.npos || error.find("Doesnt has skill with id") != error.npos;
}

// One save that a hostile value made, and the unit kinds that it keeps.
struct HostileFile {
    std::string bytes;
    std::set<EnumClickerType> kinds;
};

class HostileSaveTest : public BattleScenario, public testing::WithParamInterface<Hostility> {
protected:
    void SetUp() override {}

    // Every save that one hostile value makes of the game's own.
    std::vector<HostileFile> HostileFiles() {
        const std::filesystem::path scratch = dataDirectory.Path() / "hostile.dat";
        WholeSave original(dataDirectory.Path() / "game.dat");
        original.file.Load();
        const ByteBuffer plain = Meta::Encode(original.game);
        std::vector<HostileFile> files;
        for (const Leaf& leaf : LeafFinder(plain).All()) {
            if (!Fits(leaf, GetParam().value)) continue;
            ByteBuffer bytes(plain.begin(), plain.begin() + leaf.at);
            const ByteBuffer hostile = Encode(GetParam().value);
            bytes.insert(bytes.end(), hostile.begin(), hostile.end());
            bytes.insert(bytes.end(), plain.begin() + leaf.at + leaf.size, plain.end());
            WholeSave save(scratch);
            // A value that the field cannot hold makes no record; the damaged files are another test's.
            if (Meta::Decode(bytes, save.game, AutogenBundle::createById) != MetaIoError::NONE) continue;
            EXPECT_TRUE(save.file.SaveLocal().IsOk());
            HostileFile& file = files.emplace_back();
            file.bytes = Files::Read(scratch).value();
            for (const DataClicker& group : save.game.clickers.clickers)
                if (!EnumName(group.type).empty()) file.kinds.insert(group.type);
        }
        std::filesystem::remove(scratch);
        return files;
    }
};

TEST_P(HostileSaveTest, EachFieldInTurnStillStartsAndPlays) {
    Reach(game, Stage::MIDDLE);
    const std::vector<HostileFile> files = HostileFiles();
    EXPECT_FALSE(files.empty());
    std::set<std::string> repairs;
    // Each fault once, with the first case that showed it.
    std::map<std::string, size_t> faults;
    for (size_t i = 0; i < files.size(); ++i) {
        game.Quit();
        ASSERT_FALSE(Files::Replace(dataDirectory.Path() / "game.dat", files[i].bytes));
        const auto isThere = [] { return G::GetLevel() && G::GetSession()->IsLevelReady() && Boss()->CanGetDamage(); };
        ASSERT_TRUE(game.WaitUntil(isThere, 30)) << "case " << i << " never reaches its boss";
        EXPECT_THAT(KindsThatDealNoDamage(files[i].kinds, 60), testing::IsEmpty()) << "case " << i;
        const int64_t frame = Time::Frame();
        game.Player().Play(2);
        ASSERT_GT(Time::Frame(), frame + 60) << "case " << i;
        for (const std::string& error : log.TakeErrors()) {
            if (IsRepair(error)) {
                repairs.insert(error.substr(error.find(')') + 2, 80));
            } else {
                faults.try_emplace(error.substr(0, 160), i);
            }
        }
    }
    for (const auto& [fault, first] : faults) ADD_FAILURE() << "case " << first << " logged: " << fault;
    std::cerr << fmt::format("{} hostile saves played; what the load mended in them:\n", files.size());
    for (const std::string& repair : repairs) std::cerr << "  " << repair << "\n";
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSaveTest, testing::ValuesIn(HOSTILITIES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
