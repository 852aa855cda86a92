#pragma once

#include <map>
#include <typeindex>

#include "wallet_sample/ui/abstract_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI {

// Shows one view at a time, with a stack of popups over it.
class UIManager final : public Component {
public:
    using Args = Abstraction::IInitializationArgs;

    UIManager();

    // Empty when no loaded scene has one.
    static UIManager* Instance();

    // Each throws for a class that the manager does not know.
    template <class TView>
    TView& ShowView(const Args& args = {}) {
        return static_cast<TView&>(ShowView(typeid(TView), args));
    }
    template <class TPopup>
    TPopup& ShowPopup(const Args& args = {}) {
        return static_cast<TPopup&>(ShowPopup(typeid(TPopup), args));
    }

    void CloseView();
    // The topmost one that has not closed itself.
    void ClosePopup();

    std::string viewBasePath = "UI/Views";
    std::string popupBasePath = "UI/Popups";
    Object* viewContainer = nullptr;
    Object* popupContainer = nullptr;

private:
    using Factory = Abstraction::AbstractView& (*)(const std::string& basePath, Object& container, const Args& args);

    Abstraction::AbstractView& ShowView(std::type_index type, const Args& args);
    Abstraction::AbstractView& ShowPopup(std::type_index type, const Args& args);

    const std::map<std::type_index, Factory> views;
    Handle<Abstraction::AbstractView> currentView;
    std::vector<Handle<Abstraction::AbstractView>> popupStack;
};

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI
