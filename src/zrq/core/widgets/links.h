#pragma once

#include "zrq/core/ordered_views.h"
#include "zrq/core/widgets/click_handlers.h"

namespace zrq {

class IExternalLinkView {
public:
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;

protected:
    ~IExternalLinkView() = default;
};

/// Both do nothing: links take their turn through `OrderedViewsManager`.
class ExternalLinksManager {
public:
    static void AddLink(IExternalLinkView&) {}
    static void DeleteLink(IExternalLinkView&) {}
};

/// Tells the scene when something that leads out of the game may show, and when another view covers it.
class ExternalLinkComponent : public Component, public IOrderedView, public IExternalLinkView {
public:
    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override;
    void OnVisibilityChanged(bool visible) override { Show(visible); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool is_static = false;  ///< A part of the scene, under every dialogue.
    std::vector<engine::MethodCall> OnExternalLinkHide;
    std::vector<engine::MethodCall> OnExternalLinkShow;

    BOOST_DESCRIBE_CLASS(ExternalLinkComponent, (Component), (), (),
                         (is_static, OnExternalLinkHide, OnExternalLinkShow))
};

/// Opens the privacy policy or the terms of use. Without an address in the settings it hides its node.
class OpenPolicyURL : public PointerClickBase {
public:
    const std::string& GetURL() const;

    void Start() override;

private:
    void Click(const engine::PointerEvent& event) override;

    bool openTermsOfUse = false;

    BOOST_DESCRIBE_CLASS(OpenPolicyURL, (PointerClickBase), (), (), (openTermsOfUse))
};

class OpenURL : public PointerClickBase {
public:
    OpenURL();

private:
    void Click(const engine::PointerEvent& event) override;

    std::string URL;  ///< The publisher's site unless set.
    std::string overrideForIOS;

    BOOST_DESCRIBE_CLASS(OpenURL, (PointerClickBase), (), (), (URL, overrideForIOS))
};

}  // namespace zrq
