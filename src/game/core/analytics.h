/*
 * Provides the vocabulary of the game's reports and the calls that take them, though LogNewEvent
 * and MechanicsBegin have empty bodies. What is left at work is the naming: MechanicsComplete
 * joins a mechanic's name to the category that AnalyticsGameUtil holds for the scene. That
 * category changes when a scene is loaded or through the static setter, whichever comes last.
 */
#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/scene_singleton.h"

namespace game {

/// The words that reports are made of: categories first, then actions and their parts.
struct AnalyticConstants {
    // The categories all pass GetError: none is empty, starts with a digit or contains a hyphen. A
    // new one has to keep to this, or CheckAnalyticLog will log it as an error.
    static constexpr const char* CommonCategory = "common";
    static constexpr const char* MainMenuCategory = "main_menu";
    static constexpr const char* PlayMenuCategory = "play_menu";
    static constexpr const char* MinigamesMenuCategory = "mini_games_menu";
    static constexpr const char* SettingsCategory = "setting";
    static constexpr const char* ShopCategory = "shop";
    static constexpr const char* EndCategory = "end";
    static constexpr const char* YardCategory = "yard";
    static constexpr const char* ParentalControlCategory = "parental_control";
    static constexpr const char* WashCategory = "wash";
    static constexpr const char* RoomCategory = "room";
    static constexpr const char* ChestsCategory = "chests";
    static constexpr const char* FirstOpen = "first_open";
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* SettingsOpen = "settings_open";
    // Ends in an underscore so that another word can follow directly: with SoundOff it makes
    // "settings_sound_off".
    static constexpr const char* SettingsPrefix = "settings_";
    static constexpr const char* SoundOff = "sound_off";
    static constexpr const char* SoundOn = "sound_on";
    static constexpr const char* MusicOff = "music_off";
    static constexpr const char* MusicOn = "music_on";
    // Needs a word after it as well, though its name does not say so.
    static constexpr const char* ChooseLanguage = "choose_";
    static constexpr const char* PausePrefix = "pause_";
    // Complete in itself, unlike PausePrefix, which makes "pause_home" with PlayHome.
    static constexpr const char* PauseOpen = "pause";
    static constexpr const char* PlayHome = "home";
    // Brings its own underscore, unlike the next two. After "wash" it makes "wash_end", whereas
    // GameConfirmPostix needs "wash_" before it to make "wash_end_confirm".
    static constexpr const char* GameEndPostix = "_end";
    static constexpr const char* GameConfirmPostix = "end_confirm";
    static constexpr const char* GameRestartPostix = "end_restart";
    static constexpr const char* VotePopupOpen = "vote_pop_up";
    static constexpr const char* VotePopupClose = "vote_pop_up_close";
    static constexpr const char* ClockTakePostfix = "_clock_take";
    static constexpr const char* SucessPostfix = "_suc";
    static constexpr const char* UnsucessPostfix = "_unsuc";
    static constexpr const char* TapPostfix = "_tap";
    static constexpr const char* ClosePostix = "_close";
    static constexpr const char* CancelPostfix = "_calcel";
    static constexpr const char* ShownPostfix = "_shown";
    static constexpr const char* ReceivedPostfix = "_received";

