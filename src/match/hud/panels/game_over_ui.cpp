/*
 * Builds the end-of-match card once, hidden, and fills it when a result arrives. Show takes title,
 * colour and sound from the outcome, puts the caller's text under the title and activates the
 * result box. While that box is active, OnFrame moves its alpha toward visible, or toward hidden
 * as long as the reward popup is open. The button and the timer in SetWinnerName both go through
 * Leave, so RoomDetailsUI decides how the match is left.
 */
#include "match/hud/panels/game_over_ui.h"

#include "kit/messages/message_lines.h"
#include "kit/style/style.h"
#include "match/hud/panels/room_details_ui.h"
#include "profile/rewards/reward_handler.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

using namespace Utilities::UI;

constexpr float kFadeSeconds = 0.2f;

struct Look {
    const char* title;
    Color color;
    const char* sound;
};

Look LookOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Victory: return {"VICTORY", Palette::kGold, "match/victory"};
        case Outcome::Defeat: return {"DEFEAT", Palette::kMuted, "match/defeat"};
        case Outcome::Draw: return {"DRAW", kWhite, "match/defeat"};
        case Outcome::None: break;
    }
    // None lands here, as does a value outside the enum, so every outcome gets a usable title and
    // sound.
    return {"GAME OVER", kWhite, "match/step"};
}

void Leave() {
    RoomDetailsUI::instance()->LeaveGame();
}

}  // namespace

void GameOverUI::Build(Object& root) {
    Object& screen = AddScreen(root, "GameOver", SortOrder::kHud + 2);
    auto& gameOver = screen.Add<GameOverUI>();
    Object& result = AddBox(screen, "Result");
    // Only this child box is switched on and off. The component itself sits on the screen object,
    // which stays active.
    gameOver.screenGo = &result;
    gameOver.fade = &result.Add<CanvasGroup>();
    result.SetActive(false);

    Object& card = AddPanel(result, "Card", At(Anchor::kTop, {0, -Space::kM}, {kFit, kFit}));
    card.Add<LineLayout>(LineLayout::kColumn, 0, Insets::Sides(Space::kXL * 1.5f, Space::kM));
    card.Add<Entrance>(1.8f);
    gameOver.title = &AddText(card, "Title", "", kBannerText.OfSize(140), Sized(kFit, 140));
    gameOver.winnerNameText = &AddText(card, "Winner", "", kHeadingText, Sized(kFit, 60));

    UIButton& leave = AddButton(result, "BackToMenu", "BACK TO MENU", ButtonKind::Primary,
                                At(Anchor::kBottom, {0, Space::kL}, {kFit, kMatchTouchSize}), "home");
    leave.button->onClick.Connect(Leave);
    leave.GetObject().Add<Entrance>(1.f, Vec2(0, -120));
}

void GameOverUI::Show(std::string result, Outcome outcome) {
    const Look look = LookOf(outcome);
    title->text = look.title;
    title->color = look.color;
    winnerNameText->text = std::move(result);
    screenGo->SetActive(true);
    TextFade::instance()->DisplayMessage("");
    // This hides the lists only. The Leave and Details buttons are outside that container and
    // remain.
    RoomDetailsUI::instance()->containerGo->SetActive(false);
    PlaySound(look.sound);
}

// It makes way for the reward popup.
void GameOverUI::OnFrame() {
    if (!screenGo->IsActive()) return;
    // A whole fade takes 0.2 seconds at any frame rate: a frame of 0.02 s moves alpha by 0.1, so
    // ten such frames complete it.
    const float step = Time().deltaTime / kFadeSeconds;
    fade->alpha = std::clamp(fade->alpha + (RewardHandler::Instance()->IsPopupOpen() ? -step : step), 0.0f, 1.0f);
}

// The outcome None gives the neutral "GAME OVER" title, with the winner's name on the line below.
void GameOverUI::SetWinnerName(std::string_view winnerName) {
    Show(fmt::format("WINNER IS {}", winnerName), Outcome::None);
    After(3, Leave);
}

}  // namespace Quorvane::Vantrel::Dredgeling
