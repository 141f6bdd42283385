/*
 * Checks the pooling of asset instances. The fixture writes an empty asset and loads it as the
 * template; the tests take instances with Reuse, hand them back with Release at once or after a
 * delay, and watch which object comes back and what is active, destroyed or logged.
 */
#include "foundation/pool/Assets.h"

#include "foundation/log/Error.h"
#include "foundation/pool/AssetReleaseScheduler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {
class Pools : public EngineTest {
protected:
    Pools() {
        contentDirectory.Write("T/Spark.yaml", "{}");
        spark = Assets::Load("T/Spark");
    }
    SceneObject* spark = nullptr;
};
}  // namespace

TEST_F(Pools, TheLastReleasedIsReusedAndADoubleReleaseFreesItOnce) {
    SceneObject* first = Assets::Reuse(spark);
    SceneObject* second = Assets::Reuse(spark);
    Assets::Release(first);
    Assets::Release(second);
    // Were this second release kept, both later calls to Reuse would hand out the same object.
    Assets::Release(second);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Spark already released")));
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(Assets::Reuse(spark), second);
    EXPECT_EQ(Assets::Reuse(spark), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
}

TEST_F(Pools, DestroyedInstancesLeaveThePoolAndAPoolTakesItsInstancesWithIt) {
    const Ref<SceneObject> dead = Assets::Reuse(spark);
    Assets::Release(dead);
    dead->Destroy();
    const Ref<SceneObject> fresh = Assets::Reuse(spark);
    EXPECT_NE(fresh, dead);
    // Moved under another parent, the instance still belongs to its pool and goes with it.
    fresh->SetParent(SceneObject::Create("elsewhere"));
    Assets::DestroyPoolByTemplate(spark);
    RunFrames();
    EXPECT_FALSE(dead || fresh);
}

TEST_F(Pools, AScheduledReleaseThatThrowsIsNotRepeated) {
    AssetReleaseScheduler scheduler;
    SceneObject* pooled = Assets::Reuse(spark);
    Assets::Release(SceneObject::Create("Stray"), 0.5f);
    Assets::Release(pooled, 1);
    RunSeconds(0.6);
    EXPECT_THAT([&] { scheduler.Update(); }, ThrowsMessage<std::exception>("Stray doesn't belong to any pool"));
    // No more time has passed, so this call would throw again if the failed release were still
    // queued.
    scheduler.Update();
    EXPECT_TRUE(pooled->IsActiveSelf());
    RunSeconds(0.5);
    scheduler.Update();
    EXPECT_FALSE(pooled->IsActiveSelf());
}

TEST_F(Pools, MissingAssetsSaySo) {
    EXPECT_THAT([] { Assets::Load("T/None"); }, ThrowsMessage<NullResourcesLoadException>("File T/None not found."));
    EXPECT_THAT([] { Assets::Create("T/None"); },
                ThrowsMessage<std::logic_error>("Asset at path \"T/None\" not found"));
}
