#pragma once

#include "zrq/core/scenes/service_fade.h"
#include "zrq/core/settings.h"

/// The classes that the project's own assets and templates name, so that the framework's may be renamed or moved.
namespace zrq::Linker {

class ProjectSettingsContainer : public ZRQSettingsData {
    BOOST_DESCRIBE_CLASS(ProjectSettingsContainer, (ZRQSettingsData), (), (), ())
};

class EditorZRQSettingsData : public zrq::EditorZRQSettingsData {
    BOOST_DESCRIBE_CLASS(EditorZRQSettingsData, (zrq::EditorZRQSettingsData), (), (), ())
};

class ServiceFade : public zrq::ServiceFade {
    BOOST_DESCRIBE_CLASS(ServiceFade, (zrq::ServiceFade), (), (), ())
};

}  // namespace zrq::Linker
