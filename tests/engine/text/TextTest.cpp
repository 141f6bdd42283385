#include <regex>

#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Label.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextLayout.h"

using TextTest = CanvasTest;

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    const RichText text = RichText::Parse(R"(a<color="green">b<color=#f00><size=80>c</color>d</size></color>é)", 40);
    ASSERT_EQ(text.Plain(), "abcdé");
    EXPECT_EQ(text.characters[2].color, Color::Parse("#f00"));
    EXPECT_EQ(text.characters[3].color, Color::Named("green"));
    EXPECT_EQ(text.characters[3].size, 80);
    EXPECT_EQ(text.characters[4].color, std::nullopt);
    EXPECT_EQ(text.characters[4].size, 40);

    for (const char* plain : {"1 < 2 -> 3", "<>", "<color=nonsense>", "<size=-1>", "<sprite index=-1>", "<size=4"}) {
        EXPECT_EQ(RichText::Parse(plain, 40).Plain(), plain);
    }
    EXPECT_EQ(RichText::Parse("</color></size>a\xC3", 40).Plain(), "a?");
}

TEST_F(TextTest, WrapsThenShrinksUntilAllIsInside) {
    const struct {
        const char* text;
        Vec2 box;
        size_t lines;
        bool shrinks;
    } cases[]{
        {"Fits", {300, 50}, 1, false},
        {"Wraps between words", {290, 110}, 2, false},
        {"Keeps\n\nbreaks", {300, 200}, 2, false},
        {"Unbreakableword", {100, 200}, 1, true},
        {"Too tall", {900, 20}, 1, true},
        {"9<sprite index=0><size=90>9", {100, 100}, 1, true},
    };
    for (const auto& [text, box, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = TextLayout::Arrange(RichText::Parse(text, 40), {box});
        std::set<float> baselines;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            baselines.insert(glyph.pen.y);
            EXPECT_TRUE((Rect{Vec2(-0.1f), box + 0.1f}.Contains(glyph.pen + Vec2(glyph.advance, 0))));
        }
        EXPECT_EQ(baselines.size(), lines);
        EXPECT_EQ(layout.scale < 1, shrinks);
        if (shrinks) {
            EXPECT_GT(std::max(layout.size.x / box.x, layout.size.y / box.y), 0.97f);
        }
    }
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    Show("\n  Text: {text: 'Read the <link=\"https://example.org\">terms</link>', size: [600, 100], align: right}");
    EXPECT_EQ(Get<Label>("Text")->LinkAt(Canvas::ToScreen({280, 0})), "https://example.org");
    EXPECT_EQ(Get<Label>("Text")->LinkAt(Canvas::ToScreen({120, 0})), std::nullopt);
}

TEST_F(TextTest, ALabelFollowsTheLanguageWithItsParametersAndTheChoiceIsKept) {
    contentDirectory.Write("texts/test.yaml", "testDay: {en: 'Day {DAY} {0}', es: 'El día número {DAY} {0}'}");
    Show("\n  Text: {term: testDay, fit: width}");
    Get<Label>("Text")->SetParameter("DAY", 3);
    EXPECT_EQ(Get<Label>("Text")->Text(), "Day 3 {0}");
    const float english = RectAt("Text")->Width();

    Localization::SetCurrentLanguage("Español");
    EXPECT_EQ(Get<Label>("Text")->Text(), "El día número 3 {0}");
    EXPECT_GT(RectAt("Text")->Width(), english);

    RunFrames();
    RestartEngine();
    EXPECT_EQ(Localization::CurrentLanguage(), "Español");
}

TEST_F(TextTest, AMissingTermIsAnErrorOnceEvenWhenNothingIsDrawn) {
    Show("\n  Text: {term: noSuchTerm}");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("noSuchTerm")));
    EXPECT_EQ(Localization::Translate("noSuchTerm"), "noSuchTerm");
}

TEST_F(TextTest, TheGamesTermsAgreeAcrossFilesAndLanguages) {
    const std::regex parameter(R"(\{\w+\})");
    const auto parameters = [&](const std::string& text) {
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), parameter), {});
    };
    for (const std::string& file : Resources::List("texts", ".yaml")) {
        for (const Data& term : Resources::LoadData(file).Entries()) {
            SCOPED_TRACE(term.Where());
            EXPECT_EQ(term["en"].Text(), Localization::Translate(term.Key())) << "another file has this term too";
            // An unquoted comma in a text makes a key of the rest.
            EXPECT_EQ(term.Entries().size(), Localization::Languages().size());
            for (const Data& language : Resources::LoadData("languages").Entries()) {
                EXPECT_EQ(parameters(term[language.Key()].Text()), parameters(term["en"].Text()));
            }
        }
    }
}
