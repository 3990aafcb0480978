#include "zrq/core/localization/language_widgets.h"

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "zrq/core/localization/languages.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using testing::ElementsAre;

class LanguageWidgets : public support::FrameworkTest {
protected:
    /// Shows a button with these flags, and a panel with their toggles.
    void Show(const std::string& available, const std::vector<std::string>& flags) {
        UseSettings("available_languages: [" + available + "]");
        Settings.Files["resources/Flag.yaml"] =
            "{rect: {size: 200, scale: 3}, components: [Image: {}, Toggle: {}, LangToggle: {}]}";
        Boot(R"(
children:
  - components: [Canvas: {}]
    children:
      - {name: Row}
      - name: Languages
        active: false
        children:
          - {name: Arrow, rect: {rotation: 30}}
          - {name: Label, components: [Text: {}]}
          - name: Panel
            rect: {position: [9, 9], size: [200, 400]}
            components: [Linker.SlidingPanel: {Rotator: ../Arrow, slide_direction: [0, -1]}, ScrollRect: {content: ./List}]
            children:
              - name: List
                rect: {size: [200, 1000]}
                components: [ToggleGroup: {}, VerticalLayoutGroup: {}]
                children: [{name: Stale}]
          - name: Current
            rect: {position: [-500, 0], size: 200}
            components:
              - Image: {}
              - Button: {onClick: [{target: ../Panel, call: ShowMenu}]}
              - LangButton: {parentSettings: ../../Row, toggles_parrent: ../Panel/List, toggle_prefab: Flag, language_text: ../Label}
)");
        auto& button = ComponentAt<LangButton>("Current");
        for (const std::string& name : flags) {
            button.lang_array.push_back(std::make_shared<Sprite>(std::make_shared<Texture>(glm::ivec2(4))));
            button.lang_array.back()->SetPath("flags/" + name);
        }
        button.lang_array.emplace_back();
        button.SpawnToggles();
        NodeAt("Languages").SetActive(true);
        Step(2);
    }

    static std::string FlagAt(const std::string& path) { return ComponentAt<Image>(path).GetSprite()->GetName(); }
};

TEST_F(LanguageWidgets, TheButtonFollowsTheToggleThatIsTapped) {
    Show("English, Russian, German", {"English", "Pirate", "Russian", "Korean", "english"});
    EXPECT_EQ(FlagAt("Current"), "english");
    EXPECT_EQ(ComponentAt<Text>("Label").GetText(), "Language: English");
    EXPECT_EQ(NodeAt("List").ChildCount(), 3);
    EXPECT_FALSE(NodeAt("List/Korean").IsActiveSelf());
    EXPECT_TRUE(ComponentAt<Toggle>("List/English").IsOn());
    EXPECT_TRUE(NodeAt("Row").IsActiveSelf());

    Tap(NodeAt("List/Russian"));
    Step(2);
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(FlagAt("Current"), FlagAt("List/Russian"));
    EXPECT_EQ(ComponentAt<Text>("Label").GetText(), "Язык: Русский");
    EXPECT_FALSE(ComponentAt<Toggle>("List/English").IsOn());

    Languages::SetLanguage(Language::German);
    Step(2);
    EXPECT_EQ(FlagAt("Current"), "Russian");
    EXPECT_THAT(TakeErrors(), ElementsAre("No language icon for German"));
}

TEST_F(LanguageWidgets, OneLanguageLeavesNothingToChoose) {
    Show("English", {"English"});
    EXPECT_FALSE(NodeAt("Row").IsActiveSelf());
}

TEST_F(LanguageWidgets, ThePanelOpensAtTheCurrentLanguageAndTurnsBackFromWhereItIs) {
    Show("Russian, German, French, English, Korean", {"Russian", "German", "French", "English", "Korean"});
    const Node& panel = NodeAt("Panel");
    EXPECT_EQ(panel.LocalPosition(), Vec2());

    Tap(NodeAt("Current"));
    Pass(0.6f);
    EXPECT_EQ(panel.LocalPosition(), Vec2(0, -400));
    EXPECT_EQ(NodeAt("Arrow").LocalRotation(), 180);
    EXPECT_NEAR(panel.GetComponent<ScrollRect>()->NormalizedPosition().y, 0.25f, 1e-3f);

    Tap(NodeAt("Current"));
    Pass(0.2f);
    Tap(NodeAt("Current"));
    const float turnedAt = panel.LocalPosition().y;
    Pass(0.25f);
    EXPECT_NEAR(panel.LocalPosition().y, (turnedAt - 400) / 2, 10);
    EXPECT_TRUE(panel.GetComponent<SlidingPanel>()->isMoving);
    Pass(0.3f);
    EXPECT_EQ(panel.LocalPosition(), Vec2(0, -400));
    EXPECT_FALSE(panel.GetComponent<SlidingPanel>()->isMoving);
}

}  // namespace
}  // namespace zrq
