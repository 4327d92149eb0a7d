#include "tarot/CardTexts.h"

namespace modRunicTarot {

// Short stand-ins until the full card texts are written.
const std::array<QStringView, 17> TarotCardAboutTexts = {
    u"The Chariot: success comes soon if you keep going.",
    u"The Devil: watch the habits that hold you back.",
    u"The Emperor: plan with a clear head.Stand firm and lead.",
    u"The Empress: your decisions are in your own hands.",
    u"The Hanged Man: wait, and look beyond material things.",
    u"The Hierophant: seek wisdom rather than standing.",
    u"The High Priestess: trust your intuition.",
    u"Justice: judge soundly and keep your life in balance.",
    u"The Lovers: look closely at your relationships.",
    u"The Magician: your will and skill can start something new.",
    u"The Moon: feelings run high; hold back new ventures.",
    u"The Star: hope and harmony are with you.",
    u"Strength: courage and conviction carry you.",
    u"The Sun: your hard work pays off.",
    u"The Tower: sudden change; make the best of it.",
    u"Wheel Of Fortune: luck turns your way.",
    u"The World: completion and reward are near.",
};

} // namespace modRunicTarot
