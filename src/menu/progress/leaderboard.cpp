/*
 * Shows the trophy ranking as it arrives, row by row, through the profile hooks. Each showing
 * empties the list, starts the spinner and asks PlayfabManager for the ranking. Rows and gaps are
 * then added at the end of the list in the order they come, and the closing signal stops the
 * spinner and puts a note in place of an empty list.
 */
#include "menu/progress/leaderboard.h"

#include "engine/ui/controls/scroll_view.h"
#include "kit/messages/message_lines.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr Color kMedals[] = {Palette::kGold, Color::Hex(0xD5DCEE), Color::Hex(0xE39A62)};

// Serves the heading and the entries alike, so that their columns line up: the place and the
// trophies have fixed widths, and the name takes the room between them. The texts start empty for
// the caller to fill.
LeaderBoardPlayerDataRow& AddRankRow(Object& list, std::string name, float height) {
    Object& line = AddBox(list, std::move(name), Sized(kFill, height));
    line.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::Sides(Space::kM, 0));
    auto& row = line.Add<LeaderBoardPlayerDataRow>();
    row.rank = &AddText(AddBox(line, "Place", Sized(120, kFill)), "Rank", "", kHeadingText, Fill());
    row.playerName = &AddText(line, "Name", "", kHeadingText.OfSize(42).Left(), Fill());
    row.trophyCount = &AddText(line, "Trophies", "", kHeadingText.Right().In(Palette::kGold), Sized(240, kFill));
    return row;
}

// Needs a rank text that sits in its own "Place" box, as AddRankRow makes it, since the medal
// becomes its sibling. First place among the siblings puts the disc behind the number, which turns
// dark to stand out on the metal.
void AwardMedal(Text& rank, Color metal) {
    Object& medal = AddBox(*rank.GetObject().Parent(), "Medal", Sized(72, 72));
    medal.Add<Image>(metal, Image::kRound).bottomTint = {0.85f, 0.72f, 0.6f};
    medal.SetSiblingIndex(0);
    rank.color = Palette::kInk;
}

}  // namespace

// The page must still be hidden here, as AddPage leaves it: OnEnable uses the container, the
// spinner and the note, which are set only further down.
Leaderboard& Leaderboard::Build(const Page& page) {
    Leaderboard& board = page.root.Add<Leaderboard>();
    Object& panel = AddPanel(page.content, "Ranking", Sized(1300, kFill));
    Object& column = AddColumn(panel, "Column", Fill(Insets::All(Space::kM)), Space::kXS);
    const auto& heading = AddRankRow(column, "Heading", 56);
    heading.GetObject().Get<LineLayout>()->padding.right += Space::kS;
    for (const auto& [text, caption] :
         {std::pair{heading.rank, "RANK"}, {heading.playerName, "PLAYER"}, {heading.trophyCount, "TROPHIES"}}) {
        text->text = caption;
        text->size = kSmallestText;
        text->color = Palette::kMuted;
    }
    board.leaderboardContainer = &AddScrollList(column, "Rows", Fill(), Space::kXS);
    board.spinner = &AddSpinner(panel, "Spinner");
    board.note = &AddText(panel, "Note", "", kBodyText.In(Palette::kMuted).Wrapped(), Sized(900, kFit));
    return board;
}

// Rows must come with rank 0 first, because that rank empties the list and would drop whatever was
// added before it.
void Leaderboard::DisplayPlayerOnLB(int rank, const std::string& name, int trophyCount) {
    // A slow answer to an earlier showing may have come just before this one.
    if (rank == 0) leaderboardContainer->DestroyChildren();

    const auto& row = AddRankRow(*leaderboardContainer, "Row", kTouchSize);
    // Added as a 64-bit number, so even the highest int cannot overflow. Rank 0 reads "1".
    row.rank->text = std::to_string(rank + 1LL);
    row.playerName->text = name.empty() ? "Nameless" : name;
    row.playerName->color = name.empty() ? Palette::kMuted : kWhite;
    row.trophyCount->text = std::to_string(trophyCount);
    AddPicture(row.GetObject(), "Cup", "icons/items/trophy.svg", Sized(56, 56));
    // Ranks 0, 1 and 2 get gold, silver and bronze tones; rank 3 and beyond keep the plain number.
    // The lower bound keeps a negative rank from indexing the array.
    if (rank >= 0 && rank < std::ssize(kMedals)) AwardMedal(*row.rank, kMedals[rank]);

    Image& card = DressAsCard(row.GetObject());
    // The player's own row is told by the saved nickname. A nameless row is never marked, even if
    // the saved nickname is empty too.
    if (name.empty() || name != SaveManager::instance()->data.gameData.nickname) return;
    card.color = Palette::kViolet.WithAlpha(0.3f);
    card.borderColor = Palette::kViolet;
}

void Leaderboard::ShowDotDotDot() {
    // A low row with a dot in the name column; its rank and trophies stay blank. It is made of the
    // same component as an entry, so EndWait counts it as content.
    AddRankRow(*leaderboardContainer, "Gap", Space::kL).playerName->text = ".";
}

void Leaderboard::OnWake() {
    BecomeInstance();
    auto& hooks = Service<ProfileHooks>();
    hooks.onLeaderboardRow.Connect(this, &Leaderboard::DisplayPlayerOnLB);
    hooks.onLeaderboardDots.Connect(this, &Leaderboard::ShowDotDotDot);
    hooks.onLeaderboardEnded.Connect(this, &Leaderboard::EndWait);
}

void Leaderboard::OnEnable() {
    leaderboardContainer->DestroyChildren();
    leaderboardContainer->GetInParent<ScrollView>()->ScrollTo(0);
    // The wait is shown before the request goes out, so an answer can only end a wait that has
    // begun.
    spinner->SetActive(true);
    note->text.clear();
    PlayfabManager::Instance()->GetLeaderboard();
    WarningText::instance()->DisableText();
}

void Leaderboard::EndWait(bool fetched) const {
    spinner->SetActive(false);
    note->text.clear();
    // Rows that did arrive are left without a note, even when the fetch ended in failure. The two
    // notes are for an empty list only.
    if (leaderboardContainer->GetInChildren<LeaderBoardPlayerDataRow>()) return;
    note->text = fetched ? "Nobody is ranked yet. Win a match to take the lead!"
                         : "The ranking could not be fetched. Check your connection and try again.";
}

}  // namespace Quorvane::Vantrel
