#pragma once

#include "zrq/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zrq {

/// Follows the scene loader's progress while it is enabled.
class LoadProgressView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Clear() { ShowProgress(0); }
    virtual void ShowProgress(float progress) = 0;

    BOOST_DESCRIBE_CLASS(LoadProgressView, (Component), (), (), ())
};

/// Fills the image on its node.
class LoadingIndicator : public LoadProgressView {
public:
    void Awake() override;

private:
    void ShowProgress(float progress) override;

    Ref<engine::Image> indicator;

    BOOST_DESCRIBE_CLASS(LoadingIndicator, (LoadProgressView), (), (), ())
};

/// Writes the percentage, such as "12.3%".
class LoadingPercent : public LoadProgressView {
    void Clear() override;
    void ShowProgress(float progress) override;

    Ref<engine::Text> percent_field;

    BOOST_DESCRIBE_CLASS(LoadingPercent, (LoadProgressView), (), (), (percent_field))
};

/// Stretches its node across its parent.
class LoadingProgressRect : public LoadProgressView {
    void ShowProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(LoadingProgressRect, (LoadProgressView), (), (), ())
};

}  // namespace zrq
