/*
 * Checks the shipped assets against each other and against the game's source code. The fixture
 * starts the engine on the real asset folder and walks the scene and resource documents,
 * collecting names, texts, sound ids and text keys into sets. The tests then load what was found,
 * or compare the sets with the built indexes, the sound tables and the languages. Several tests
 * first assert that a few known names were collected, because an empty set would let their loops
 * pass without checking anything.
 */
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/asset_files.h"
#include "engine/assets/documents.h"
#include "engine/assets/node_loader.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "game/core/item_info.h"
#include "game/core/localization/language_manager.h"
#include "game/core/sound/sound_data.h"
#include "game/modules.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/yard/yard_objects_generator.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::IsEmpty;

Names Without(Names names, const Names& others) {
    std::erase_if(names, [&](const auto& name) { return others.contains(name); });
    return names;
}

/// The word after `head` on each line of a built index that begins so.
Names Indexed(const std::string& file, const std::string& head) {
    // With the head "sprite ", a line that starts "sprite common/star " gives "common/star". If no
    // space follows the word, find gives npos, the count stays huge and substr takes the rest of
    // the line. An empty head fits every line and gives its first word.
    Names names;
    std::istringstream lines(AssetFiles::Read(file).value());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(head)) {
            names.insert(line.substr(head.size(), line.find(' ', head.size()) - head.size()));
        }
    }
    return names;
}

/// What the pattern's group matches in a source file, or in all those of a folder.
Names Matches(const fs::path& sources, const std::regex& pattern) {
    // Folders are searched with all their subfolders. In a file, a line gives at most one name,
    // the group of its first match.
    Names found;
    if (fs::is_directory(sources)) {
        for (const auto& entry : fs::directory_iterator(sources)) {
            found.merge(Matches(entry, pattern));
        }
        return found;
    }
    std::ifstream file(sources);
    for (std::string line; std::getline(file, line);) {
        // Looking for a quote first spares most lines the slow regex search. It also means that a
        // pattern can match only on lines that contain a quote.
        if (std::smatch match; line.find('"') != line.npos && std::regex_search(line, match, pattern)) {
            found.insert(match[1]);
        }
    }
    return found;
}

/// The constants, and what the games spell out: there, every text in snake case but one is a sound id.
Names SoundIdsInCode() {
    // The second pattern wants lower-case letters with at least one underscore between the quotes,
    // so "spray_action" counts and "drum" or "Room" does not. A new text of that form in the
    // scenes' code that is no sound id must join "room_count" in the exception list.
    const fs::path game = GAME_SOURCES;
    Names ids = Matches(game / "core/sound/sound_constants.h", std::regex(R"re(= "(.+)";)re"));
    ids.merge(Matches(game / "scenes", std::regex(R"re("([a-z]+_[a-z_]+)")re")));
    return Without(ids, {"room_count"});
}

/// Everything that ships, with no fixture in front of it.
class Content : public support::EngineTest {
protected:
    // The settings must be in place before Boot. The resources are walked twice because
    // IsOnlyAPart needs the full set of bases: in a single pass, a template read before the one
    // that extends it would be taken for a whole.
    Content() {
        Settings.Register = RegisterModules;
        Settings.AssetFolders = {AssetFiles::ProgramFolder() / "assets"};
        Boot();
        for (const fs::path file : AssetFiles::List("scenes")) {
            Scenes.insert(file.stem());
            NoteBases(Documents::OfScene(file.stem()));
            NoteValues(Documents::OfScene(file.stem()));
        }
        for (const std::string& path : Resources::List("")) {
            NoteBases(*Documents::OfResource(path));
        }
        for (const std::string& path : Resources::List("")) {
            if (!IsOnlyAPart(path)) {
                Wholes.insert(path);
                NoteValues(*Documents::OfResource(path));
            }
        }
    }

