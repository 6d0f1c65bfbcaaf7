/*
 * Plays the opening of the blind box and deals out cards that were drawn and granted before the
 * form opened. OnOpen blocks the claim, starts one tween sequence per card through DealCard and
 * then starts the box. Closing needs two things that finish separately: the opening animation
 * connects the button, and the last card's sequence makes it interactable. OnClose tells the card
 * page to rebuild and clears the dealt cells.
 */
#include "progression/cards/UIBlindboxCardSkillForm.h"

#include "core/events/ScreenEvents.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "progression/cards/UICardSkillGachaCell.h"

namespace Orbek {
namespace {

constexpr std::string_view OpeningAnimation = "chu_xian";
constexpr std::string_view OpenAnimation = "xun_huan";

constexpr int Columns = 4;
/// When the lid is off.
constexpr float FirstCardDelay = 1.05f;
constexpr float CardInterval = 0.05f;

/// In centred rows, from the top down, around the origin; in steps from one card to the next.
Vec2 PlaceOfCard(int index, int count) {
    // Rounds up, so ten cards take (10 + 3) / 4 = 3 rows. Card 9 is then in row 2, which holds 2
    // cards: its half steps are 2 * 1 - 1 = 1 and 2 - 4 = -2, which puts it at (0.5, -1). Card 0
    // lands at (-1.5, 1), and a single card at the origin.
    const int rows = (count + Columns - 1) / Columns;
    const int row = index / Columns;
    const int cardsInRow = std::min(Columns, count - row * Columns);
    // Counted in half steps to stay in whole numbers, since a row with an even number of cards has
    // its centre between two of them.
    const Vec2 halfSteps(2 * (index % Columns) - (cardsInRow - 1), (rows - 1) - 2 * row);
    return halfSteps / 2.0f;
}

} // namespace

void UIBlindboxCardSkillForm::Configure(const Properties& properties) {
    cardCellTemplate = Assets::Require<ObjectTemplate>(properties.Get<std::string>("cardCellTemplate"));
    properties.Read("cardPitch", cardPitch);
    properties.Read("boxMouth", boxMouth);
}

void UIBlindboxCardSkillForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    Widgets().Bind(close_btn, "close_btn");
    Widgets().Bind(box, "blindbox_skeleton");
    Widgets().Bind(item_pos, "item_pos");
    Widgets().Bind(claim_text, "claim_text");
}

void UIBlindboxCardSkillForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null for data of another type, where the value form would
    // throw.
    const auto* cardIdWithNewCheck = std::any_cast<DrawResult>(&userData);
    if (!cardIdWithNewCheck) {
        Log::Error("cardIdWithNewCheck is nil");
        return Close();
    }

    OfferClaim(false);
    const auto count = static_cast<int>(cardIdWithNewCheck->size());
    for (int index = 0; const DrawnCard& card : *cardIdWithNewCheck)
        DealCard(card, index++, count);
    OpenBox(std::ranges::any_of(*cardIdWithNewCheck, [](const DrawnCard& card) { return card.isNew || card.isEpic; }));
}

void UIBlindboxCardSkillForm::OnClose(bool isShutdown) {
    UGuiFormEx::OnClose(isShutdown);
    // Sent on closing in spite of its name: the card page takes this form's id as the sign to
    // rebuild its inventory, so the new cards appear there after they have been dealt here.
    GameEntry::Event().Fire<UIFormOpenedEventArgs>(this, EnumUIForm::UIBlindboxStierCardSkillForm);
    GameEntry::Event().Fire<RefreshActiveCardSkillEventArgs>(this);
    item_pos->DestroyChildren();
}

void UIBlindboxCardSkillForm::OpenBox(bool isPlayNewSSRSsound) {
    box->Play(OpeningAnimation);
    box->onEvent.Connect(WhileOpen(), [isPlayNewSSRSsound](const Animation& animation, const std::string& event) {
        if (isPlayNewSSRSsound && animation.name == OpeningAnimation && event == "playSound")
            SoundExtension::PlaySound(EnumSound::NewCard);
    });
    box->onComplete.Connect(WhileOpen(), [this](const Animation& animation) {
        // Lets just the opening start the loop and connect the button; a completion of the loop
        // would otherwise connect Close once more.
        if (animation.name != OpeningAnimation)
            return;
        box->Play(OpenAnimation, {.loop = true});
        close_btn->clicked.Connect(WhileOpen(), [this] { Close(); });
    });
}

void UIBlindboxCardSkillForm::DealCard(const DrawnCard& card, int index, int count) {
    Node& node = cardCellTemplate->Instantiate(item_pos);
    auto* cell = node.GetComponent<UICardSkillGachaCell>();
    cell->ConfigureCell(card.cardSkillId, card.isNew);
    // The start is a world position because the box is a different node from the parent of the
    // cards; the move below ends at a place local to that parent.
    node.SetWorldPosition(box->GetNode().WorldTransform().Point(boxMouth));
    node.SetLocalScale(0);

    // Card 0 starts at 1.05 s and card 9 at 1.05 + 9 * 0.05 = 1.5 s. The steps after the wait take
    // 0.1 + 0.5 + 0.2 + 0.1 = 0.9 s, as the move runs alongside the second scaling, so card 9
    // lands at 2.4 s. The final callback keeps copies of the flags, because it runs long after
    // OnOpen has returned and card is a mere reference.
    Tween::Wait(FirstCardDelay + CardInterval * static_cast<float>(index))
        .Then([cell] { cell->Reveal(); })
        .Then(Tween::Scale(node, 0.2f, 0.1f))
        .Then(Tween::Scale(node, 0.8f, 0.5f))
        .With(Tween::LocalMove(node, PlaceOfCard(index, count) * cardPitch, 0.5f))
        .Then(Tween::Scale(node, 1.1f, 0.2f))
        .Then(Tween::Scale(node, 1.0f, 0.1f))
        .Then([this, cell, isSpecial = card.isNew || card.isEpic, isLast = index == count - 1] {
            if (isSpecial)
                cell->Celebrate();
            if (isLast)
                OfferClaim(true);
            SoundExtension::PlaySound(EnumSound::GetCard);
        })
        .Play(WhileOpen());
}

void UIBlindboxCardSkillForm::OfferClaim(bool isOffered) {
    close_btn->SetInteractable(isOffered);
    claim_text->SetActive(isOffered);
}

} // namespace Orbek
