/*
 * Checks which events the start and the first minute log, and which link texts open an address
 * when tapped.
 */
#include <fmt/core.h>

#include "engine/resources/Templates.h"
#include "support/LoggedEvents.h"
#include "support/Scenario.h"

using PublisherScenario = Scenario;

TEST_F(PublisherScenario, TheStartTheFirstImpressionAndTheFirstMinuteAreReported) {
    game.WaitForLevel();
    game.Wait(63);
    EXPECT_THAT(LoggedEvents(), testing::IsSupersetOf({"attribution k2mv7d", "attribution start", "second initialize",
                                                       "service ad_impression", "events user_profile"}));
}

TEST_F(PublisherScenario, OnlyALinkToAWebAddressOpens) {
    game.WaitForLevel();
    for (const char* text :
         {"plain", "<link=\"file:///etc/passwd\">MMM</link>", "<link=\"https://example.org/a\">MMM</link>"}) {
        // Doubled braces come out of fmt as single ones; only the pair after text is filled in.
        const std::string yaml = fmt::format(R"(
components: {{Canvas: {{sortingOrder: 5000}}}}
children:
  Link: {{text: '{}', size: [600, 100], components: {{OpenHyperlinks: }}}})",
                                             text);
        SceneObject* canvas = Templates::Build(Data::Parse(yaml, "test.yaml"), "Links").Clone();
        game.Step();
        game.Tap("Links/Link");
        // The canvas must be gone before the next round builds another under the same path, or the
        // tap could reach the old link.
        canvas->Destroy();
        game.Step();
    }
    EXPECT_THAT(game.OpenedUrls(), testing::ElementsAre("https://example.org/a"));
}
