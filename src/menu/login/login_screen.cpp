/*
 * Builds the login screen and connects it to its controller. Heroes are placed on the menu's
 * stands, and a card at the right holds the login form, the registration form and a cover for
 * waiting. While building, the helpers store the controls that LoginPanelControl changes later in
 * its public pointers and connect the buttons to its methods. The controller's methods rely on
 * these pointers, so the whole screen has to be built before it starts.
 */
#include "menu/login/login_screen.h"

#include "avatar/character_model.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "menu/login/login_panel_control.h"
#include "menu/page.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;
using Panel = LoginPanelControl;

// In front of the lobby's overlay: nobody needs a relay to log in.
constexpr int kLoginOrder = SortOrder::kLoading + 1;
// Sets the width of the card and also the room left free beside the logo, so the two stay apart
// when it changes.
constexpr float kFormWidth = 680;

void AddHeroes(Object& parent, const MenuStage& stage) {
    constexpr std::pair<RaceState, const char*> kHeroes[] = {{RaceState::Khaured, "Axe"},
                                                             {RaceState::Altans, "Rifle"},
                                                             {RaceState::Elgem, "Sword"},
                                                             {RaceState::Lopati, "Grenade"}};
    // Heroes and stands are paired by order, from stand 0 for the first to stand 3 for the last,
    // so the stage needs at least four.
    for (int index = 0; const auto& [race, weapon] : kHeroes) {
        const Object& stand = stage.Stand(index++);
        Object& hero = parent.AddChild("Hero");
        // The stand's layer is taken over along with its pose, so the hero belongs to the same
        // layer as the stage it stands on.
        hero.layer = stand.layer;
        hero.SetPose(stand.Position(), stand.Rotation());
        Object& body = AddAnimatedCharacterModel(hero, race).GetObject();
        // One weapon name serves twice: "Axe" becomes the file "models/weapons/axe.glb" here, and
        // the rig "Axe_rig", with its capital kept, below. The body must have a "Socket_Weapon",
        // as the result of the search is used unchecked.
        AddModel(*body.Find("Socket_Weapon"), fmt::format("models/weapons/{}.glb", ToLower(weapon)));
        body.Get<Animator>()->SetRigWeight(fmt::format("{}_rig", weapon), 1);
    }
}

// Accepts only methods that take and return nothing. The wallet login returns a task, which is why
// its button is connected through a lambda instead.
UIButton& AddAction(Object& form, std::string name, std::string caption, ButtonKind kind, Panel& panel,
                    void (Panel::*action)()) {
    UIButton& button = AddButton(form, std::move(name), std::move(caption), kind);
    button.button->onClick.Connect(&panel, action);
    return button;
}

// Both forms start from this column, whose height follows its content, so the card can fit
// whichever form is shown.
Object& AddForm(Object& card, std::string name, std::string title) {
    Object& form = AddColumn(card, std::move(name), Sized(kFill, kFit), Space::kS);
    form.Add<Entrance>(0.98f);
    AddText(form, "Title", std::move(title), kTitleText, Sized(kFill, 80));
    return form;
}

// The return key leads from the first to the second, and from there to `submit`.
std::pair<TextField*, TextField*> AddCredentials(Object& form, std::string passwordHint, std::function<void()> submit) {
    TextField* email = AddInputField(form, "Email", "E-mail", Sized(kFill, kTouchSize), "mail").inputField;
    TextField* password =
        AddInputField(form, "Password", std::move(passwordHint), Sized(kFill, kTouchSize), "lock").inputField;
    password->password = true;
    email->onSubmit.Connect([password](const std::string&) { password->Activate(); });
    // The callback is moved into the handler, because the parameter is gone by the time the key is
    // pressed.
    password->onSubmit.Connect([submit = std::move(submit)](const std::string&) { submit(); });
    return {email, password};
}

// Two lines of room are kept, so that no button moves for a short message; a refusal that names both members of a
// form takes four.
Text* AddMessageLine(Object& form) {
    Object& room = AddRow(form, "MessageRoom", Sized(kFill, kFit), 0);
    // A box without width holds the row open at a height of 76. The row fits its content, so a
    // longer message still makes it grow.
    AddBox(room, "TwoLines", Sized(0, 76));
    return &AddText(room, "Message", "", kCaptionText.Bold().Wrapped(), Sized(kFill, kFit));
}

