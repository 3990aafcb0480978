#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/scenes.h"

namespace game {

class PopupController;
class PopupInfos;

/// Opens popups by type, and keeps track of those that are open and those that wait their turn.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    enum class TPopupType {
        Settings = 0,
        Pause = 2,
        Voter = 3,
        NoConnection = 4,
        Shop = 5,
        Congrats = 6,
        ParentCheck = 9
    };
    BOOST_DESCRIBE_NESTED_ENUM(TPopupType, Settings, Pause, Voter, NoConnection, Shop, Congrats, ParentCheck)

    static constexpr float SpinnerDisapperDelay = 2;
    static constexpr float OpenNextPopupDelay = 0.5f;
    static constexpr const char* PopupPlaceTag = "Popup_place";

    void AddPopupToQueue(TPopupType popupType, bool showInstantly, bool ignoreAlreadyOpenedPopup = false);
    /// For what only a parent should do. The game asks for no proof, so the action runs at once.
    void AddParentPopupToQueue(const Action<>& action) { action(); }
    /// Empty if a popup of the type is open already.
    Ref<PopupController> PopupInit(TPopupType type);
    /// Closes the newest, if any is open.
    void CloseCurrentPopup();
    /// A popup's report that it has closed.
    void ClosePopupEvent(Ref<PopupController> popup);

    /// Oldest first, those that are closing included.
    const std::vector<Ref<PopupController>>& OpenedPopups() const { return _openedPopups; }

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<game::PopupInfos> PopupInfos;
    std::shared_ptr<Template> SpinnerTemplate;
    std::vector<Scenes> OpenPopupScenes;  ///< In these the queue starts after a delay.
    Ref<Node> PopupPlace;

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    void StartSequence();
    void OpenNextPopup();

    std::vector<TPopupType> _popupOpenSequence;
    Ref<Node> _spinnerGo;
    bool _sequenceStarted = false;
    std::vector<TPopupType> _popupStack;
    std::vector<Ref<PopupController>> _openedPopups;

    BOOST_DESCRIBE_CLASS(PopupManager, (Component), (PopupInfos, SpinnerTemplate, OpenPopupScenes, PopupPlace), (),
                         (_popupOpenSequence, _popupStack, _openedPopups))
};

using TPopupType = PopupManager::TPopupType;

/// The popups that can be opened.
class PopupInfos : public Asset {
public:
    struct PopupData {
        /// The resource "Popups/<Type>Popup", or null.
        std::shared_ptr<Template> GetPopup() const;

        TPopupType Type = TPopupType::Settings;
        bool ShowSpinner = false;

        BOOST_DESCRIBE_CLASS(PopupData, (), (Type, ShowSpinner), (), ())
    };

    std::vector<PopupData> PopupDatas;

    BOOST_DESCRIBE_CLASS(PopupInfos, (Asset), (PopupDatas), (), ())
};

}  // namespace game
