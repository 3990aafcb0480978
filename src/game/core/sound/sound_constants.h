/*
 * Gives code fixed names for the text ids of sounds. The ids are string literals that live as long
 * as the program, and the struct holds no state and needs no object. `SceneSoundInfo::Find`
 * compares an id with the `ActionName` of each entry letter by letter, so the text here and in the
 * data must change together. An id that isn't listed gives null there, so a slip in the spelling
 * shows up only at run time.
 */
#pragma once

namespace game {

/// The sound ids that code names. The sound data decides what each of them plays.
struct SoundConstants {
    // These are pointers, so `==` between two of them compares addresses. Make one a `std::string`
    // to compare the text.
    static constexpr const char* MechanicsNotCompletedConst = "mechanics_notCompleted";
    // The spelling is part of the key, here as in `floor_sweeped`, `junk_sweped` and
    // `cracks_sticked`: an id respelled in code alone no longer matches data that has the old
    // form.
    static constexpr const char* ChestChoosenConst = "chest_choosen";
    static constexpr const char* AfterGiftConst = "after_gift";
    static constexpr const char* ShopOpenedConst = "shop_opened";
    static constexpr const char* VoterPopupOpenedConst = "voter_popup_opened";
    static constexpr const char* SettingsPopupOpenedConst = "settings_popup_opened";
    static constexpr const char* ButtonClickConst = "button_click";
    static constexpr const char* PopupOpenConst = "popup_open";
    static constexpr const char* CandiesUpdatedConst = "candies_updated";
    /// The fourth letter of both the name and the id is Cyrillic.
    static constexpr const char* SucсessActionConst = "sucсess_action";
    static constexpr const char* ShowerUseConst = "shower_use";
    static constexpr const char* FoamActionConst = "foam_action";
    static constexpr const char* DirtyCleanedConst = "dirty_cleaned";
    static constexpr const char* CongratsAppearConst = "congrats_appear";
    static constexpr const char* ThumbHelpConst = "thumb_help";
    // Capitals count too: `choosegame_opened` would be another id.
    static constexpr const char* ChooseGameOpenedConst = "chooseGame_opened";
    static constexpr const char* IdleThumbConst = "idle_thumb";
    static constexpr const char* ChestOpenedConst = "chest_opened";
    static constexpr const char* SpotsCleanedConst = "spots_cleaned";
    static constexpr const char* CupsPlacedConst = "cups_placed";
    static constexpr const char* CleaningCompleteConst = "cleaning_complete";
    static constexpr const char* ItemPlacedConst = "item_placed";
    static constexpr const char* TornHealedConst = "torn_healed";
    static constexpr const char* IroningCompleteConst = "ironing_complete";
    static constexpr const char* PaintingsFixedConst = "paintings_fixed";
    static constexpr const char* CracksStickedConst = "cracks_sticked";
    // `floor_sweeped` and `sweep_floor` are two ids, as are `floor_cleaned` and `wash_floor`. An
    // entry for one doesn't serve the other.
    static constexpr const char* FloorSweepedConst = "floor_sweeped";
    static constexpr const char* BucketChosenConst = "bucket_chosen";
    static constexpr const char* FloorCleanedConst = "floor_cleaned";
    static constexpr const char* FoamAddedConst = "foam_added";
    static constexpr const char* SpongeActionConst = "sponge_action";
    static constexpr const char* ChooseMopConst = "choose_mop";
    static constexpr const char* LandSprayConst = "land_spray";
    static constexpr const char* CleanFoamConst = "clean_foam";
    static constexpr const char* SweepFloorConst = "sweep_floor";
    static constexpr const char* WashFloorConst = "wash_floor";
    static constexpr const char* YardSceneStartConst = "yard_scene_start";
    static constexpr const char* LeavesCollectedConst = "leaves_collected";
    static constexpr const char* BookFilledConst = "book_filled";
    static constexpr const char* JunkSwepedConst = "junk_sweped";
    static constexpr const char* PileSwepedConst = "pile_sweped";
    static constexpr const char* RakeChooseConst = "rake_choose";
    static constexpr const char* WashDeviceChosenConst = "washDevice_chosen";
    static constexpr const char* ColorChosenConst = "color_chosen";
    static constexpr const char* ClothBoardedConst = "cloth_boarded";
    static constexpr const char* MachineCompletedConst = "machine_completed";
    static constexpr const char* ClothPinnedConst = "cloth_pinned";
    static constexpr const char* ShampooGivenConst = "shampoo_given";
    static constexpr const char* WispGivenConst = "wisp_given";
    static constexpr const char* TowelGivenConst = "towel_given";
    // Spelled `yorka` here and in the next one, but `yorla` in `ShampooYorlaConst`, so a text
    // search for one spelling misses the other.
    static constexpr const char* YorkaDressedConst = "yorka_dressed";
    static constexpr const char* YorkaCleanedConst = "yorka_cleaned";
    static constexpr const char* WashMachineActionConst = "wash_machine_action";
    static constexpr const char* ShampooYorlaConst = "shampoo_yorla";
    static constexpr const char* UseBrushConst = "use_brush";
    static constexpr const char* LoundryMyClothConst = "loundry_my_cloth";
    static constexpr const char* HangClothConst = "hang_cloth";
    static constexpr const char* SoapBootsConst = "soap_boots";
    static constexpr const char* AllChestHelpConst = "all_chest_help";
    static constexpr const char* ChestIdleConst = "chest_idle";
    // The one constant here without the ending `Const`. Its id is a single letter shorter than
    // `chest_choosen`, and the two are looked up separately.
    static constexpr const char* ChestChoose = "chest_choose";
    // A separate id from `congrats_appear`, so the data can give the two different sounds. The
    // ending is just part of the text; `Find` attaches no meaning to it.
    static constexpr const char* CongratsAppearSfxConst = "congrats_appear_sfx";
};

}  // namespace game
