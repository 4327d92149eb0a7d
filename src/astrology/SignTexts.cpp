/*
 * Holds the written content of the readings as fixed arrays of string views over literals. Four
 * arrays have twelve entries in sign order: the rune texts, positive traits, negative traits and
 * famous names. A fifth array holds six planet-rune texts. SignProfile.cpp takes entry i of each
 * twelve-entry array for sign i, and reaches the planet texts through each planet row's 1-based
 * picture number. Because every entry is a view over a string literal, the text lives for the
 * whole program, and the rows built from it can keep the views without copying.
 */
#include "astrology/SignTexts.h"

// The written content of a runic-astrology reading. Every text is shown in a read-only box and copied
// into the printed report as it stands, so none starts or ends with white space; the only line break is
// the one between the two paragraphs of the Fehu text. The traits speak to the reader directly.
namespace modRunicAstrology {

// Entry i must describe the same rune as row i of the Runes table in SignProfile.cpp, starting
// with Fehu for Aries. Adjacent literals are joined with nothing in between, so each piece that
// continues a sentence must end with its own space, as in "on " before "its way". With std::array
// of 12, supplying fewer texts leaves the rest as empty views with no compile error, while
// supplying more fails to compile.
const std::array<QStringView, 12> RuneAboutTexts = {
    // Fehu
    u"Fehu, the first stone of the runic row, takes its shape and its name from cattle, which were the measure of a "
    u"family's fortune in the old North. It is a welcome sight in any reading: money, possessions and earned rewards "
    u"are coming your way, or are already within reach. The rune also reminds you that wealth was meant to move. "
    u"Riches that are shared among friends and kin grow in worth, while riches that are hoarded breed envy and "
    u"quarrels, so enjoy your gains and let others have a part in them.\r\n"
    u"The stone belongs to Frey and his sister Freya, the Vanir gods of plenty, and so it carries their gift of "
    u"fertility. Whether you hope for a child, a thriving garden or a business that multiplies, Fehu promises that "
    u"what you plant now has every chance to increase.",
    // Uruz
    u"Uruz pictures the aurochs, a wild ox that stood as tall as a man at the shoulder; the last of them died in "
    u"a Polish hunting park in 1627. The stone stands for raw strength, stamina and good health, and it is a hopeful "
    u"sign: a fresh start is on "
    u"its way, often one that asks more of you than you expected. Meet it head on. The energy you need is already "
    u"inside you, and you will find it as soon as you stop doubting it. Use your power with care, though, because "
    u"force that is not guided by good sense can trample what you meant to build.",
    // Ehwaz
    u"Ehwaz takes its meaning from the horse and from the trust that grows between a rider and a mount. It brings "
    u"movement: a journey, a move to a new home or a steady change for the better in the way you live and work. Count "
    u"it as a favourable stone. Progress comes most easily now through partnership, so rely on the people who carry "
    u"you forward and be a dependable companion to them in turn. Loyalty, teamwork and a shared direction will take "
    u"you much further than going it alone.",
    // Algiz
    u"Among the runes, Algiz is the shield. Its name links it to defence and protection, and its appearance is a "
    u"fortunate sign: something watches over you, whether a loyal friend, your own sound instincts or a force you "
    u"cannot name. Let that knowledge steady you. Stay alert, trust the warning you feel when a situation seems wrong, "
    u"and stand guard over the people who depend on you. Sheltered in this way, you can take on new challenges without "
    u"fear of being harmed, and you may find that you become a protector of others too.",
    // Wunjo
    u"Readers sometimes call Wunjo the wish card of the runes, because it so often turns up when a heartfelt hope is "
    u"about to come true. Its meaning is joy: contentment at home, harmony with friends and the pleasure of work that "
    u"goes well. It is one of the luckiest stones to draw, and few bring better news. Wunjo advises you to accept "
    u"happiness when it arrives instead of waiting for something to spoil it, and to share your good mood with those "
    u"around you. A fellowship built now will carry you through leaner times later.",
    // Berkano
    u"Known as the birch rune, Berkano draws on a tree that takes root first on burnt or cleared land and shelters "
    u"the slower trees that follow. It promises growth, renewal and fertility, and it is a gentle, positive omen, "
    u"often linked to mothers, "
    u"to birth and to the care of a household. Plans that you nurture patiently will now take root and flourish. The "
    u"stone advises tenderness rather than force: give your time to the people and projects you love, protect them "
    u"while they are young, and let them grow at their own pace.",
    // Tiwaz
    u"Tiwaz, the warrior's stone, bears the name of Tyr, the god who gave up his hand so that the wolf Fenrir could be "
    u"bound. It is a fortunate stone to draw, standing for courage, honour and victory that is won fairly. When it "
    u"appears, success is likely in a contest, a legal matter or any struggle for what is right, provided you stay "
    u"true to your principles. The rune asks for self-discipline and a willingness to sacrifice something for a "
    u"greater good. Act with justice and loyalty, and you will find others ready to stand at your side.",
    // Eihwaz
    u"The evergreen yew gives Eihwaz its meaning. The tree lives for centuries and is planted beside graves, so the "
    u"stone joins endurance to the mystery of death and renewal. It is a positive omen, "
    u"even though it can announce the close of one chapter of your life. Whatever ends now makes room for something "
    u"stronger, and the transformation works in your favour. Eihwaz advises you to hold firm, to trust the process, "
    u"and to keep your eyes on the long view rather than on the trouble of the moment.",
    // Raidho
    u"Raidho is often read as the wheel of life, a reminder that everything moves in cycles and that every season "
    u"returns. It is the traveller's stone, and it brings journeys of the body and of the mind: a trip, a relocation "
    u"or a fresh stage in your personal growth. Take it as a favourable sign. Events are moving at the right speed, "
    u"and you are being carried in the right direction. Plan your route carefully, keep your affairs in good order, "
    u"and trust the rhythm of your life rather than fighting it.",
    // Nauthiz
    u"Nauthiz, the need rune, is one of the hard stones, and its appearance is a negative omen. It points to hardship, "
    u"shortage or delay: money may be tight, a wish may go unmet or an obstacle may block your way. Yet the stone "
    u"holds a lesson as well as a warning. Need teaches endurance and invention, and the friction it causes can kindle "
    u"the fire that carries you through. Face the difficulty squarely, tell what you want apart from what you truly "
    u"require, and be patient; the trouble can be overcome, and the constraint will not last for ever.",
    // Hagalaz
    u"Hail falls without warning and flattens young crops, and Hagalaz, whose name means 'hail', brings that same kind "
    u"of sudden disruption. At first it reads as an unwelcome omen, for plans may be overturned by forces you cannot "
    u"control. The storm is not the whole story, however. Hailstones melt into water that feeds the soil, and so the "
    u"upheaval this rune announces tends to work out for the better in the end, clearing away what was weak and making "
    u"room for growth. Do not fight what you cannot stop. Take shelter, wait, and be ready to rebuild once the sky "
    u"clears.",
    // Gebo
    u"Gebo means 'gift', and in the old North a guest who brought one went home with another, so the rune stands for "
    u"exchange: the giving and receiving of gifts, favours and love. It is a happy omen for partnerships of every "
    u"kind, from friendship and marriage to "
    u"business, and it often promises a present or a generous gesture. Remember that a gift always calls for one in "
    u"return. Keep your relationships balanced, give as freely as you receive, and the bonds between "
    u"you and those you value will grow strong and lasting.",
};

// Indexed by sign number from Aries (0) to Pisces (11), the same order as the Signs table in
// SignProfile.cpp. The first Signs row is the Fire sign ruled by Mars, and it receives the first
// text here. Reordering entries here without reordering that table would pair traits with the
// wrong sign.
const std::array<QStringView, 12> PositiveTraitsTexts = {
    // Aries
    u"You are brave and full of energy, and you are usually the first to step forward when something needs doing. Your "
    u"enthusiasm is infectious, and people follow you willingly. You speak your mind openly and honestly, so others "
    u"always know where they stand with you. You enjoy a challenge and bounce back quickly from setbacks. You have a "
    u"generous heart and defend your friends fiercely.",
    // Taurus
    u"People know they can depend on you, because you finish what you start and keep the promises you make. You are "
    u"patient, practical and "
    u"hard-working. You appreciate beauty, comfort and good food, and you know how to make a home welcoming. Your "
    u"loyalty to friends and family is deep and lasting. You stay calm in a crisis, and others lean on your good "
    u"sense.",
    // Gemini
    u"Your mind is quick, curious and endlessly inventive. You talk easily with people from every walk of life and can "
    u"make almost anyone laugh. You learn new skills fast and adapt to change without fuss. You see both sides of a "
    u"question, which makes you a fair judge and a clever negotiator. Your youthful spirit keeps you lively at any "
    u"age.",
    // Cancer
    u"Few people care as deeply as you do for those close to them, and you make the people you love feel safe. Your "
    u"intuition is strong, and you often sense what others feel before they say a word. You are loyal, tender and "
    u"devoted to your home and family. Your memory is excellent, and you treasure traditions. Beneath a shy surface "
    u"you are tenacious, and you hold on to what matters with great determination.",
    // Leo
    u"Warm, generous and big-hearted, you light up any room you enter. You are a natural leader with the confidence to "
    u"take charge. You are creative and love to express yourself, whether on a stage or in everyday life. You are "
    u"fiercely loyal to your friends and protective of those weaker than you. Your optimism and sense of fun lift the "
    u"spirits of everyone around you.",
    // Virgo
    u"With a sharp eye for detail, you notice what others miss. You are practical, methodical and reliable. You take "
    u"pleasure in being useful and are always ready to help. You are modest about your achievements and work hard "
    u"without seeking praise. You think clearly, analyse problems carefully and find sensible solutions. You care "
    u"about health and order, and you keep your life well organised.",
    // Libra
    u"Peace follows you into almost any quarrel, because you are fair-minded and diplomatic. You are charming, "
    u"gracious and easy "
    u"company. You have a fine sense of beauty and harmony, in art, in dress and in your surroundings. You value "
    u"partnership and are a considerate, attentive partner and friend. You weigh every side before you decide, and "
    u"people trust you to be just.",
    // Scorpio
    u"Nothing deflects you once you have set your heart on a goal, and you pursue it with a passion few can match. You "
    u"are brave and resourceful, and you rarely give up. Your insight is deep: you see through pretence and understand "
    u"what drives people. You are loyal to the core, and those you trust can count on you completely. You keep secrets "
    u"well, and your quiet strength carries you through crises that would break others.",
    // Sagittarius
    u"Life is an adventure to you, and you greet it with open arms. You love to travel, to learn and to explore new "
    u"ideas. You are honest, and you say what you think with good humour. Your generosity and cheerful nature make you "
    u"popular wherever you go. You are broad-minded and tolerant, and you care about freedom and fairness. Your "
    u"curiosity keeps you growing all through your life.",
    // Capricorn
    u"Ambitious and disciplined, you set clear goals and work patiently until you reach them. You are responsible and "
    u"dependable, and others trust you with important tasks. You are practical and careful with money. Your dry sense "
    u"of humour surprises people who know you only a little. You respect tradition and experience, and you grow wiser "
    u"and more confident with every year.",
    // Aquarius
    u"Your thinking is original and independent, and you find ways that nobody else would try. You are friendly and "
    u"humane, and you care about "
    u"the good of the whole community. You are inventive and open to new ideas, new technology and change. You value "
    u"your friends highly and treat everyone as an equal. You stand up for your principles, and your vision of a "
    u"better future inspires others.",
    // Pisces
    u"The joys and sorrows of others touch you as if they were your own, for you are gentle, kind and compassionate. "
    u"You are "
    u"imaginative and artistic, with a rich inner life. Your intuition is strong, and you often sense how things will "
    u"turn out before they happen. You are selfless and always ready to help those in need. You adapt easily and "
    u"accept people as they are, without judging them.",
};

// Follows the same sign order and the same size rule as PositiveTraitsTexts. Each entry is copied
// into NegativeTraits of the row with the same index, so the two lists must stay aligned with each
// other and with the field tables.
const std::array<QStringView, 12> NegativeTraitsTexts = {
    // Aries
    u"You can be impatient and quick-tempered, and you sometimes act before you think. You like to win and may sulk "
    u"when you don't. You can be headstrong and reluctant to take advice. Your enthusiasm for a new project may fade "
    u"before it is finished. At times you come across as self-centred or bossy, even when you don't mean to.",
    // Taurus
    u"Stubborn to the point of obstinacy, you find it hard to change your mind or your habits. You can be possessive "
    u"of people and things. You may resist change even when it would do you good. You enjoy comfort so much that you "
    u"sometimes drift into laziness or overindulgence. When you are finally angered, your temper is slow to cool.",
    // Gemini
    u"Boredom comes quickly to you, and you may drop one interest for the next before finishing anything. You can be "
    u"inconsistent and change your mind often. You sometimes talk too much and listen too little. Your moods can shift "
    u"quickly, which confuses the people close to you. You may skim the surface of things and shy away from deeper "
    u"commitments. At times you are tempted to gossip.",
    // Cancer
    u"A careless word can wound you deeply, and you may brood over it long after the speaker has forgotten it. Your "
    u"moods change like "
    u"the tides. You may cling too tightly to the people you love, or become overprotective. When you feel threatened "
    u"you retreat into your shell. You sometimes find it hard to let go of the past and may bear grudges.",
    // Leo
    u"Your pride can make it hard for you to admit a mistake, and you can be vain. You like to be the centre of "
    u"attention and "
    u"may feel slighted when you are not. You can be domineering and impatient with people who do not share your "
    u"views. You may spend lavishly to impress others. When your pride is wounded, you can turn stubborn and dramatic.",
    // Virgo
    u"Because your standards are so high, you can be overly critical of yourself and of others. You worry a great "
    u"deal, often about small things. You may become fussy and perfectionist, unable to relax until everything is just "
    u"right. You can be shy and reserved, and you find it hard to show your feelings. Sometimes you get lost in "
    u"details and lose sight of the whole.",
    // Libra
    u"Indecision is your weak point: you may weigh every option for so long that the chance passes you by. You avoid "
    u"conflict at almost any cost, even when a problem should be faced. You sometimes depend too much on the approval "
    u"of others. You can be easily influenced and may agree just to keep the peace. A love of luxury can make you "
    u"extravagant or superficial at times.",
    // Scorpio
    u"Jealous and possessive, you can find it hard to trust people fully. You may be secretive and suspicious, reading "
    u"hidden motives into innocent actions. Once wronged, you seldom forget, and you can hold a grudge for years. Your "
    u"intensity can turn into obsession. When hurt, you may strike back with a sharp tongue or seek revenge.",
    // Sagittarius
    u"Your honesty can turn into tactlessness, and you sometimes hurt people without realising it. You can be restless "
    u"and impatient with routine. You may promise more than you can deliver. Your love of freedom can make you avoid "
    u"commitment. You sometimes take reckless risks and can be careless with money and with details.",
    // Capricorn
    u"A pessimistic streak can make you too serious, expecting the worst instead of hoping for the best. You may work "
    u"so hard that you neglect the people you love. You can be stubborn and rigid, unwilling to try a new way of doing "
    u"things. You sometimes judge others by their success or status. You may hide your feelings so well that you seem "
    u"cold or distant.",
    // Aquarius
    u"Once you have formed an opinion, you can be stubborn and contrary, rejecting an idea simply because everyone "
    u"else accepts it. You sometimes seem aloof and detached, keeping your emotions at arm's length. You may be "
    u"unpredictable, which unsettles the people who rely on you. You value your independence so highly that you can "
    u"avoid close ties. At times you are rebellious for its own sake.",
    // Pisces
    u"When reality turns hard, you may retreat into daydreams rather than face it. You can be indecisive and "
    u"easily led by stronger personalities. You sometimes lack self-confidence and underestimate your gifts. Your "
    u"generosity can be exploited. You may avoid facing problems and hope they will simply go away. At times you are "
    u"too trusting and too ready to play the martyr.",
};

// Only people whose birth date is well documented, and none born on or next to the day a sign changes,
// so each list holds under any of the usual tables of sign dates. Dates are Gregorian.
const std::array<QStringView, 12> FamousPersonalitiesTexts = {
    // Aries: Vincent van Gogh 30 March 1853, Charlie Chaplin 16 April 1889, Maya Angelou 4 April 1928,
    // Marlon Brando 3 April 1924, Aretha Franklin 25 March 1942, Elton John 25 March 1947
    u"Vincent van Gogh, Charlie Chaplin, Maya Angelou, Marlon Brando, Aretha Franklin, Elton John",
    // Taurus: Sigmund Freud 6 May 1856, Audrey Hepburn 4 May 1929, Johannes Brahms 7 May 1833, Karl Marx 5 May 1818,
    // Florence Nightingale 12 May 1820, Stevie Wonder 13 May 1950
    u"Sigmund Freud, Audrey Hepburn, Johannes Brahms, Karl Marx, Florence Nightingale, Stevie Wonder",
    // Gemini: Marilyn Monroe 1 June 1926, John F. Kennedy 29 May 1917, Bob Dylan 24 May 1941,
    // Paul McCartney 18 June 1942, Anne Frank 12 June 1929, Judy Garland 10 June 1922
    u"Marilyn Monroe, John F. Kennedy, Bob Dylan, Paul McCartney, Anne Frank, Judy Garland",
    // Cancer: Nelson Mandela 18 July 1918, Harrison Ford 13 July 1942, Helen Keller 27 June 1880,
    // Gustav Mahler 7 July 1860, Tom Hanks 9 July 1956, Ringo Starr 7 July 1940
    u"Nelson Mandela, Harrison Ford, Helen Keller, Gustav Mahler, Tom Hanks, Ringo Starr",
    // Leo: Napoleon Bonaparte 15 August 1769, Barack Obama 4 August 1961, Neil Armstrong 5 August 1930,
    // Alfred Hitchcock 13 August 1899, Mick Jagger 26 July 1943, Andy Warhol 6 August 1928
    u"Napoleon Bonaparte, Barack Obama, Neil Armstrong, Alfred Hitchcock, Mick Jagger, Andy Warhol",
    // Virgo: Michael Jackson 29 August 1958, Johann Wolfgang von Goethe 28 August 1749,
    // Freddie Mercury 5 September 1946, Agatha Christie 15 September 1890, Ingrid Bergman 29 August 1915,
    // Warren Buffett 30 August 1930
    u"Michael Jackson, Johann Wolfgang von Goethe, Freddie Mercury, Agatha Christie, Ingrid Bergman, Warren Buffett",
    // Libra: Mahatma Gandhi 2 October 1869, John Lennon 9 October 1940, Oscar Wilde 16 October 1854,
    // Friedrich Nietzsche 15 October 1844, Eleanor Roosevelt 11 October 1884, Margaret Thatcher 13 October 1925
    u"Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Eleanor Roosevelt, Margaret Thatcher",
    // Scorpio: Marie Curie 7 November 1867, Pablo Picasso 25 October 1881, Bill Gates 28 October 1955,
    // Claude Monet 14 November 1840, Leonardo DiCaprio 11 November 1974, Julia Roberts 28 October 1967
    u"Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, Leonardo DiCaprio, Julia Roberts",
    // Sagittarius: Winston Churchill 30 November 1874, Mark Twain 30 November 1835, Walt Disney 5 December 1901,
    // Jane Austen 16 December 1775, Frank Sinatra 12 December 1915, Emily Dickinson 10 December 1830
    u"Winston Churchill, Mark Twain, Walt Disney, Jane Austen, Frank Sinatra, Emily Dickinson",
    // Capricorn: Martin Luther King Jr. 15 January 1929, Elvis Presley 8 January 1935, Muhammad Ali 17 January 1942,
    // Louis Pasteur 27 December 1822, Stephen Hawking 8 January 1942, David Bowie 8 January 1947
    u"Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, Stephen Hawking, David Bowie",
    // Aquarius: Wolfgang Amadeus Mozart 27 January 1756, Abraham Lincoln 12 February 1809,
    // Charles Darwin 12 February 1809, Thomas Edison 11 February 1847, Virginia Woolf 25 January 1882,
    // Rosa Parks 4 February 1913
    u"Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Thomas Edison, Virginia Woolf, Rosa Parks",
    // Pisces: Albert Einstein 14 March 1879, Steve Jobs 24 February 1955, Victor Hugo 26 February 1802,
    // Elizabeth Taylor 27 February 1932, Johnny Cash 26 February 1932, Alexander Graham Bell 3 March 1847
    u"Albert Einstein, Steve Jobs, Victor Hugo, Elizabeth Taylor, Johnny Cash, Alexander Graham Bell",
};

// Indexed by picture minus one, not by sign. Ansuz is picture 1, then Isa 2, Jera 3, Mannaz 4,
// Perthro 5 and Thurisaz 6. For example, the Mars row carries picture 6, which selects index 5,
// the Thurisaz text. Reordering these six entries means changing every picture number in the
// Planets table to match. Several signs point at the same entry: four rows use Ansuz and two each
// use Thurisaz, Mannaz and Perthro.
const std::array<QStringView, 6> PlanetRuneAboutTexts = {
    // Ansuz
    u"Ansuz means 'god' or 'deity', and it belongs to Odin, the seeker of wisdom who gave an eye for a drink from the "
    u"well of knowledge. The stone governs speech and messages, including those that seem to come from a higher "
    u"source. It is a good omen. Expect a signal, an answer to a long-held question or guidance from a mentor, teacher "
    u"or elder whose experience can spare you years of trial and error. Listen more than you speak, and be ready to "
    u"put the advice you receive to use.",
    // Isa
    u"Isa, the ice rune, is a single straight stroke, as still as a frozen lake. It signals a period of standstill in "
    u"which plans stall, feelings cool and nothing seems to move however hard you push. This is not a lucky sign, but "
    u"it need not be a harmful one. Ice holds things in place as well as blocking them, and a pause can protect you "
    u"from a hasty mistake. Be patient, use the quiet time to reflect and to gather strength, and wait for the thaw, "
    u"which always comes.",
    // Jera
    u"Harvest time is the meaning of Jera, the stone that marks the turning of the year. It is a good omen that "
    u"promises reward for effort already made: the seeds you planted some time ago are ripening, and you will soon "
    u"reap what you have sown. Good work returns as good fortune, and neglect returns in its own way too. The rune "
    u"cannot be hurried, since every crop has its season. Keep tending your affairs with steady care, be honest in "
    u"your dealings, and trust that the results will arrive when the time is right.",
    // Mannaz
    u"The name Mannaz means 'man' in the sense of humankind, and the stone speaks of the self as a part of society. It "
    u"brings a favourable message about cooperation: help from friends, colleagues and neighbours, and the strength "
    u"that a group has when its members respect one another. It also invites honest reflection on who you are and how "
    u"you treat others. Work with people rather than against them, be modest about your own part, and remember that "
    u"everyone gains when the community thrives.",
    // Perthro
    u"Perthro is the most mysterious of the stones, and scholars still argue about what its name once meant. Some see "
    u"in it a dice cup, others a well, a womb or a hidden secret, but each of these readings leads to destiny and to "
    u"the part chance plays in it. The stone is a promising omen that often brings a sudden stroke of good luck, an "
    u"unexpected win or a revelation. Accept what fate offers with an open mind, take a sensible chance when one "
    u"appears, and keep your plans flexible enough to profit from surprises.",
    // Thurisaz
    u"Thurisaz carries two names: the troll, after the giants of the old tales, and the 'thorn', after the sharp point "
    u"of its shape. Both warn of conflict. A quarrel, an opponent or a painful obstacle may stand in your way, so read "
    u"the stone as a warning that calls for caution rather than alarm. Draw on your inner strength, as Thor did when "
    u"he faced the giants with his hammer, and you can turn the contest to your advantage. Think before you strike, "
    u"defend what matters to you, and do not let anger make your decisions.",
};

} // namespace modRunicAstrology
