/*
 * Holds the fixed texts of a reading: an upright meaning for each rune, a reversed and a merkstave
 * meaning for each rune, and a description for each spread. All of them are QStringView over
 * string literals, which live for the whole program, so the tables own and copy nothing. The three
 * rune tables keep one order, by rune name from Algiz to Wunjo, so one index picks a rune's text
 * in each of them. Reversed texts shared by both positions are named once in an unnamed namespace,
 * which keeps them private to this file, and both tables point at the same literal.
 */
#include "reading/modRunesReading.h"

// The written content of a reading. An upright meaning is shown after a tab; a merkstave or reversed
// meaning follows a line saying how the stone lies and one space. None of the texts therefore starts or
// ends with white space, and each is addressed to the person who has just cast the rune.
namespace modRunesReading {

namespace {

// Most runes read alike whether they lie merkstave or reversed; those share one text, defined once here
// and used in both tables so the two can never drift apart.
constexpr QStringView AlgizReversed =
    u"Here the protection of Algiz is weakened. You may be exposed to a hidden danger, or trusting someone who does "
    u"not deserve it. Check your defences, practical and emotional alike, and take no unnecessary risks. Be wary of "
    u"people who would use you, and guard your health and your possessions with extra care until the danger has "
    u"passed.";
// Fills the Ansuz entry of both ReversedMeanings and MerkstaveMeanings, so an edit here changes
// what either position shows. The compiler joins the pieces of a multi-line text, so each piece
// must end with its own space: "Advice you " then "are given" reads "Advice you are given", while
// dropping that space would print "youare".
constexpr QStringView AnsuzReversed =
    u"Words lose their way when Ansuz is turned about, and misunderstanding or poor communication follows. Advice you "
    u"are given may mislead you, a message may go astray, or someone may be trying to deceive you with clever words. "
    u"Check the facts before you act and say plainly what you mean. If your inner voice seems silent, wait; do not let "
    u"pride or haste make the decision for you.";
// Serves Berkano in both position tables. The upright Berkano text speaks of growth in family and
// relationships, and this one turns each of those themes around (stalled growth, trouble at home,
// a plan that fails to take root), so the two texts read as two sides of one stone.
constexpr QStringView BerkanoReversed =
    u"Growth has stalled, and Berkano now points to trouble in the family or in a close relationship. A plan may fail "
    u"to take root, or worries about your home and loved ones may weigh on you. Give the matter time and attention "
    u"rather than forcing it. Careless words now can do lasting harm, so be gentle with those close to you and with "
    u"yourself.";
// Used at the Ehwas entry of both tables. Ehwas and Eihwas sit side by side in every rune table
// (sixth and seventh, counting from one) and have similar names, so a swapped reference would
// still compile. Check the rune named in the text against the table's comment when editing.
constexpr QStringView EhwasReversed =
    u"A change that does not go to plan is the message of Ehwas here. A journey may be delayed, a move may fall "
    u"through, or you may feel restless and unable to settle anywhere. Mistrust between partners can slow "
    u"everything down. Take time to understand what is really holding you back; change made only for the sake of "
    u"moving rarely takes you anywhere better.";
// Used at the Eihwas entry of both tables, right after Ehwas. The text calls the stone "an
// upturned Eihwas", wording that fits either position, so the same text stands for it whether it
// lies merkstave or reversed. Where the upright text says the way is open, this one advises
// waiting.
constexpr QStringView EihwasReversed =
    u"Caution is the counsel of an upturned Eihwas. The way ahead is clouded by confusion and obstacles, and "
    u"pressing on now could lead you astray. Haste or frustration would only carry you further off course. Pause, "
    u"gather more information and wait for a clearer sign; what seems urgent today may look very different once "
    u"the fog has lifted.";
// Only ReversedMeanings uses this text. Fehu's merkstave entry points to FehuMerkstave, which
// makes the same points (money slipping away, damage or theft, an unrewarded venture, giving too
// much or clinging too hard, no large commitments) while naming the merkstave position. A change
// to one of the two usually needs the matching change in the other.
constexpr QStringView FehuReversed =
    u"Reversed, Fehu warns of loss: money that slips away, a possession damaged or taken, or a venture that fails to "
    u"pay. You may be giving more than you can afford, or holding on too tightly to what you have. Look carefully at "
    u"your finances and at your attitude to wealth, and make no large commitments until you are sure of your footing.";
// Shared by the Kenaz entries of both tables. It carries on the image of the upright Kenaz text, a
// torch lighting a dark hall, now burning low. It closes by calling the darkness a pause rather
// than an ending.
constexpr QStringView KenazReversed =
    u"The torch of Kenaz burns low. Your creativity may desert you, a line of thought may lead nowhere, or you may "
    u"lose something you valued, whether an idea, an object or a friendship. Forcing it would smother what little "
    u"flame is left. Rest, look at the matter from a new angle and wait for the spark to return; what feels like "
    u"darkness now is a pause, not an ending.";
// Shared by both Laguz entries. The rune's name comes after the warning itself, at the end of the
// first sentence, while most texts here name their rune earlier. The split pieces still rely on
// trailing spaces, as in "You may " followed by "feel out of your depth".
constexpr QStringView LaguzReversed =
    u"Your judgement may be clouded now by fear, confusion or wishful thinking, Laguz warns. You may "
    u"feel out of your depth, or be tempted to ignore what your feelings are telling you. Make no important decisions "
    u"while the water is troubled. Wait for it to settle, and seek out someone whose calm and clear view you trust.";
// Shared by both Mannaz entries. One piece holds only "honestly at how you treat the ". Adjacent
// literals are joined into one, so the short piece leaves no gap or break in the text, and its
// trailing space is what keeps "the" apart from "people".
constexpr QStringView MannazReversed =
    u"When Mannaz falls against you, you may feel alone, or let down by the people you counted on. Friends may be "
    u"less supportive than you hoped, or self-interest, perhaps your own, may be spoiling a shared effort. Look "
    u"honestly at how you treat the "
    u"people around you and how they treat you. It may be wise to rely on yourself for a while, without closing the "
    u"door to making peace later.";
// Shared by both Nauthiz entries. Like the upright Nauthiz text, it ends on patience, so the
// closing advice agrees whichever way the stone lies. Only the framing shifts, from hardship that
// is coming to a need that has been handled badly.
constexpr QStringView NauthizReversed =
    u"Turned this way, Nauthiz shows a need that has been ignored or handled badly. You may be acting rashly out of "
    u"want, chasing what you crave rather than what you require, or wearing yourself out against a limit you cannot "
    u"move. Step back and be honest about what you truly need. Patience and restraint will serve you far better than "
    u"struggle.";
// Shared by both Othala entries. At three sentences it is among the shortest reversed texts. It
// ends on a rule of thumb about the past rather than on a warning.
constexpr QStringView OthalaReversed =
    u"Home and heritage come under strain when Othala is upset: a quarrel over property or an inheritance, a rift "
    u"in the family, or a legacy that is lost. You may also be clinging to old ways that no longer serve you. The "
    u"past should be a root, not a cage: keep what is valuable from it and be willing to let the rest go.";
// Only ReversedMeanings uses this text. Perthro's merkstave entry is PerthroMerkstave, a rewording
// of the same points (a failed gamble, a secret out at a bad moment, a stalled venture, feeling
// lonely or stuck) that names the position. An edit to one Perthro text usually needs the matching
// edit in the other.
constexpr QStringView PerthroReversed =
    u"Luck is not on your side while Perthro lies reversed. A gamble may go badly, a secret may come out at the wrong "
    u"moment, or a new venture may stall before it has begun. You may feel lonely or stuck where you are. Avoid risks "
    u"for now, keep your confidences close, and wait for a better throw of the dice.";
// Shared by both Raidho entries. The piece "Travel plans may go " breaks mid-phrase, and its
// trailing space joins it to "wrong", so the split does not show in the finished text.
constexpr QStringView RaidhoReversed =
    u"Expect a disrupted journey, or a life that has lost its rhythm, when the wheel of Raidho runs backwards. Travel "
    u"plans may go "
    u"wrong, events may turn against you, or you may meet with unfair treatment. Resist the urge to force everything "
    u"back on course at once. Stay flexible, check your arrangements twice, and remember that the wheel keeps on "
    u"turning.";
// Shared by both Thurisaz entries. The upright Thurisaz text describes a force that can turn to
// good or to harm; this one takes the harmful side. Both texts end by advising a pause before
// acting.
constexpr QStringView ThurisazReversed =
    u"Now the thorn of Thurisaz turns against you. You may be exposed to danger, to the spite of others, or to the "
    u"results of a rash decision. Anger is a poor guide now, and a quarrel you cannot win is one to walk away "
    u"from. Protect what is vulnerable, listen to sound advice, and let tempers cool before you choose your next "
    u"move.";
// Shared by both Tiwas entries. It speaks of a man and of "himself", matching the strong male ally
// in the upright Tiwas text. Rewording one of the two without the other would leave the pair out
// of step.
constexpr QStringView TiwasReversed =
    u"Tiwas here shows a warrior who has lost his strength. Your energy may be low, you may face an opponent "
    u"stronger than you, or a contest may not go your way. A man you rely on may let you down, or need help "
    u"himself. Spending yourself on lost causes helps no one; rebuild your strength and choose your fights with "
    u"care.";
// Shared by both Uruz entries. The upright Uruz text has two paragraphs, but this text is a single
// paragraph, as are all the shared reversed texts.
constexpr QStringView UruzReversed =
    u"The strength of Uruz runs the wrong way or drains away altogether. You may feel weak or unwell, "
    u"lack the will to push forward, or watch an opportunity slip past you. Force used carelessly now could hurt you "
    u"or others. Look after your health, save your energy for what really matters, and wait until you are ready before "
    u"taking on a new challenge.";
// Shared by both Wunjo entries and the last of the shared texts. Wunjo is also the last entry of
// every rune table, so a rune that comes after it in name order goes at the end of all three
// tables.
constexpr QStringView WunjoReversed =
    u"Gloom settles in where Wunjo lies against you. Unhappiness, quarrels or a feeling of being left out may "
    u"cloud your days, and good news may be slow to arrive. Reach out to those you trust and look for small "
    u"pleasures, so that low spirits never become a habit, and be patient; the happiness you wish for is "
    u"postponed, not lost.";

// Fehu and Perthro say the same thing in either position but name the merkstave position when it is the
// one drawn; the runes that are never reversed have merkstave texts of their own.
constexpr QStringView DagazMerkstave =
    u"Lying merkstave, Dagaz marks the close of a cycle rather than a bright new start. Something is coming to an "
    u"end, and you may not yet see what will take its place; you may feel as if you are walking in twilight, "
    u"unsure of the way. Accept the ending calmly, keep dark thoughts at bay, and remember that every night is "
    u"followed by another dawn.";
// Only MerkstaveMeanings uses this text. Its opening sentence names the merkstave position, which
// is where it differs from FehuReversed; the other sentences carry the same warnings in other
// words.
constexpr QStringView FehuMerkstave =
    u"Fehu's promise of wealth is turned on its head in the merkstave position, and it cautions against loss. Money "
    u"may drain away, something you own may be damaged or taken, or an undertaking may bring no return. Perhaps you "
    u"are spending beyond your means, or clinging too hard to what you have. Review your finances and your attitude to "
    u"possessions, and hold back from large commitments until the ground beneath you is firm.";
// Gebo's ReversedMeanings entry is empty, so this is Gebo's only text besides the upright one. The
// upright text describes two strokes crossing in balance, and this one describes that balance
// upset.
constexpr QStringView GeboMerkstave =
    u"The balance of giving and receiving has been upset, Gebo warns from the merkstave position. Someone may be "
    u"taking more than they give, or a gift may come with strings attached and leave you feeling in debt. Look at "
    u"your partnerships honestly. Affection that has to be bought is not worth having, and a favour that binds you "
    u"against your will is no gift; a fair exchange is the only kind worth keeping.";
// Used only in MerkstaveMeanings; ReversedMeanings holds an empty entry for Hagalaz. The first
// sentence sets out the image before naming the rune ("A storm ... : that is Hagalaz"), echoing
// "and that is Hagalaz" in the upright text.
constexpr QStringView HagalazMerkstave =
    u"A storm that strikes at the very ground you stand on: that is Hagalaz lying merkstave, bringing a crisis, "
    u"sudden hardship or the loss of something you relied on. You may feel powerless to stop it. Blaming yourself "
    u"or anyone else would only waste the strength you need. Shelter what you can, accept help when it is offered, "
    u"and trust that you will come through; the cleared ground that remains will be yours to rebuild.";
// The only non-upright text for Ingwaz, whose ReversedMeanings entry is empty. It answers the
// upright text point by point: effort without result against a finished effort, and a family
// change that does not come against a wedding or a birth.
constexpr QStringView IngwazMerkstave =
    u"Effort that bears no fruit is what Ingwaz shows when it lies merkstave. You may be working hard without "
    u"result, going round in circles, or waiting for a change in your family life that does not come. Wearing "
    u"yourself out to force a growth that is not ready will gain you nothing. Step back, let the ground rest, and "
    u"find out what is blocking the way before you sow again.";
// The only non-upright text for Isa, whose ReversedMeanings entry is empty. Where the upright text
// treats the standstill as something to wait out, this one asks the reader to look at their own
// part in it.
constexpr QStringView IsaMerkstave =
    u"In the merkstave position Isa warns that the ice may be of your own making. Pride, stubbornness or a refusal to "
    u"face the truth can keep a situation frozen long after it should have thawed, and someone may be deceiving you, "
    u"or you may be deceiving yourself. Be honest about your own part in the standstill. A little humility and warmth "
    u"may be all it takes to set things moving again.";
// The only non-upright text for Jera, whose ReversedMeanings entry is empty. Jera falls between
// Isa and Kenaz in name order, thirteenth counting from one, the same place it holds in all three
// rune tables.
constexpr QStringView JeraMerkstave =
    u"A poor harvest, or one that comes at the wrong time, is the warning of Jera when it lies merkstave. A sudden "
    u"setback or a reversal of fortune could upset your plans, perhaps because something was rushed or badly "
    u"timed. The field itself is still good: learn from what went wrong, be patient, and prepare carefully for the "
    u"next season.";
// Used only at Perthro in MerkstaveMeanings. It is the merkstave counterpart of PerthroReversed
// and names the position in its opening sentence.
constexpr QStringView PerthroMerkstave =
    u"Chance turns against you when Perthro lies merkstave, so this is no time to gamble. A risk may fail, a secret "
    u"may surface at an awkward moment, or a fresh undertaking may never get going. You may feel alone, or held in "
    u"place. Play safe, keep private matters private, and wait until fortune turns in your favour once more.";
// The only non-upright text for Sowilo, whose ReversedMeanings entry is empty, and the last of the
// merkstave-only texts. The upright Sowilo text calls it one of the most favourable runes; this
// one turns its light into false light.
constexpr QStringView SowiloMerkstave =
    u"Sowilo, lying merkstave, warns of false light. A goal may prove hollow, advice may lead you astray, or a "
    u"success may be for show only. Promises that sound too good to be true usually are, and ambition can drive "
    u"you beyond your strength. Look after your health, question your aims, and make sure the path you follow is "
    u"truly your own.";

} // namespace

// Upright meaning for each rune, in the same name order as the reversed and merkstave tables, with
// a comment naming each entry. The list holds 25 texts. A std::array given fewer initializers than
// its size leaves the rest as empty views without a compile error, so adding a rune means adding
// its text at the same place in all three tables. Fehu and Uruz each hold two paragraphs, split by
// a carriage return and line feed inside the literal; Fehu's break also carries a tab, so its
// second paragraph starts like its first.
const std::array<QStringView, RuneCount> RuneMeanings = {
    // Algiz
    u"Shaped like a hand raised in warning, or like the antlers of the elk, Algiz stands for defence. It tells you "
    u"that a protective influence surrounds you now, whether it comes from your own good sense, from a loyal friend or "
    u"from forces you cannot see. Trust your instincts when something feels wrong, and keep a sensible guard around "
    u"what you value. You are shielded from harm, so you can face what lies ahead with a steady heart rather than with "
    u"fear.",
    // Ansuz
    u"Called the god rune, Ansuz carries the breath and voice of the divine. Expect messages: advice from someone "
    u"wiser than you, a sign that answers a question you have been carrying, or a quiet inner voice you would do well "
    u"to heed. Listen closely to what is said to you in the coming days, and to what is left unsaid. Your intuition is "
    u"sharp now, and words, study and honest conversation will open doors that force could not.",
    // Berkano
    u"The birch, first of the trees to turn green after the winter, gives Berkano its name. It brings growth and "
    u"renewal, above all in your relationships and your family. A new beginning may be close: a birth, a deepening "
    u"love, a home made warmer or a plan that at last takes root. This is a gentle, nurturing rune. Give your care and "
    u"patience to the people and the projects around you, and they will flourish in return.",
    // Blank
    u"The blank stone carries no sign, because what it speaks of cannot be written down. It is the stone of what "
    u"is fated: the part of your story that powers greater than you have already set in motion, out of your reach. "
    u"Blank as it is, the stone still has a message: it asks you to accept that part of your path is not yours to "
    u"choose, to let go of what you cannot change, and to meet what is coming with trust. The answer to your "
    u"question is still unfolding.",
    // Dagaz
    u"Dawn breaks, the darkness gives way, and with Dagaz the day has come. It marks the end of one short cycle "
    u"and the start of the next, and it brings clarity where there was doubt. Something you have struggled to "
    u"understand is about to become plain, and with that understanding comes a sense of release. This is a rune of "
    u"awakening and enlightenment: the time is right to step forward with confidence into the light.",
    // Ehwas
    u"With Ehwas comes the horse, the trusted companion that carries its rider onward. It points to change and "
    u"movement: a journey, a move to a new home or workplace, or a shift in the way you live. The change is likely to "
    u"go smoothly if you work in step with others, just as horse and rider must trust one another. Welcome the "
    u"movement rather than resist it; steady progress lies ahead of you.",
    // Eihwas
    u"Like the yew it is named for, a tree that can grow hollow with age and still stay green, Eihwas endures. Drawn "
    u"upright it is a positive omen: the way ahead is open, and you may go forward with what you "
    u"have in mind. Obstacles that looked large will prove manageable, and your own endurance will carry you further "
    u"than you expect. Make your plans with care, then act on them with confidence.",
    // Fehu
    u"Fehu means cattle, the herd that fed and clothed a northern household and paid its debts. Your livelihood and "
    u"your material gain are "
    u"its concern: money earned, possessions gathered, a fair reward for work well done. Prosperity is within your "
    u"reach, but Fehu also reminds you that wealth is meant to move. Share your good fortune generously and manage it "
    u"wisely, and it will go on growing instead of slipping through your fingers.\r\n\t"
    u"Fehu also points to a quieter kind of wealth: intuition and knowledge. What you have learned, and what you sense "
    u"without being told, are riches as real as any coin. Trust the hunches that come to you now, keep learning, and "
    u"let your understanding guide the way you use what you have gained.",
    // Gebo
    u"Two strokes crossing in perfect balance make up Gebo, the gift. Its theme is exchange: giving and "
    u"receiving in equal measure, help offered and returned, and the strong bonds that grow from it. A partnership, a "
    u"friendship or a love may be strengthened now, or a generous gesture may come your way. Every true gift ties the "
    u"giver and the receiver together; honour that tie and it will serve you well.",
    // Hagalaz
    u"Hail, the coldest of grains, falls from the sky like seed but brings a storm, and that is Hagalaz. It foretells "
    u"disruption you cannot control: events that break into your plans and scatter what seemed settled. The storm is "
    u"nobody's fault, so there is no one to blame, but it does ask you to brace yourself. A hailstorm passes quickly, "
    u"and what is swept away now clears room for something sounder to grow.",
    // Ingwaz
    u"Ingwaz belongs to Ing, a god of fertility and plenty, and it is a rune of fertility in every sense. It brings "
    u"harmony in the family and the warmth of a settled home, and it often heralds a wedding or a birth. It also marks "
    u"the moment when a long effort is complete, so that you can rest and enjoy the result. Let the people close to "
    u"you share in this happy time; the peace you find together will give you strength for whatever follows.",
    // Isa
    u"Isa is ice, the frozen river that can be walked across but cannot flow. It tells you that the matter in question "
    u"is "
    u"frozen for now: no change is coming soon, and pushing will only wear you out. Standstill can be frustrating, but "
    u"ice also preserves what it holds. Use this still time to rest, to take stock and to prepare, so that you are "
    u"ready to move when the thaw arrives.",
    // Jera
    u"Sown in spring and gathered in autumn, the grain of Jera grows at its own pace. It tells you that the effort you "
    u"have "
    u"put in will be rewarded, as long as you are patient and let things ripen in their own time. The reward comes "
    u"from steady work rather than from luck. If you have planted well, a good return is on its way; if you have not, "
    u"there is still time to tend the field.",
    // Kenaz
    u"Kenaz is fire, the torch that lights up a dark hall. It brings to light what has been hidden: knowledge, an "
    u"answer, a truth that has been close by all along. Your mind is quick now and your creativity burns brightly, so "
    u"this is a fine time to learn, to make something with your hands or to solve a problem that has defeated you "
    u"before. Let the light of understanding show you your next step.",
    // Laguz
    u"Deep and always moving, the water of Laguz runs through sea, lake and stream alike. Its gifts are intuitive "
    u"knowledge and a closer "
    u"bond with your inner self: feelings, dreams and the wisdom that rises from below the surface. Trust your "
    u"instincts now, even where you cannot explain them, and let yourself move with the flow of events rather than "
    u"against it. Quiet reflection will tell you more than any argument.",
    // Mannaz
    u"Mannaz stands for man and for humankind as a whole. It reminds you that people depend on one another, and that "
    u"you need others just as much as they need you. Cooperation, friendship and the support of those around you are "
    u"your greatest strengths at present. Be open to advice and ready to offer your own help in return; together you "
    u"will achieve far more than any of you could manage alone.",
    // Nauthiz
    u"Need, the lean season when the stores run low, is what Nauthiz names. It comes as a warning: trouble may "
    u"be on its way, in the form of delay, shortage or hardship. Do not panic. Need is a hard teacher but a good one; "
    u"it shows you what truly matters and makes you find resources in yourself that you did not know you had. Be "
    u"patient, cut back where you must, and keep a cool head.",
    // Othala
    u"Othala names the ancestral home and everything handed down through the generations. It can point to "
    u"property, land or a legacy that comes to you, but also to the knowledge, values and traits you carry from your "
    u"ancestors. Look to your roots and to your family for support and guidance. What has been built up patiently over "
    u"time is a foundation you can rely on now.",
    // Perthro
    u"No one is sure what Perthro's name first meant; one common reading makes it a dice cup, and it has become the "
    u"rune of chance and of secrets not yet revealed. It promises a sudden stroke of luck, an unexpected turn of "
    u"events in your favour, or the chance to venture into something entirely new. Be bold and take the opportunity "
    u"when it comes, for fortune smiles on those who are willing to play. A pleasant surprise may be waiting just "
    u"around the corner.",
    // Raidho
    u"Raidho rides on the wheel: the turning of life and of the road beneath your feet. Cycles, journeys and the "
    u"rhythm by which things come round again all belong to it. Travel may be in the offing, whether a real trip or a "
    u"new direction in your life. Hold your course steadily and trust that the road you are on is the right one; "
    u"things will move forward in their proper time.",
    // Sowilo
    u"Bright as the sun it stands for, Sowilo is the power that drives the darkness away. It brings victory, good "
    u"health and abundant energy. Whatever your question, this is one of the most favourable runes you can draw: "
    u"success is within your grasp, and you have the strength to reach it. Let your confidence shine, take care of "
    u"your body and your spirit, and enjoy the warmth that is coming into your life.",
    // Thurisaz
    u"Sharp enough to wound and strong enough to protect, the thorn of Thurisaz marks a struggle between two extremes, "
    u"and a force that can be turned to good or to harm. You may be facing a conflict, or a choice that "
    u"pulls you in opposite directions. Stop and think before you act; careful judgement now will turn a possible "
    u"danger into a defence.",
    // Tiwas
    u"Pointing upward like a spear raised before battle, Tiwas is the warrior's rune. It speaks of a fight against "
    u"wrongdoing, and of the courage and honour you will need to win it. It can also mean that a strong male ally "
    u"stands at your side, ready to help. Face your opponents openly and fairly, make sacrifices where they are "
    u"needed, and victory will be yours.",
    // Uruz
    u"The aurochs, the great wild ox that no one could tame, lends Uruz its power. It stands for strength and "
    u"courage: physical vigour, good health and the determination to overcome whatever stands in your way. You "
    u"have more power at your command than you may realise. Meet your challenges head on, and take up hard work "
    u"gladly when it is asked of you.\r\n"
    u"Beneath the muscle lies a quieter power: the resolve that holds when things get hard. A period of change is "
    u"opening up before you, and the resilience you have built will let you seize it. Trust yourself: what begins "
    u"now can grow into something lasting, as long as you give it your full effort.",
    // Wunjo
    u"Joy is the gift of Wunjo, the wish rune. It brings happiness, comfort and good news, and it tells you that your "
    u"wishes may soon come true. Harmony with the people around you, success in what you have undertaken and a warm "
    u"sense of belonging are all close at hand. Enjoy this time, and share your contentment with the people who matter "
    u"most to you.",
};

// Empty for the runes that are never drawn reversed.
const std::array<QStringView, RuneCount> ReversedMeanings = {
    AlgizReversed,    // Algiz
    AnsuzReversed,    // Ansuz
    BerkanoReversed,  // Berkano
    u"",              // Blank
    u"",              // Dagaz
    EhwasReversed,    // Ehwas
    EihwasReversed,   // Eihwas
    FehuReversed,     // Fehu
    u"",              // Gebo
    u"",              // Hagalaz
    u"",              // Ingwaz
    u"",              // Isa
    u"",              // Jera
    KenazReversed,    // Kenaz
    LaguzReversed,    // Laguz
    MannazReversed,   // Mannaz
    NauthizReversed,  // Nauthiz
    OthalaReversed,   // Othala
    PerthroReversed,  // Perthro
    RaidhoReversed,   // Raidho
    u"",              // Sowilo
    ThurisazReversed, // Thurisaz
    TiwasReversed,    // Tiwas
    UruzReversed,     // Uruz
    WunjoReversed,    // Wunjo
};

// Empty for the blank stone alone, which always lies upright.
const std::array<QStringView, RuneCount> MerkstaveMeanings = {
    AlgizReversed,    // Algiz
    AnsuzReversed,    // Ansuz
    BerkanoReversed,  // Berkano
    u"",              // Blank
    DagazMerkstave,   // Dagaz
    EhwasReversed,    // Ehwas
    EihwasReversed,   // Eihwas
    FehuMerkstave,    // Fehu
    GeboMerkstave,    // Gebo
    HagalazMerkstave, // Hagalaz
    IngwazMerkstave,  // Ingwaz
    IsaMerkstave,     // Isa
    JeraMerkstave,    // Jera
    KenazReversed,    // Kenaz
    LaguzReversed,    // Laguz
    MannazReversed,   // Mannaz
    NauthizReversed,  // Nauthiz
    OthalaReversed,   // Othala
    PerthroMerkstave, // Perthro
    RaidhoReversed,   // Raidho
    SowiloMerkstave,  // Sowilo
    ThurisazReversed, // Thurisaz
    TiwasReversed,    // Tiwas
    UruzReversed,     // Uruz
    WunjoReversed,    // Wunjo
};

// One description per spread, in the order Cross, Diamond, Fork, Norn, Single. Each text names the
// positions its spread lays out: five for Cross (left, middle, top, bottom, right), four for
// Diamond, three each for Fork and Norn, and one for Single. A change to a spread's layout
// therefore needs its description changed here too. Editing the first two sentences of an entry
// also changes the short summary the spread window shows.
const std::array<QStringView, SpreadCount> SpreadDescriptions = {
    // Cross
    // The spread window shows the first two sentences as the spread's short description.
    u"This spread is used to find the forces acting on your life. It is a very popular and common spread as it gives a "
    u"deep insight to your life. The rune on the left stands for an important event in your past that still shapes the "
    u"matter. The rune in the middle is the deciding element of the present. The rune at the top is a force working in "
    u"your favour, and the rune at the bottom a force working against you. The rune on the right shows the final "
    u"outcome.",
    // Diamond
    u"When a conflict lies hidden, this spread brings it into the open. The rune at the bottom shows the basis of the "
    u"issue, the root from which it grows. The runes on the left and on the right are two forces acting on the "
    u"conflict, often pulling in different directions. The rune at the top shows the outcome.",
    // Fork
    u"A spread for a critical decision, when the road ahead divides in two. The rune on the left shows the first "
    u"possible outcome, and the rune on the right the second. The rune at the bottom is the factor that decides "
    u"between them, so weigh it carefully before you choose your way.",
    // Norn
    u"A spread named after the three Norns, the sisters who spin the thread of fate. The rune on the far left "
    u"describes the subject of your question and the past events that lie behind it. The rune in the middle speaks of "
    u"the present and of the course you should take. The rune on the far right reveals the outcome.",
    // Single
    u"A single rune, ideal for daily casts and for moments when you need a quick word of guidance. Ask one clear "
    u"question and the rune gives you one precise answer; drawn at the start of the day without a question, it gives "
    u"you an overview of what the day holds in store.",
};

} // namespace modRunesReading