    Names Scenes;
    Names Wholes;    ///< The resources that should load by themselves.
    Names Values;    ///< Every text in them and in the scenes.
    Names SoundIds;  ///< Those among the values.
    Names TextKeys;

private:
    void NoteBases(const Data& data) {
        if (data.Key == "extends") {
            m_Bases.insert(data.Scalar);
        }
        std::ranges::for_each(data.Items, [this](const Data& item) { NoteBases(item); });
    }

    /// A template that lacks the variables or the nodes of those who extend it is checked as a part of them.
    bool IsOnlyAPart(const std::string& path) const {
        // Only a template that another document extends is tried out here. If it fails for a
        // reason other than the two named below, it still counts as a whole, so the loading test
        // reports it. The decision rests on the wording of the error messages, which must stay in
        // step with the pattern.
        try {
            if (m_Bases.contains(path)) {
                Resources::FromData(Data::FromText(path), typeid(Asset));
            }
            return false;
        } catch (const DataError& error) {
            return std::regex_search(error.what(), std::regex("unknown variable|there is no node"));
        }
    }

    // Data that builds on a template is expanded first and then walked again, so that texts from
    // the template and its filled-in variables are noted too. The walk ends only if the expanded
    // data no longer meets this condition. An item with both `call` and `with` does not count as a
    // template use.
    void NoteValues(const Data& data) {
        if (data.Find("extends") || (!data.Find("call") && data.Find("with")) || HasUnexpandedChild(data)) {
            return NoteValues(Documents::Expand(data));
        }
        Values.insert(data.Scalar);
        // The ending "oundKey" fits both "SoundKey" and "soundKey". Empty ids are passed over.
        const auto isKey = [&](std::string_view ending) { return data.Key.ends_with(ending); };
        if (!data.Scalar.empty() && (isKey("SoundId") || isKey("SoundEventId") || isKey("oundKey"))) {
            SoundIds.insert(data.Scalar);
        } else if (data.Key == "LocalText") {
            TextKeys.insert(data.At("Key").Scalar);
        }
        std::ranges::for_each(data.Items, [this](const Data& item) { NoteValues(item); });
    }

    // Looks one level down, so that the parent is expanded together with its children.
    static bool HasUnexpandedChild(const Data& data) {
        const Data* children = data.Find("children");
        return children && std::ranges::any_of(children->Items, [](const Data& child) { return child.Find("with"); });
    }

    Names m_Bases;
};

TEST_F(Content, EverySceneTemplateAndDataAssetLoads) {
    ASSERT_TRUE(Scenes.contains("Room") && Wholes.contains("Popups/PausePopup"));
    for (const std::string& scene : Scenes) {
        EXPECT_NO_THROW(LoadNodes(Documents::OfScene(scene), scene));
    }
    for (const std::string& path : Wholes) {
        const Data& document = *Documents::OfResource(path);
        const std::string& other = document.Scalar;
        // A document that is a single text stands for the sprite, clip or asset of that name, and
        // one of the three has to load. Any other document must load as an asset itself.
        EXPECT_TRUE(document.IsScalar() ? Resources::Load<Sprite>(other) || Resources::Load<AudioClip>(other) ||
                                              Resources::Load<Asset>(other)
                                        : Resources::Load<Asset>(path) != nullptr)
            << path;
    }
}

