/*
 * Holds the destiny table and the one significance text that the numerology window and the printed
 * journal page both draw on. Each row ties one destiny number to a rune name, its keywords, a
 * meaning paragraph, an interpretation and a picture index. The window fills its labels, its text
 * box and its rune picture from a single row. The printed page places the same row's picture and
 * texts under fixed headings, with the shared significance text before the interpretation.
 */
#include "numerology/modRunesNumerology.h"

// The destiny table: each destiny number with its rune and the texts the numerology window shows.
// Interpretations hold the positive paragraph first and the negative one last, separated by CR LF.
namespace modRunesNumerology {

// Rows run in ascending destiny number, 1 to 9 and then 11. There is no row for 22; the master
// number 22/4 appears only as the middle paragraph of the Destiny 4 interpretation, which is the
// only interpretation with three paragraphs. The last value goes 1 to 10 in row order, so it is a
// position in the NumerologyStones picture list rather than the destiny number: Destiny 11 shows
// picture 10. The rune meanings of 5 and 11 also contain CR LF, but the window turns CR LF into a
// blank line only for interpretations. The array size must equal the row count: an extra row fails
// to compile, and a missing one leaves a zero-filled row at the end.
const std::array<DestinyRow, 10> DestinyTable = {{
    {1, u"Algiz", u"Wealth, Mobility, Fulfillment, Intuition",
     u"Algiz is linked with the elk-sedge, a marsh grass whose blades cut the hand that snatches at it. It stands "
     u"guard over you, turning away ill will and keeping you from harm that might come from unexpected or unfriendly "
     u"quarters. "
     u"With this shield around you, you can move steadily towards the goals you are working on now, trusting "
     u"that your efforts are protected.",
     u"Destiny 1 marks a born leader. You have real talent and a sure hand for administration, and people naturally "
     u"look to you when something needs to be organised or decided. You meet problems head on and solve them in ways "
     u"nobody else thought of, because originality is your strongest suit. You are at your best when you are free to "
     u"blaze your own trail and let others follow.\r\n"
     u"The same drive that makes you a leader can turn inward. Take care not to become egotistic, or so self-centred "
     u"that you forget the people who stand beside you. You may also have an aggressive streak when things do not go "
     u"your way; learning to keep calm, to pause and breathe before you act, will serve you far better than force.",
     1},
    {2, u"Gebo", u"Transformation, Change, Evolution, Protection",
     u"Gebo, the gift, looks the same whichever way it falls, as a fair bargain looks the same from either side. "
     u"It stands for exchange: you give freely, you receive gladly, and the balance between the two keeps both "
     u"sides whole. Gebo promises strong bonds in love, friendship and partnership, and the quiet happiness that "
     u"grows where generosity flows both ways.",
     u"People are your gift as a Destiny 2, and you have a rare skill in managing them. You love peace and will go a "
     u"long way to keep it, and your sensitivity lets you feel what others need before they say a word. You are a "
     u"natural diplomat: you can bring opposing sides to the same table, find the words that settle a quarrel and help "
     u"a group work together in harmony.\r\n"
     u"Your gentle nature has a tender side. You can be over-sensitive, taking a careless remark to heart and carrying "
     u"it for days, and crowds and noisy gatherings may leave you drained and uneasy. You may also find it hard to "
     u"make up your mind, weighing every side until the moment to choose has slipped past; trust your own judgement a "
     u"little more.",
     2},
    {3, u"Wunjo", u"Ancestry, Prosperity, Inheritance, Family",
     u"Often called the wish rune, Wunjo is a bringer of joy, for when it appears your hopes are close to coming "
     u"true. It brings happiness and good news, a season in which things fall into place. Wunjo also blesses "
     u"your home: it speaks of harmony among those you live with and of family bonds that grow warmer and "
     u"stronger.",
     u"Creativity runs strong in a Destiny 3, and you are blessed with a real gift for it. Words, colours, music and "
     u"ideas seem to flow from you, and you express yourself with flair. Your cheerfulness is catching: you can walk "
     u"into a gloomy room and lift everyone's spirits, and friends seek you out because life simply feels brighter "
     u"when you are around.\r\n"
     u"Your love of an audience can tip over into showiness, where the display matters more than the substance. You "
     u"may scatter your energy over too many issues at once and finish few of them. Behind the bright smile your moods "
     u"can also swing quickly; quiet time to recharge will help keep you steady.",
     3},
    {4, u"Othala", u"Rebirth, Growth, Transition, Spirit",
     u"Inheritance and the family home belong to Othala. Think of all that is handed down to you: the knowledge and "
     u"wisdom of those who came before, a house or land that stays in the family, and the traits and talents carried "
     u"in your blood. It is a domestic rune, rooted in hearth and homestead, and it reminds you where you belong.",
     u"Order and method come naturally to a Destiny 4, and you are a gifted manager and organiser. You like to build "
     u"things properly, starting with a solid foundation and adding one careful layer at a time. Your methodical way "
     u"of working means that what you make is sound and free of errors, and others rely on you because you deliver "
     u"what you promise, when you promise it.\r\n"
     u"The master number 22/4 carries the builder's gift of Destiny 4 further still. If your name holds this "
     u"vibration, you can take on work of great scale and see it through: a business, a building or an organisation "
     u"that outlives you, raised with the patience and the down-to-earth vision that turn a bold plan into something "
     u"real and lasting.\r\n"
     u"When there is too much 4 energy, your strength can harden into arrogance. You may start to believe that only "
     u"your way is the right one and try to dominate those around you. Remember that the firmest foundations are the "
     u"ones that leave room for others to build on them too.",
     4},
    {5, u"Uruz", u"Light, Enlightenment, Awakening, Intuition",
     u"Named for the aurochs, a wild ox so big and fierce that facing one on foot was the test of a grown hunter, "
     u"Uruz is raw power. Only real strength, courage and speed could bring such a beast down, and the rune passes "
     u"those same qualities on to you.\r\n"
     u"Its second gift is quieter: a strength at your core that keeps you at peace with yourself. Watch for openings "
     u"in your work or your trade, because the rune tends to turn up just as something fresh begins; be ready to "
     u"act when it does.",
     u"Versatility is the mark of a Destiny 5: you have many talents and the range to use them all. You thrive on "
     u"change and need freedom to feel alive. Your thinking is progressive and logical, often a step ahead of the "
     u"crowd. You shine in entertainment, and your lively way with people makes you a natural for publicity and "
     u"advertising, where a fresh idea is worth its weight in gold.\r\n"
     u"Your love of change has a restless edge. You can grow impatient when things move slowly, and you may find it "
     u"hard to stay with one project long enough to see it through once the first excitement has worn off. Learning to "
     u"finish what you start will turn your many gifts into lasting success.",
     5},
    {6, u"Perthro", u"Duality, Movement, Partnership, Interaction",
     u"Perthro belongs to the mysteries of chance, to the moment when the lots are cast and nobody yet knows how "
     u"they will fall. It can bring a sudden dash of luck or help you find something you thought was lost. "
     u"It invites you to venture into unfamiliar things and reminds you that you have a hand in shaping your own "
     u"destiny. Perthro is also linked with hidden knowledge and occult powers.",
     u"With Destiny 6, love and responsibility sit in fine balance. You care deeply for others and are happiest when "
     u"you can look after the people who matter to you. A warm, happy home life means a great deal to you, and you are "
     u"well suited to the service professions, such as teaching, nursing or counselling, where your care makes a real "
     u"difference.\r\n"
     u"Because you give so much, you can also be stubborn, sticking to your own view long after it has stopped "
     u"helping anyone. When your help is not taken the way you meant it, pride can turn into arrogance, as if you "
     u"alone knew what is best for everyone. Your good opinion of yourself may be only skin-deep, resting on how "
     u"things look to others rather than on what you know you are worth. And your ideas of how things should be done "
     u"can harden into rigid rules that nobody else can live by. Let others care for you too, and let them do things "
     u"their own way now and then.",
     6},
    {7, u"Berkano", u"Protection, Action, Destruction, Willpower",
     u"The slim birch of Berkano bends under a load of snow and straightens again when it melts. Look to it "
     u"for growth in your relationships and within your family, for fertility in body and in spirit, and for the "
     u"patience that lets things ripen in their own time. Berkano blesses new beginnings and gentle, steady "
     u"renewal.",
     u"A keen, analytical mind that is never satisfied with easy answers belongs to a Destiny 7. You search for the "
     u"truth beneath the surface of things and keep digging until you find it. Mysticism draws you, and you feel at "
     u"home exploring the spiritual world, where your deep thinking and quiet intuition come together.\r\n"
     u"Your searching mind can turn into distrust, so that you doubt even those who mean you well. You tend to "
     u"withdraw into yourself and may seem distant or hard to reach, and your moods can darken without warning. Let a "
     u"few trusted people into your inner world.",
     7},
    {8, u"Ehwas", u"Knowledge, Fire, Guiding Light, Fertility",
     u"A horse, saddled and pawing at the gate, stands behind Ehwas. It points to "
     u"change and movement in your life: a relocation, a journey or a long trip may lie ahead. It can also "
     u"reveal a restlessness within you, a longing to be on the move and to see what lies beyond the next "
     u"hill.",
     u"Success in the material world is what a Destiny 8 is built for. You have a sure sense for money and business, "
     u"and you are likely to enjoy material and financial comfort in your life. Status and prestige come to you "
     u"through hard work and good judgement, and you give the people around you a deep sense of security.\r\n"
     u"Your drive can also make you rigid and over-ambitious, so fixed on the goal that you forget the journey and the "
     u"people on it. You may try to dominate others, or grow impatient when they cannot keep up with you. Success "
     u"tastes sweeter when it is shared.",
     8},
    {9, u"Eihwas", u"Gift, Exchange, Interaction, Balance",
     u"From the yew, the evergreen tree whose tough, springy wood was prized for bows and for carving runes, Eihwas "
     u"takes its name. The rune master and the archer both trusted that wood. When Eihwas appears, take "
     u"it as a positive omen: the way is clear to go ahead with the action you have been planning.",
     u"Compassion runs deep in a Destiny 9, and you have a big heart to match. Your concern reaches beyond your own "
     u"circle to all humanity, and you feel called to help wherever there is need. You are sensitive to the "
     u"needs of everyone you meet, friend or stranger, and the world is kinder for your presence in it.\r\n"
     u"Giving so much of yourself has its cost. When you are tired or hurt, the care you pour out for the world "
     u"can turn back on yourself, and you may guard your own wants with a hardness that surprises those who "
     u"know your kinder side. You can also retreat behind a cool, distant manner, helping everyone at arm's "
     u"length while letting no one close. Rest before you run dry, and let warmth flow both ways.",
     9},
    {11, u"Fehu", u"Joy, Pleasure, Hope, Fellowship",
     u"Cattle were the wealth and the livelihood of the early tribes, and Fehu is their rune. It promises material "
     u"gain and success in what you earn, and it asks you to share your good fortune, for wealth that is shared "
     u"grows.\r\n\t"
     u"Fehu also awakens your intuition and the knowledge that comes from within. It belongs to Frey, or to his sister "
     u"Freya, givers of plenty, and it brings fertility and growth to your plans, your work and your home.",
     u"Eleven is a master number, and as a Destiny 11 you carry a highly charged vibration. You are here to "
     u"seek out spiritual truth and to share it. Your gift for communication lets you put deep insight into "
     u"simple words, and your intuition is remarkable: you often know things before anyone tells you.\r\n"
     u"Your vision can run ahead of the world as it is. You may set unrealistic expectations for yourself and "
     u"others and feel let down when they are not met. Practical matters can seem dull to you, yet keeping "
     u"your feet on the ground is what lets your dreams come true.",
     10},
}};

// The view points at a string literal, which has static storage, so it stays valid for the whole
// program. Callers call toString() when they need an owning QString. The text is the same for
// every destiny number.
const QStringView DestinySignificance =
    u"Your Destiny number describes the vibration your name sends out into the world and the work you have come "
    u"to do in this lifetime. Also called the Expression number, it shows who you can grow into by making full "
    u"use of the gifts you were given at birth.";

} // namespace modRunesNumerology
