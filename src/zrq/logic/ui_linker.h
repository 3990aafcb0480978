/*
 * Wraps framework components in empty subclasses, so that they can be registered under names of
 * the project's own and still behave as their bases. The wrappers inherit through Linked, which
 * adds a marker member, but describe the framework class as their base, so reflection steps over
 * Linked and lists no new members. A new wrapper also needs a place in the AddLinked call of
 * RegisterUi to get its prefixed name.
 */
#pragma once

#include "zrq/core/localization/language_text.h"
#include "zrq/core/localization/language_widgets.h"
#include "zrq/core/service_ui/canvas_blocker.h"
#include "zrq/core/service_ui/pause_controls.h"
#include "zrq/core/service_ui/quit_menu.h"
#include "zrq/core/service_ui/service_message.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/core/widgets/screen_placement.h"

/// The project's own names for the framework's components. Scene data writes them as "Linker.QuitMenu".
namespace zrq::Linker {

/// A mark for a scene editor. It means nothing to the running game.
struct LinkerWarning {};

template <class Base>
class Linked : public Base {
    // The struct is empty, so the attribute lets the marker share an address with other data and
    // add no bytes, where the compiler honours it.
    [[no_unique_address]] LinkerWarning lm;
};

// In this namespace the plain name would mean the class being declared, so the base needs zrq:: in
// front.
class Alignment : public Linked<zrq::Alignment> {
    BOOST_DESCRIBE_CLASS(Alignment, (zrq::Alignment), (), (), ())
};

class CanvasBlocker : public Linked<zrq::CanvasBlocker> {
    BOOST_DESCRIBE_CLASS(CanvasBlocker, (zrq::CanvasBlocker), (), (), ())
};

class DialoguePanel : public Linked<zrq::DialoguePanel> {
    BOOST_DESCRIBE_CLASS(DialoguePanel, (zrq::DialoguePanel), (), (), ())
};

class LanguageTextKey : public Linked<zrq::LanguageTextKey> {
    BOOST_DESCRIBE_CLASS(LanguageTextKey, (zrq::LanguageTextKey), (), (), ())
};

class PausePanel : public Linked<zrq::PausePanel> {
    BOOST_DESCRIBE_CLASS(PausePanel, (zrq::PausePanel), (), (), ())
};

class PointerClickHandler : public Linked<zrq::PointerClickHandler> {
    BOOST_DESCRIBE_CLASS(PointerClickHandler, (zrq::PointerClickHandler), (), (), ())
};

class QuitMenu : public Linked<zrq::QuitMenu> {
    BOOST_DESCRIBE_CLASS(QuitMenu, (zrq::QuitMenu), (), (), ())
};

class ServiceMessage : public Linked<zrq::ServiceMessage> {
    BOOST_DESCRIBE_CLASS(ServiceMessage, (zrq::ServiceMessage), (), (), ())
};

// Without zrq:: the base would be the DialoguePanel wrapper above, not the framework's panel.
class SettingsPanel : public Linked<zrq::DialoguePanel> {
    BOOST_DESCRIBE_CLASS(SettingsPanel, (zrq::DialoguePanel), (), (), ())
};

class SlidingPanel : public Linked<zrq::SlidingPanel> {
    BOOST_DESCRIBE_CLASS(SlidingPanel, (zrq::SlidingPanel), (), (), ())
};

class SmartAspectRatio : public Linked<zrq::SmartAspectRatio> {
    BOOST_DESCRIBE_CLASS(SmartAspectRatio, (zrq::SmartAspectRatio), (), (), ())
};

class WarningPanel : public Linked<zrq::WarningPanel> {
    BOOST_DESCRIBE_CLASS(WarningPanel, (zrq::WarningPanel), (), (), ())
};

}  // namespace zrq::Linker
