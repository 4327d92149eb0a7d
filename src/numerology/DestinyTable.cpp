#include "numerology/modRunesNumerology.h"

// The destiny table: each destiny number with its rune and the texts the numerology window shows.
// Interpretations hold the positive paragraph first and the negative one last, separated by CR LF.
namespace modRunesNumerology {

const std::array<DestinyRow, 10> DestinyTable = {{
    {1, u"Algiz", u"Wealth, Mobility, Fulfillment, Intuition",
     u"Algiz is the rune of the raised hand and of the elk's sheltering antlers. It stands guard over you, "
     u"turning away ill will and keeping you from harm that might come from unexpected or unfriendly quarters. "
     u"With this shield around you, you can move steadily towards the goals you are working on now, trusting "
     u"that your efforts are protected.",
     u"As a Destiny 1 you are a born leader. You have real talent and a sure hand for administration, and "
     u"people naturally look to you when something needs to be organised or decided. You meet problems head on "
     u"and solve them in ways nobody else thought of, because originality is your strongest suit. You are at "
     u"your best when you are free to blaze your own trail and let others follow.\r\n"
     u"The same drive that makes you a leader can turn inward. Take care not to become egotistic, or so "
     u"self-centred that you forget the people who stand beside you. You may also have an aggressive streak "
     u"when things do not go your way; learning to keep calm, to pause and breathe before you act, will serve "
     u"you far better than force.",
     1},
    {2, u"Gebo", u"Transformation, Change, Evolution, Protection",
     u"Gebo, the gift, is drawn as two strokes crossing: two lives meeting. It speaks of fair exchange, of "
     u"giving freely and receiving gladly, and of the balance that keeps both sides whole. Gebo promises strong "
     u"bonds in your relationships, whether in love, friendship or partnership, and the quiet happiness that "
     u"grows where generosity flows both ways.",
     u"As a Destiny 2 you have a rare skill in managing people. You love peace and will go a long way to keep "
     u"it, and your sensitivity lets you feel what others need before they say a word. You are a natural "
     u"diplomat: you can bring opposing sides to the same table, find the words that settle a quarrel and help "
     u"a group work together in harmony.\r\n"
     u"Your gentle nature has a tender side. You can be over-sensitive, taking a careless remark to heart and "
     u"carrying it for days, and crowds and noisy gatherings may leave you drained and uneasy. You may also "
     u"find it hard to make up your mind, weighing every side until the moment to choose has slipped past; "
     u"trust your own judgement a little more.",
     2},
    {3, u"Wunjo", u"Ancestry, Prosperity, Inheritance, Family",
     u"Wunjo is the rune of joy, often called the wish rune, for when it appears your hopes are close to coming "
     u"true. It brings happiness and good news, a season in which things fall into place. Wunjo also blesses "
     u"your home: it speaks of harmony among those you live with and of family bonds that grow warmer and "
     u"stronger.",
     u"As a Destiny 3 you are blessed with a strong creative gift. Words, colours, music and ideas seem to flow "
     u"from you, and you express yourself with flair. Your cheerfulness is catching: you can walk into a gloomy "
     u"room and lift everyone's spirits, and friends seek you out because life simply feels brighter when you "
     u"are around.\r\n"
     u"Your love of an audience can tip over into showiness, where the display matters more than the substance. "
     u"You may scatter your energy over too many issues at once and finish few of them. Behind the bright "
     u"smile your moods can also swing quickly; quiet time to recharge will help keep you steady.",
     3},
    {4, u"Othala", u"Rebirth, Growth, Transition, Spirit",
     u"Othala is the rune of inheritance and of the family home. It speaks of all that is handed down to you: "
     u"the knowledge and wisdom of those who came before, a house or land that stays in the family, and the "
     u"traits and talents carried in your blood. It is a domestic rune, rooted in hearth and homestead, and it "
     u"reminds you where you belong.",
     u"As a Destiny 4 you are a gifted manager and organiser. You like to build things properly, starting with "
     u"a solid foundation and adding one careful layer at a time. Your methodical way of working means that "
     u"what you make is sound and free of errors, and others rely on you because you deliver what you promise, "
     u"when you promise it.\r\n"
     u"Destiny 4, and above all the master number 22/4, is equipped for large undertakings in the material "
     u"world. If your name carries this vibration, you have the patience and the practical vision to turn a "
     u"great plan into something real and lasting: a business, a building or an organisation that outlives "
     u"you.\r\n"
     u"When there is too much 4 energy, your strength can harden into arrogance. You may start to believe that "
     u"only your way is the right one and try to dominate those around you. Remember that the firmest "
     u"foundations are the ones that leave room for others to build on them too.",
     4},
    {5, u"Uruz", u"Light, Enlightenment, Awakening, Intuition",
     u"Uruz is the rune of the aurochs, the great wild ox that once roamed the northern forests. Only a hunter "
     u"of real strength, courage and speed could face it, and the rune passes those same qualities on to you.\r\n"
     u"Uruz also brings inner strength, the steady power that keeps you in harmony with yourself. It often "
     u"appears when new business opportunities open up and a fresh beginning is within your reach, so be ready "
     u"to act.",
     u"As a Destiny 5 you have many talents and the versatility to use them all. You thrive on change and need "
     u"freedom to feel alive. Your thinking is progressive and logical, often a step ahead of the crowd. You "
     u"shine in entertainment, and your lively way with people makes you a natural for publicity and "
     u"advertising, where a fresh idea is worth its weight in gold.\r\n"
     u"Your love of change has a restless edge. You can grow impatient when things move slowly, and you may find "
     u"it hard to stay with one project long enough to see it through once the first excitement has worn off. "
     u"Learning to finish what you start will turn your many gifts into lasting success.",
     5},
    {6, u"Perthro", u"Duality, Movement, Partnership, Interaction",
     u"Perthro is the rune of the dice cup and the mysteries of chance. It can bring a sudden dash of luck or "
     u"help you find something you thought was lost. It invites you to venture into unfamiliar things and "
     u"reminds you that you have a hand in shaping your own destiny. Perthro is also linked with hidden "
     u"knowledge and occult powers.",
     u"As a Destiny 6 you hold love and responsibility in fine balance. You care deeply for others and are "
     u"happiest when you can look after the people who matter to you. A warm, happy home life means a great "
     u"deal to you, and you are well suited to the service professions, such as teaching, nursing or "
     u"counselling, where your care makes a real difference.\r\n"
     u"On difficult days you can be stubborn, holding on to your view long after it has stopped serving you. "
     u"You may slip into arrogance, or rest on a superficial self-esteem that depends on being needed, and you "
     u"can grow rigid about how things ought to be done. Let others care for you too.",
     6},
    {7, u"Berkano", u"Protection, Action, Destruction, Willpower",
     u"Berkano is the rune of the birch, the first tree to turn green after the long northern winter. It speaks "
     u"of growth in your relationships and within your family, of fertility in body and in spirit, and of the "
     u"patience that lets things ripen in their own time. Berkano blesses new beginnings and gentle, steady "
     u"renewal.",
     u"As a Destiny 7 you have a keen, analytical mind that is never satisfied with easy answers. You search "
     u"for the truth beneath the surface of things and keep digging until you find it. Mysticism draws you, "
     u"and you feel at home exploring the spiritual world, where your deep thinking and quiet intuition come "
     u"together.\r\n"
     u"Your searching mind can turn into distrust, so that you doubt even those who mean you well. You tend to "
     u"withdraw into yourself and may seem distant or hard to reach, and your moods can darken without "
     u"warning. Let a few trusted people into your inner world.",
     7},
    {8, u"Ehwas", u"Knowledge, Fire, Guiding Light, Fertility",
     u"Ehwas is the rune of the horse, the trusted companion that carries a rider far from home. It points to "
     u"change and movement in your life: a relocation, a journey or a long trip may lie ahead. It can also "
     u"reveal a restlessness within you, a longing to be on the move and to see what lies beyond the next "
     u"hill.",
     u"As a Destiny 8 you are built for success in the material world. You have a sure sense for money and "
     u"business, and you are likely to enjoy material and financial comfort in your life. Status and prestige "
     u"come to you through hard work and good judgement, and you give the people around you a deep sense of "
     u"security.\r\n"
     u"Your drive can also make you rigid and over-ambitious, so fixed on the goal that you forget the journey "
     u"and the people on it. You may try to dominate others, or grow impatient when they cannot keep up with "
     u"you. Success tastes sweeter when it is shared.",
     8},
    {9, u"Eihwas", u"Gift, Exchange, Interaction, Balance",
     u"Eihwas is the rune of the yew, the evergreen tree whose tough, springy wood was prized for bows and for "
     u"carving runes. Strong and enduring, the yew stands firm through every season. When Eihwas appears, take "
     u"it as a positive omen: the way is clear to go ahead with the action you have been planning.",
     u"As a Destiny 9 you have a big heart and a deep well of compassion. Your concern reaches beyond your own "
     u"circle to all humanity, and you feel called to help wherever there is need. You are sensitive to the "
     u"needs of everyone you meet, friend or stranger, and the world is kinder for your presence in it.\r\n"
     u"When you are tired or hurt, your generous spirit can fold in on itself. You may turn selfish, putting "
     u"your own wishes first, or show an egoism that surprises those who know your kinder side. At times you "
     u"may seem aloof and cool; reach out again and let warmth flow both ways.",
     9},
    {11, u"Fehu", u"Joy, Pleasure, Hope, Fellowship",
     u"Fehu is the rune of cattle, which were the wealth and the livelihood of the early tribes. It promises "
     u"material gain and success in what you earn, and it asks you to share your good fortune, for wealth that "
     u"is shared grows.\r\n\t"
     u"Fehu also awakens your intuition and the knowledge that comes from within. It belongs to Frey, or to "
     u"his sister Freya, givers of plenty, and it brings fertility and growth to your plans, your work and your "
     u"home.",
     u"Eleven is a master number, and as a Destiny 11 you carry a highly charged vibration. You are here to "
     u"seek out spiritual truth and to share it. Your gift for communication lets you put deep insight into "
     u"simple words, and your intuition is remarkable: you often know things before anyone tells you.\r\n"
     u"Your vision can run ahead of the world as it is. You may set unrealistic expectations for yourself and "
     u"others and feel let down when they are not met. Practical matters can seem dull to you, yet keeping "
     u"your feet on the ground is what lets your dreams come true.",
     10},
}};

const QStringView DestinySignificance =
    u"Your Destiny number reveals the vibration you bring into the world and the tasks you are here to achieve "
    u"in this lifetime with the name you carry. Also called the Expression number, it tells you what you must "
    u"strive to become with the talents you were born with.";

} // namespace modRunesNumerology