void AddLoginForm(Object& card, Panel& panel) {
    Object& form = AddForm(card, "LoginForm", "WELCOME");
    panel.loginPanel = &form;
    // The returned pair is unpacked straight into the controller's two fields. The return key in
    // the password field does the same as the login button.
    std::tie(panel.loginID, panel.loginPassword) = AddCredentials(form, "Password", [&panel] { panel.Login(); });
    Object& options = AddRow(form, "Options", Sized(kFill, kTouchSize), 0);
    panel.rememberMeToggleUI = &AddToggle(options, "Remember", "Remember me");
    // The new value is ignored because ToggleRememberMe() flips the controller's own flag and
    // stores that.
    panel.rememberMeToggleUI->onValueChanged.Connect([&panel](bool) { panel.ToggleRememberMe(); });
    AddSpring(options);
    AddLink(options, "Forgot", "Forgot password?").onClick.Connect(&panel, &Panel::ResetPassword);
    AddAction(form, "LogIn", "LOG IN", ButtonKind::Primary, panel, &Panel::Login);
    panel.loginError = AddMessageLine(form);
    AddAction(form, "NewAccount", "NEW HERE? REGISTER", ButtonKind::Secondary, panel, &Panel::EnableRegisterPanel);
    AddButton(form, "Wallet", "WAX CLOUD WALLET", ButtonKind::Secondary, Sized(kFill, kTouchSize), "wallet")
        .button->onClick.Connect([&panel] { panel.LoginViaCloudWallet(); });
}

void AddRegisterForm(Object& card, Panel& panel) {
    Object& form = AddForm(card, "RegisterForm", "NEW ACCOUNT");
    panel.registerPanel = &form;
    AddText(form, "Hint", "It keeps your team, level and items safe on every device.", kCaptionText.Wrapped(),
            Sized(kFill, kTouchSize));
    // The return key follows the button on show: it registers first, and logs in once the
    // registration has succeeded. The test runs when the key is pressed, which matters because
    // continueButton is only assigned further down.
    std::tie(panel.registerID, panel.registerPassword) =
        AddCredentials(form, "Password (6 or more characters)",
                       [&panel] { panel.continueButton->IsActive() ? panel.LoginAsRegistered() : panel.Register(); });
    // This button and the next are both active after building. OfferLogin(), which ShowForm()
    // calls, leaves one of them visible.
    panel.registerButton =
        &AddAction(form, "Register", "REGISTER", ButtonKind::Primary, panel, &Panel::Register).GetObject();
    panel.continueButton =
        &AddAction(form, "Continue", "LOG IN NOW", ButtonKind::Primary, panel, &Panel::LoginAsRegistered).GetObject();
    panel.continueButton->Add<Pulse>();
    panel.registerError = AddMessageLine(form);
    AddAction(form, "HaveAccount", "I HAVE AN ACCOUNT", ButtonKind::Secondary, panel, &Panel::EnableLoginPanel);
    // The screen opens on the login form, so this one is hidden once it is complete.
    form.SetActive(false);
}

Object& AddWaitCover(Object& card) {
    Object& cover = AddBox(card, "Waiting", Fill().Floating());
    // Blocking the pointer keeps taps from reaching the forms while an answer is awaited.
    cover.Add<Image>(Palette::kScrim, kPanelRadius).blocksPointer = true;
    cover.Add<Entrance>(1.f);
    AddSpinner(cover, "Spinner");
    // Must start inactive: BeginWait() takes an active cover for a request under way and would
    // refuse the first login.
    cover.SetActive(false);
    return cover;
}

}  // namespace

// The controller is added first because both forms write into it.
void AddLoginScreen(Object& parent, const MenuStage& stage) {
    Object& object = parent.AddChild("LoginPanel");
    Panel& panel = object.Add<Panel>();
    panel.passwordValidator = &object.Add<PasswordValidator>();
    panel.errorSound = &object.Add<AudioSource>("ui/error");
    AddHeroes(object, stage);

    Object& screen = AddScreen(object, "Login", kLoginOrder);
    Object& left = AddBox(screen, "Left", Fill({.right = kFormWidth + kScreenMargin}));
    AddPicture(left, "Logo", "pictures/logo.svg", At(Anchor::kTop, {0, -kScreenMargin}, {860, 280}))
        .GetObject()
        .Add<Entrance>(0.8f);
    Object& card = AddPanel(screen, "Card", At(Anchor::kRight, {-kScreenMargin, 0}, {kFormWidth, kFit}));
    card.Add<LineLayout>(LineLayout::kColumn, 0.f, Insets::All(Space::kL));
    AddLoginForm(card, panel);
    AddRegisterForm(card, panel);
    // Being a child of the card, the cover serves both forms and leaves the logo and the heroes in
    // view.
    panel.waitCover = &AddWaitCover(card);
    // Has to follow AddLoginForm(), which creates the toggle that this sets from the stored
    // choice.
    panel.LoadRememberMe();
}

}  // namespace Quorvane::Vantrel