    // The names themselves become text in reports: room_glue turns into
    // "room_glue_mechanicCompleted". Renaming an enumerator therefore changes the action that is
    // reported. As a C++ identifier cannot start with a digit or contain a hyphen, actions built
    // this way pass GetError.
    enum class GameMechanics {
        room_cleanDirt,
        wash_clothToBowl,
        wash_foamCloth,
        wash_foamBoard,
        wash_cleanFoam,
        wash_bootsClean,
        wash_chooseDressColor,
        wash_fillWaterMachine,
        wash_fillWaterBowl,
        wash_addPowder,
        wash_machinePutCloth,
        wash_pinCloth,
        wash_giveShampoo,
        wash_giveWisp,
        wash_giveTowel,
        wash_dressYorla,
        wash_chooseWashDevice,
        wash_machineClean,
        room_sprayFoam,
        room_cleanFoam,
        room_glue,
        room_collect,
        room_washFloor,
        room_sweepFloor,
        room_tornToy,
        room_ironing,
        yard_collectLeaves,
        yard_setLeaves,
        yard_sweepJunks,
        yard_chooseShovel,
        yard_sweepLeaves,
        yard_junkToBucket,
    };
    // Boost.Describe knows just the enumerators listed here. A new one must be added to both
    // lists, or a lookup through the description will not find its name.
    BOOST_DESCRIBE_NESTED_ENUM(GameMechanics, room_cleanDirt, wash_clothToBowl, wash_foamCloth, wash_foamBoard,
                               wash_cleanFoam, wash_bootsClean, wash_chooseDressColor, wash_fillWaterMachine,
                               wash_fillWaterBowl, wash_addPowder, wash_machinePutCloth, wash_pinCloth,
                               wash_giveShampoo, wash_giveWisp, wash_giveTowel, wash_dressYorla, wash_chooseWashDevice,
                               wash_machineClean, room_sprayFoam, room_cleanFoam, room_glue, room_collect,
                               room_washFloor, room_sweepFloor, room_tornToy, room_ironing, yard_collectLeaves,
                               yard_setLeaves, yard_sweepJunks, yard_chooseShovel, yard_sweepLeaves, yard_junkToBucket)
};

using GameMechanics = AnalyticConstants::GameMechanics;

/// Where the game reports what the child does. Nothing is sent or stored.
class AnalyticsManager {
public:
    // Callers still evaluate the arguments, so MechanicsComplete fetches the category and joins
    // the strings even though nothing is done with them.
    static void LogNewEvent(const std::string& /*eventCategory*/, const std::string& /*eventAction*/,
                            const std::string& /*parameter*/) {}
    static void MechanicsBegin(GameMechanics) {}
    static void MechanicsComplete(GameMechanics mechanics);

    /// Logs what is wrong with the category and the action. Always true.
    static bool CheckAnalyticLog(const std::string& category, const std::string& action, const std::string& label);
    /// Empty for a name that analytics services accept.
    static std::string GetError(const std::string& name);
};

/// The category under which the scene reports at present.
class AnalyticsGameUtil : public SceneSingleton<AnalyticsGameUtil> {
public:
    // Returns a copy, so a string that the caller has kept stays the same when the next scene
    // changes the category.
    static std::string GetCurrentSceneCategory() { return Instance()._currentSceneCategory; }
    static std::string GetCurrentScenePrefix() { return Instance()._currentScenePrefix; }
    // Holds only until a scene with a place name is loaded, since OnSceneLoaded then overwrites
    // it.
    static void SetCurrentCategory(std::string category) { Instance()._currentSceneCategory = std::move(category); }
    // Loading a scene does not touch the prefix, so it stays until it is set again.
    static void SetCurrentScenePrefix(std::string prefix) { Instance()._currentScenePrefix = std::move(prefix); }

    void Awake() override;
    void OnDisable() override;

private:
    // Uses neither argument: the scene's details come from the navigation role, and without one
    // the category stays as it is.
    void OnSceneLoaded(const Scene& scene, LoadMode mode);

    std::string _currentSceneCategory;
    std::string _currentScenePrefix;

    // The groups are the bases, then the public, protected and private members. Both strings are
    // private and so belong in the last.
    BOOST_DESCRIBE_CLASS(AnalyticsGameUtil, (Component), (), (), (_currentSceneCategory, _currentScenePrefix))
};

// Subscribes to a button's clicks, but as Analyze is empty, a click reports neither Category nor
// Action.
class ButtonAnalytic : public Component {
public:
    void Start() override;
    void Analyze() {}

    // The member has the same name as its type, so within this class the type must be written
    // engine::Button.
    Ref<engine::Button> Button;  ///< That of its own node unless set.
    std::string Category;
    std::string Action;

    BOOST_DESCRIBE_CLASS(ButtonAnalytic, (Component), (Button, Category, Action), (), ())
};

}  // namespace game
