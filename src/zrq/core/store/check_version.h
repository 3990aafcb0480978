#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

/// On Android, looks once a day whether the store has a newer version, and from then on asks for the update at every
/// start. After two weeks, declining it quits the game.
class CheckVersionModule {
public:
    /// The start routine.
    static void StaticAwake();
    static void CheckVersion();
    /// Opens the update box if an update is known.
    static void ShowCheckResult();
    static bool IsAvailableUpdateApp();

    /// Notes whether that version is an update. One that can't be read counts as none.
    static void CompareVersion(const std::string& loadedVersion);
    /// Acts on the version in the page. False if it names none, so that a known update is to be forgotten.
    static bool ParsePage(std::string_view page);

    /// With the store's version.
    static SafeEvent<Action<const std::string&>>& OnVersionChecked();
};

/// A way to the store that shows only while an update is known.
class UpdateAppButton : public Component, public engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnVersionChecked(const std::string& version);

    BOOST_DESCRIBE_CLASS(UpdateAppButton, (Component), (), (), ())
};

}  // namespace zrq
