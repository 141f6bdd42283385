#include "engine/platform/Files.h"
#include "fuzz/FuzzTargets.h"
#include "support/EngineTest.h"

namespace {

class FuzzCorpus : public EngineTest {
protected:
    // An input must be accepted if its name starts with "good-", and otherwise refused.
    static void Replay(const char* folder, bool (*target)(ByteView)) {
        for (const auto& file : std::filesystem::directory_iterator(SourceDirectory() / "tests/fuzz/corpus" / folder)) {
            const std::string name = file.path().filename();
            EXPECT_EQ(target(AsBytes(Files::Read(file).value())), name.starts_with("good-")) << name;
        }
    }
};

TEST_F(FuzzCorpus, Saves) {
    Replay("save", FuzzSave);
}
TEST_F(FuzzCorpus, Bundles) {
    Replay("bundle", FuzzBundle);
}

}  // namespace