TEST_F(Content, WhatAScenarioOrAnItemNamesInPartsExists) {
    Names paths;
    for (const std::string& path : Wholes) {
        // Documents without a `type` are not loaded here and fit none of the casts below.
        const auto asset = Documents::OfResource(path)->Find("type") ? Resources::Load<Asset>(path) : nullptr;
        if (const auto item = std::dynamic_pointer_cast<InAppItemInfo>(asset)) {
            EXPECT_TRUE(item->GetInfo());
        } else if (const auto room = std::dynamic_pointer_cast<Scenario>(asset)) {
            for (const auto& phase : room->Phases) {
                for (const auto& stage : phase.Stages) {
                    for (const auto& action : stage.ActionInfos) {
                        // The path is put together from two fields: "Toys" and "drum" give
                        // "ObjectPrefabs/Toys/drum". Neither field holds the whole path, so a
                        // broken one would not show up when the scenario itself loads.
                        paths.insert("ObjectPrefabs/" + action.FolderTypeName + "/" + action.ActionName);
                    }
                }
            }
        } else if (const auto yard = std::dynamic_pointer_cast<ScenarioYard>(asset)) {
            for (const auto& stage : yard->YardStages) {
                for (const std::string& name : stage.ObjectNames) {
                    paths.insert("ObjectPrefabs/Yard/" + stage.FolderName + "/" + name);
                }
            }
        }
    }
    ASSERT_TRUE(paths.contains("ObjectPrefabs/Toys/drum") && paths.contains("ObjectPrefabs/Yard/Leaves/oak"));
    // Removes the paths that have a document, so a failure prints exactly those that lack one.
    std::erase_if(paths, Documents::OfResource);
    EXPECT_THAT(paths, IsEmpty());
}

TEST_F(Content, EverySoundIdInCodeOrDataHasAllItsClipsInEveryLanguage) {
    SoundIds.merge(SoundIdsInCode());
    ASSERT_THAT(SoundIds, testing::IsSupersetOf({"button_click", "spray_action", "crack_help", "tile_focus"}));
    const auto meanings = Resources::Load<SceneSoundInfo>("Sounds/SceneSoundInfos/Default");
    const auto sounds = Resources::Load<GameSoundsInfo>("Sounds/SoundData/SoundData");
    for (const auto& language : Resources::LoadAll<LanguageTexts>("Localization")) {
        const auto lines = sounds->GetLanguageInfo(language->GetName());
        // Fails if the lookup came back with the sounds of a language that does not fit this one's
        // name.
        EXPECT_TRUE(language->GetName().starts_with(lines->LanguageId)) << language->GetName();
        for (const std::string& id : SoundIds) {
            const SceneActionSounds* action = meanings->Find(id);
            // An assertion, not an expectation, since the loop below goes through the pointer.
            ASSERT_TRUE(action && !action->SoundIds.empty()) << id;
            for (const int number : action->SoundIds) {
                // A clip may be among the sounds common to all languages or among this language's
                // own. One id can have several numbers, and each must be found.
                EXPECT_TRUE(FindClip(sounds->Sfx, number) || FindClip(lines->Sounds, number)) << id << " " << number;
            }
        }
    }
}

TEST_F(Content, EveryLanguageHasEveryTextAndTheFontsHaveItsLetters) {
    ASSERT_TRUE(TextKeys.contains("WELL_DONE"));
    const auto languages = Resources::LoadAll<LanguageTexts>("Localization");
    // Gathers the keys of all languages, so a key that a single language has is demanded of the
    // others too.
    for (const auto& language : languages) {
        for (const auto& [key, text] : language->Texts) {
            TextKeys.insert(key);
        }
    }
    const auto label = Node::Create("Label")->AddComponent<Text>();
    for (const auto& language : languages) {
        for (const std::string& key : TextKeys) {
            // One label is used for all texts. An empty text fails just as a letter without a
            // glyph does.
            label->SetText(language->Texts[key]);
            EXPECT_FALSE(label->GetText().empty() || label->HasMissingGlyph()) << language->GetName() << " " << key;
        }
    }
}

// A picture or clip counts as used if some text in the scenes or whole resources equals its name.
// One that only code names has to be added by hand, as below.
TEST_F(Content, NoPictureOrClipShipsUnused) {
    Values.insert("common/star");  // `playtest bench` draws it.
    EXPECT_THAT(Without(Indexed("art/index.txt", "sprite "), Values), IsEmpty());
    EXPECT_THAT(Without(Indexed("sound/index.txt", ""), Values), IsEmpty());
}

}  // namespace
}  // namespace game
