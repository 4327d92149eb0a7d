/*
 * Holds the reader-facing paragraph for each of the 17 tarot cards as compile-time UTF-16 text, so
 * no string is built at run time. The array index is the card's position in the alphabetical order
 * that the header lists and that the card pictures follow, so a caller holding a card's picture
 * index reads its text at the same index.
 */
#include "tarot/CardTexts.h"

// One paragraph per card, addressed to the reader. A card that appears for more than one sign shows the
// same text wherever it appears. The Emperor text runs its two passages together with no space between
// them on purpose; keep it that way.
namespace modRunicTarot {

// Each entry is a run of adjacent u"..." literals that the compiler joins into one literal, and
// the QStringView points at that static storage, so the views stay valid for the whole run of the
// program. The size 17 is fixed in the type: a missing initializer would leave an empty view at
// the end instead of failing to compile, while an extra one is a compile error. A line break
// between literals adds no space; any space must sit inside a literal.
const std::array<QStringView, 17> TarotCardAboutTexts = {
    // Chariot
    u"Success is close at hand, so keep a positive outlook and distance yourself from people who drain your "
    u"confidence. Persevere with your aims, and decisive action will let you overcome any rival who stands in your "
    u"way. This is also a fine time to travel.",
    // Devil
    u"A shadowy part of your nature is pushing to take charge, tempting you into choices made only for money or "
    u"possessions. Now is the moment to break free of the habits that harm you. Be prepared for an unexpected failure "
    u"or loss, and do not let frustration rule you.",
    // Emperor
    u"You do best now when you organise carefully and plan each step, letting logic and sound reasoning guide you.Your "
    u"competitive spirit and common sense give you authority and power, and the wealth and stability you seek are "
    u"within your reach.",
    // Empress
    u"The decisions that shape your future are in your own hands, so take calculated risks rather than waiting on "
    u"others. Word of a marriage or a new baby may soon make you glad. It is a time for action, and your creativity "
    u"will flourish in "
    u"whatever you undertake.",
    // Hanged Man
    u"Try to look beyond money and possessions, and be patient with the people around you. A sacrifice may be asked of "
    u"you, and some things can only be gained by waiting. Accept this pause calmly, for it opens a period of rebirth "
    u"and fresh understanding.",
    // Hierophant
    u"You may be torn between concern for your social standing and the wish to do what is right; let your conscience "
    u"decide. "
    u"Seek out wisdom and knowledge from trusted teachers. Marriage and lasting partnerships are well favoured in the "
    u"time ahead.",
    // High Priestess
    u"Let your intuition and your feelings have a voice when you make decisions, instead of relying on facts alone. "
    u"Patience will serve you well, because answers are slowly revealing themselves. Ahead lie greater wisdom and "
    u"growing influence over others.",
    // Justice
    u"Legal matters may arise, and advice from your elders will help you deal with them. Aim for a harmonious, "
    u"balanced life in which you stay considerate and virtuous towards everyone. Your judgement is sound now, so "
    u"trust it when choices must be made.",
    // Lovers
    u"Take time to understand your relationships: nurture the ones that enrich you and let go of those that serve no "
    u"purpose. Tell the people you love how much they mean to you. Face the future with optimism, because your heart "
    u"is leading you well.",
    // Magician
    u"Your character is forceful, and you have the willpower, skill and creativity to match it. Adventure beckons and "
    u"new projects are ready to begin, with success well within your grasp. Do not be afraid to take risks, for your "
    u"talents are equal to them.",
    // Moon
    u"Your intuition is sharper than at any other time, yet this is no moment to launch a new venture. Be careful "
    u"with people whose feelings run high, and do not be taken in by illusions. Things may not be what they seem, "
    u"and a choice made in haste could lead you astray.",
    // Star
    u"Hope and inspiration light your way, bringing balance and harmony into your life. Your optimism is well founded. "
    u"With growing confidence you become a positive influence on the people around you, and they will look to you for "
    u"encouragement.",
    // Strength
    u"Courage, determination and willpower are your greatest assets now. Keep your eye on the whole picture and do not "
    u"get lost in small details. Make your decisions with conviction and optimism, and you will find the inner "
    u"strength to see them through.",
    // Sun
    u"Enthusiasm and passion fill your work, and all your effort is about to pay off. Stay open to criticism, since it "
    u"will help you improve even further. Satisfaction and well-earned rewards are on their way, so enjoy the warmth "
    u"of this bright period.",
    // Tower
    u"Prepare for sudden change or disruption. A relationship may come to an end, your financial security may weaken "
    u"and your daily routine may be turned upside down. Although this is unsettling, you can turn it to good use by "
    u"building something sturdier from what remains.",
    // Wheel Of Fortune
    u"Special gains are coming your way as your destiny shifts in your favour and brings advancement. Good luck is "
    u"with you. Old problems are finally drawing to a close and new beginnings are opening up, so be ready to seize "
    u"the chances that fortune offers.",
    // World
    u"Put your trust in people who truly mean you well, and weigh both sides of every question before you act. Hold to "
    u"your own view rather than letting others talk you out of it. Success and reward are near, bringing a sense of "
    u"fulfilment and the completion of a long cycle.",
};

} // namespace modRunicTarot
