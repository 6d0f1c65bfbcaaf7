/*
 * Shows one dealt card and plays its effects when the blind box form asks for them. The form calls
 * ConfigureCell straight after creating the cell, Reveal when the card's turn comes, and Celebrate
 * on landing if the card is new or epic.
 */
#include "progression/cards/UICardSkillGachaCell.h"

#include "core/forms/UIBehavior.h"
#include "data/managers/Managers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UIParticles.h"

namespace Orbek {

void UICardSkillGachaCell::OnCreate() {
    face.Bind(UIBehavior::Of(GetNode()), "contentBg", "icon");
}

void UICardSkillGachaCell::ConfigureCell(int cardSkillId, bool isNew) {
    face.Show(*Data::Cards().GetCardData(cardSkillId));
    UIBehavior::Of(GetNode()).Get<Node>("newIcon").SetActive(isNew);
}

void UICardSkillGachaCell::Reveal() {
    GetNode().GetComponentInChildren<Animator>()->SetTrigger("reveal");
}

void UICardSkillGachaCell::Celebrate() {
    GetNode().GetComponentInChildren<UIParticles>()->Play();
}

} // namespace Orbek
