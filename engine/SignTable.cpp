/*
 * Holds the fixed report text for all twelve sun signs and serves it through readingFor. One
 * builder function per sign assembles a SignReading from string literals, joining two-paragraph
 * flower texts with a CR LF pair. readingFor runs every builder once to fill a static array on
 * first use, then hands out references into it. Each array slot must sit at the numeric value of
 * its Sign enumerator, because readingFor indexes by casting the enum. The builders are in an
 * unnamed namespace, so readingFor is the only way other files reach this text, and its references
 * stay valid for the rest of the run.
 */
#include "engine/SignReading.h"

#include <cstddef>

namespace orva {

namespace {

// The report labels and the printout break the flower text at a CR LF pair.
QString twoParagraphs(const QString &first, const QString &second) {
    // For a first part "A." and a second part "B." the result is "A.\r\nB.", two characters longer
    // than plain concatenation; no space or break is added anywhere else, so each part must
    // already end cleanly.
    return first + QStringLiteral("\r\n") + second;
}

// Builds the Aries row, which the table in readingFor stores at slot 0 to match Sign::Aries; like
// every builder here it is called only from that table initializer.
SignReading aries() {
    // First flower paragraph; it ends without a trailing space or line break because twoParagraphs
    // supplies the separator between the two paragraphs.
    const QString flowers1 = QStringLiteral(
        "Rams are well known for their energy levels, and their flowers share that eager, outgoing spirit. "
        "The tiger lily, with its bold orange petals and dark spots, mirrors the Aries drive to be first in "
        "line. Place a few stems on your desk when a new venture begins.");
    // Between them the two paragraphs mention each flower and plant named in the short lists
    // below, but those lists are separate literals, so an edit to one is not carried over to the
    // other.
    const QString flowers2 = QStringLiteral(
        "Sweet pea flowers are also considered to be lucky for Rams. Their ruffled blossoms and sweet scent "
        "soften the fiery Aries temper and bring a gentle note to a busy home. Cheerful daisies suit your "
        "frank and open nature, too. Among plants, onions and hollyhock are said to favor you, as do "
        "thorn-bearing trees and shrubs such as hawthorn and holly, and some firs that stand tall in "
        "winter.");
    // One paragraph: adjacent literals inside QStringLiteral are joined by the compiler, so the
    // only gaps between pieces are the spaces written at the end of each piece.
    const QString positive = QStringLiteral(
        "You may be pioneers in your fields and you love to lead the way. You are full of energy, courage "
        "and enthusiasm, and you face every challenge head on. You are quick to act and you trust your "
        "instincts, which often helps you spot chances that others miss. You are honest and direct, so "
        "people always know where they stand with you. You are generous with your time and your help, and "
        "you fight hard for the people and causes you care about. You enjoy competition and you bounce back "
        "quickly from setbacks. You forgive and forget. Your optimism lifts those around you, and your "
        "confidence inspires them to try new things. You like to keep busy, you learn by doing, and you "
        "never shy away from hard work when a goal matters to you.");
    // Also a single paragraph with no line breaks; it is stored as is, with no CR LF joining like
    // the flower text.
    const QString negative = QStringLiteral(
        "You may be arrogant and domineering. You have little patience with slower people or long "
        "explanations, and you can rush into things without thinking them through. Your temper flares up "
        "quickly, although it usually cools just as fast. You sometimes speak before you think and hurt "
        "people without meaning to. You like to have your own way and find it hard to accept advice. You "
        "hate to lose at anything. You may start many projects and leave others to finish them once the "
        "excitement wears off. You can be selfish when you are chasing a goal, and you may forget to thank "
        "those who helped you along the way.");
    // Designated initializers must follow the field order declared in SignReading, or the code
    // does not compile. Across all twelve builders the pictureIndex values 1 to 12 each appear
    // exactly once, so no two signs share a picture slot.
    return SignReading{
        .sunSign = QStringLiteral("Aries"),
        .luckyFlower = QStringLiteral("Sweet Pea, Tiger Lilies, Daisies"),
        .luckyPlants = QStringLiteral("Onions, Hollyhock, Thorn-bearing Trees/Shrubs, Some Firs"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 12,
    };
}

// Builds the Taurus row, stored at slot 1 of the table to match Sign::Taurus.
SignReading taurus() {
    // First paragraph covers lilies, the second of the two entries in luckyFlower.
    const QString flowers1 = QStringLiteral(
        "Born under this sign of the zodiac, the Bulls love comfort, beauty and the pleasures of the "
        "senses. Lilies, with their rich fragrance and smooth, creamy petals, answer that love so perfectly "
        "and reward the patient care that Taureans give.");
    // Second paragraph names poppies and then all eight luckyPlants entries in the same order as
    // that list, from cypress through palms.
    const QString flowers2 = QStringLiteral(
        "Poppies are also considered to be the lucky flowers of the Bull. Their silky red petals stand for "
        "calm, rest and steady devotion, qualities close to the Taurean heart. Your lucky plants are the "
        "cypress and the vine, together with orchard trees such as apple, crab apple, pear and fig. Citrus "
        "trees and palms also suit you, bringing fruit and shade to the garden you tend so faithfully.");
    // Kept as one paragraph; each literal piece ends with a space so the compiler-joined sentences
    // stay separated.
    const QString positive = QStringLiteral(
        "You are patient and enduring in nature. You work steadily toward your goals and rarely give up "
        "once you have made up your mind. You are reliable and loyal, and your friends know they can count "
        "on you in good times and bad. You love beauty, comfort and good food, and you have a fine eye for "
        "art, music and quality things. You are practical with money and build security for yourself and "
        "your family step by step. You mean what you say. You stay calm under pressure and bring a sense of "
        "stability to any group. You are warm and affectionate with the people you love, and you show it "
        "through thoughtful, down-to-earth care. You enjoy nature and gardens, and your gentle touch makes "
        "plants grow. Your common sense and quiet strength earn you lasting respect.");
    // Negative traits, one paragraph, stored directly without any joining step.
    const QString negative = QStringLiteral(
        "You are very stubborn and inflexible. You are slow to accept change and may cling to old habits "
        "long after they stop serving you. You can be possessive of both people and belongings. Your love "
        "of comfort may turn into laziness or self-indulgence. When you are finally pushed too far, your "
        "anger can be fierce and it lasts. You sometimes value material things more than you should. You "
        "resent being rushed.");
    // luckyFlower lists poppy before lilies, the reverse of their order in flowerPlantDesc; the
    // short list and the prose are independent strings, so their order need not agree.
    return SignReading{
        .sunSign = QStringLiteral("Taurus"),
        .luckyFlower = QStringLiteral("Poppy, Lilies"),
        .luckyPlants = QStringLiteral("cypress, Vine, Apple, Crab Apple, Pear, Fig, Citrus, Palms"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 9,
    };
}

// Builds the Gemini row, stored at slot 2 to match Sign::Gemini.
SignReading gemini() {
    // First paragraph is given over to lily of the valley, the first luckyFlower entry.
    const QString flowers1 = QStringLiteral(
        "The witty, inconsistent and the vibrant Gemini gets along best with flowers that are light, lively "
        "and full of charm. Lily of the valley, with its tiny white bells and delicate scent, matches the "
        "quick and curious mind of the Twins. It is a flower of returning happiness, and it reminds you to "
        "pause for joy every day.");
    // Second paragraph picks up the other two flowers, red roses and azaleas, and the three plant
    // entries: ferns, nut-bearing trees and hazel.
    const QString flowers2 = QStringLiteral(
        "Born under this sign of the zodiac, the Gemini also find luck in red roses, which speak of the "
        "warm affection you show to friends and family. Azaleas, bright and abundant in spring, reflect "
        "your sociable mood and your love of variety. When it comes to plants, ferns suit your airy nature "
        "with their fine, feathery fronds. Nut-bearing trees, above all the hazel, are said to sharpen the "
        "wit and bring you good fortune.");
    // Single paragraph; the pieces are separated only by the trailing space inside each literal.
    const QString positive = QStringLiteral(
        "You are very adjusting in nature and have a lively, curious mind. You learn fast and love to "
        "explore new ideas, places and people. You are a brilliant talker and a good listener, and you can "
        "hold a conversation with almost anyone. Your wit and humor make you great company at any "
        "gathering. You are versatile and can juggle several tasks at once without losing your cheer. You "
        "adapt easily to new situations and find clever solutions when plans change. You are youthful in "
        "spirit, whatever your age, and you keep up with the latest news and fashions. You love puzzles and "
        "games. You enjoy reading, writing and sharing what you know. Your friendly, open manner wins you a "
        "wide circle of friends, and your energy brings fresh life into every team.");
    // Negative traits, one paragraph without line breaks.
    const QString negative = QStringLiteral(
        "You are inconsistent in your performance. Your restless mind jumps from one interest to the next, "
        "so you may leave tasks half done. You can be moody and changeable, cheerful one moment and "
        "irritable the next. You sometimes scatter your energy over too many things and tire yourself out. "
        "You may gossip or stretch the truth to make a story sound better. You can seem superficial to "
        "people who want a deeper commitment. You get bored very easily with routine, and you may let "
        "others down when something more exciting comes along.");
    // luckyFlower keeps the prose order: lily of the valley, red roses, azalea. pictureIndex 5 is
    // this sign's slot in the 1-to-12 picture numbering.
    return SignReading{
        .sunSign = QStringLiteral("Gemini"),
        .luckyFlower = QStringLiteral("Lily of the Valley, Red Roses, Azalea"),
        .luckyPlants = QStringLiteral("Fern, Nut-Bearing trees, Hazel"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 5,
    };
}

// Builds the Cancer row, stored at slot 3 to match Sign::Cancer.
SignReading cancer() {
    // First paragraph holds two of the three lucky flowers, larkspur and white roses, so it is
    // longer than most first paragraphs here.
    const QString flowers1 = QStringLiteral(
        "Crabs have a hard outer shell but a soft and caring heart within, and their flowers reveal that "
        "hidden tenderness. Larkspur, with tall spires of blue, pink and white blooms, suits the loyal and "
        "protective Cancerian who guards home and family. It is said to bring lightness and open hearts, "
        "and it thrives best in a sheltered and well-loved garden. White roses add their quiet, pure grace "
        "to your moonlit world.");
    // Second paragraph carries white lilies and both luckyPlants entries, cabbage and cow parsley.
    const QString flowers2 = QStringLiteral(
        "The White irises on the other hand proves that calm can be strong, and white lilies echo your "
        "gentle, nurturing side. They look lovely in a vase near the kitchen window. Your lucky plants are "
        "humble but useful ones: the cabbage, which feeds the family, and cow parsley, with its lacy white "
        "heads.");
    // One paragraph; as elsewhere, only the spaces written at the ends of the literal pieces
    // separate the sentences.
    const QString positive = QStringLiteral(
        "You are very sensitive in nature and generally kind, caring and protective. You have a deep love "
        "of home and family, and you make everyone feel welcome under your roof. You remember birthdays, "
        "favorite dishes and small details that matter to the people close to you. You are loyal and stand "
        "by your loved ones through every storm. Your intuition is strong, and you often sense what others "
        "feel before they say a word. You are imaginative and creative, with a gift for cooking, gardening, "
        "writing or the arts. You are careful with money and like to save for the future. You respect "
        "tradition and treasure old photographs, letters and family stories. You are a wonderful friend in "
        "hard times, always ready with comfort, a warm dinner and a listening ear. Once you trust someone, "
        "you give your heart completely, and your tenderness leaves a lasting mark on their lives.");
    // Negative traits, a single paragraph stored directly in the row.
    const QString negative = QStringLiteral(
        "You are unstable and very unreliable. You are ruled by your moods, which change as often as the "
        "tides. You take offense easily and may sulk or withdraw into your shell instead of talking things "
        "over. You hold on to hurts for a long time and find it hard to forgive. You can be clingy and "
        "overprotective, which may smother the people you love. You worry a great deal about things that "
        "may never happen. You sometimes use guilt to get your way. You keep things you no longer need out "
        "of sentiment. You dislike change and may refuse new chances out of fear. Your self-pity can wear "
        "down even your closest friends.");
    // pictureIndex 4; as with every row, the number is only a position in the picture scheme and
    // is unrelated to this row's slot in the table.
    return SignReading{
        .sunSign = QStringLiteral("Cancer"),
        .luckyFlower = QStringLiteral("Larkspur, White Roses, White Lilies"),
        .luckyPlants = QStringLiteral("Cabbage, Cow Parsley"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 4,
    };
}

// Builds the Leo row, stored at slot 4: Sign::Leo has numeric value 4, so readingFor(Sign::Leo)
// reads table[4], which is this result.
SignReading leo() {
    // First paragraph covers the sunflower, the only entry in luckyFlower for this sign.
    const QString flowers1 = QStringLiteral(
        "Lions are quite passionate about flowers. Sunflowers are their natural choice, turning their "
        "golden faces to follow the sun across the sky just as Leos love to stand in the light. Tall, warm "
        "and generous, the sunflower reflects the open-hearted pride of the Lion and fills a room with "
        "summer cheer and confidence.");
    // The second paragraph opens with the luckyPlants text word for word, so the two can drift
    // apart if only one is edited.
    const QString flowers2 = QStringLiteral(
        "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees are the lucky plants of Leo, noble evergreens and "
        "fruit trees fit for kings.");
    // The positive text is kept in two literals and joined further down with a single space, so
    // unlike the flower text it stays one paragraph with no CR LF.
    const QString positive1 = QStringLiteral(
        "You are leaders and have a magnetic personality. People are drawn to your charm and naturally look "
        "to you for a lead.");
    // Continuation of the positive text; it starts with no leading space, which is why the join
    // below inserts one.
    const QString positive2 = QStringLiteral(
        "You like to be the center of attraction and you shine brightest in front of any audience. You are "
        "generous, big-hearted and loyal, and you will go out of your way to help a friend in need. You are "
        "confident and proud, and you carry yourself with dignity whatever happens. You are creative and "
        "dramatic, with a flair for the arts, entertaining and bold fashion. Your enthusiasm is infectious, "
        "and you can lift the spirits of a whole room with a smile. You are honest and open, and you "
        "dislike anything mean or petty. You set high standards for yourself and work hard to earn the "
        "respect you feel you deserve. You love to celebrate and you make every occasion special for the "
        "people around you. You protect the weak and always stand up for what is right. You are "
        "affectionate and romantic, and you give your love with a full heart. Your courage and optimism "
        "make you a natural leader.");
    // Negative traits, one paragraph stored as is.
    const QString negative = QStringLiteral(
        "You have a violent temper. You may be vain and bossy, and you expect others to follow your orders "
        "without question. You need constant praise and can sulk when you do not get enough attention. Your "
        "pride makes it hard for you to admit mistakes or say sorry. You can be extravagant and spend money "
        "to impress others. You may look down on people you consider less important than you. You do not "
        "like to take orders. You sometimes take over conversations and leave little room for anyone else. "
        "You are easily hurt by criticism, even when it is meant kindly. Your need to be admired can make "
        "you a poor judge of flattering friends who are not sincere.");
    // positive1 ends at "lead." with no trailing space, so without the inserted ' ' the joined
    // text would read "lead.You like"; positiveTraits is therefore positive1 length plus one plus
    // positive2 length characters.
    return SignReading{
        .sunSign = QStringLiteral("Leo"),
        .luckyFlower = QStringLiteral("Sunflower"),
        .luckyPlants = QStringLiteral("Palm, Bay, Laurel, Walnut, Olive, Citrus Trees"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive1 + QLatin1Char(' ') + positive2,
        .negativeTraits = negative,
        .pictureIndex = 11,
    };
}

// Builds the Virgo row, stored at slot 5 to match Sign::Virgo.
SignReading virgo() {
    // First paragraph covers blue flowers, with forget-me-nots, cornflowers and bluebells as
    // examples of the single "Blue Flowers" entry.
    const QString flowers1 = QStringLiteral(
        "Virgo is the only sign of the zodiac represented by a young woman, and modest, orderly flowers "
        "suit this careful and thoughtful sign. Blue flowers such as forget-me-nots, cornflowers and "
        "bluebells match the calm, clear mind of the Virgin. Their cool shades soothe busy nerves and help "
        "you find peace after a day of honest work.");
    // Second paragraph covers pansies and both plant entries, the cherry and nut bearing trees.
    const QString flowers2 = QStringLiteral(
        "Pansies, which signify daintiness and love, are also lucky for Virgo. Their little faces seem to "
        "think, much as you do, and they bloom faithfully in neat borders. Your lucky plants are the "
        "cherry, with its fleeting spring blossom, and nut bearing trees such as the almond.");
    // One paragraph, shorter than most positive texts in this table.
    const QString positive = QStringLiteral(
        "You are very modest by nature. You are practical, hard-working and careful, and you do everything "
        "with great attention to detail. You have a sharp, analytical mind and love to solve problems. You "
        "are reliable and keep your promises. You are a quick and eager learner. You enjoy being useful and "
        "quietly help others without seeking praise. You are neat and well organized, and you take great "
        "care of your health. Your honesty and sound judgment make you a trusted adviser, and your gentle "
        "humor puts people at ease.");
    // Negative traits, a single paragraph with no line breaks.
    const QString negative = QStringLiteral(
        "Your need for neatness may make them fussy and hard to please. You can be overly critical of "
        "others and even harsher with yourself. You worry too much about small things and your health. You "
        "may find it hard to relax or to accept help. You may nag the people you love about their little "
        "faults. Your shyness can make you seem cold.");
    // pictureIndex 8 for Virgo; the short lists put pansy first although the prose opens with blue
    // flowers.
    return SignReading{
        .sunSign = QStringLiteral("Virgo"),
        .luckyFlower = QStringLiteral("Pansy, Blue Flowers"),
        .luckyPlants = QStringLiteral("Cherry, Nut Bearing Trees"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 8,
    };
}

// Builds the Libra row, stored at slot 6 to match Sign::Libra.
SignReading libra() {
    // One literal passed straight to flowerPlantDesc, so there is no CR LF and the text shows as a
    // single block; Capricorn, Aquarius and Pisces are built the same way. Its mention of the
    // trees that favor Taurus is prose only, with no data link to the Taurus row.
    const QString flowers = QStringLiteral(
        "Commonly associated with the scales, Librans always try to keep balance and harmony in their "
        "lives, and they are drawn to flowers of classic beauty. The rose, queen of the garden, is the "
        "first love of Libra. Its perfect form, soft petals and sweet perfume reflect your refined taste "
        "and your deep wish for romance. Red tulips, which stand for declared love, are equally lucky for "
        "you; a bunch of them makes a charming gift for the partner who shares your life. Among plants, the "
        "plum tree is a special favorite, with blossom in spring and fruit in late summer. The ash, the "
        "poplar and the trees that also favor Taurus complete your circle of lucky plants.");
    // Single paragraph of positive traits, separated only by trailing spaces inside each piece.
    const QString positive = QStringLiteral(
        "You are highly diplomatic individuals. You are charming, graceful and easy to get along with. You "
        "have a strong sense of fairness and always try to see both sides of a story. You are a natural "
        "peacemaker, and you can calm a quarrel with a few well-chosen words. You love beauty and harmony, "
        "and your home is usually elegant and welcoming. You have great taste in art, music and fashion. "
        "You enjoy company and work best with a trusted partner. You are romantic and considerate, and you "
        "go out of your way to please the people you love. Your manners are polished and your conversation "
        "pleasant. You are idealistic and believe in justice for everyone. Your calm, balanced outlook "
        "helps others feel relaxed and respected.");
    // Negative traits, one paragraph.
    const QString negative = QStringLiteral(
        "You cannot take make decisions for themselves. You weigh every option so long that chances slip "
        "away. You may agree with others just to avoid conflict. You can be vain about your looks and lazy "
        "when work gets boring. You may hide your true feelings to keep the peace. You rely too much on the "
        "approval of others. You sometimes flirt or make promises you cannot keep.");
    // flowerPlantDesc takes the flower text unchanged here; "Taurean Trees" in luckyPlants refers
    // to the Taurus row only by name.
    return SignReading{
        .sunSign = QStringLiteral("Libra"),
        .luckyFlower = QStringLiteral("Rose, Red Tulips"),
        .luckyPlants = QStringLiteral("Plum, Ash, Poplar and Taurean Trees"),
        .flowerPlantDesc = flowers,
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 10,
    };
}

// Builds the Scorpio row, stored at slot 7 to match Sign::Scorpio.
SignReading scorpio() {
    // First paragraph is about chrysanthemums, the first luckyFlower entry.
    const QString flowers1 = QStringLiteral(
        "Characterized by passion and intense, Scorpions have a taste for flowers with depth and mystery. "
        "Chrysanthemums, with their many layers of richly colored petals, mirror the complex inner life of "
        "a Scorpio and bloom boldly into the darkest months of autumn.");
    // Second paragraph names lilies and gardenias and then all five luckyPlants entries,
    // honeysuckle through bushy shrubs, in list order.
    const QString flowers2 = QStringLiteral(
        "It is the distinct persona of the lilies that draws Scorpions to them: elegant yet secretive, they "
        "hold a heady perfume that lingers long after the bloom. Gardenias, with waxy white petals and an "
        "intoxicating scent, suit your magnetic charm. Your lucky plants include honeysuckle and the hardy "
        "cactus, the ancient yew, the blackthorn and dense bushy shrubs that guard their ground.");
    // One paragraph; the literal pieces are joined by the compiler with no separator beyond their
    // own trailing spaces.
    const QString positive = QStringLiteral(
        "You are intense and strong willed people who never do anything by halves. You are passionate, "
        "determined and brave, and once you set a goal you pursue it to the very end. You have a keen "
        "insight into people and can see through masks and pretense. You are loyal to the core, and you "
        "guard the secrets of your friends as if they were your own. You are resourceful and at your best "
        "in a crisis, when others lose their heads. You have great inner strength and can rebuild your life "
        "after any loss. You are magnetic and mysterious, and people are fascinated by you. You are a great "
        "researcher and love to dig deep into any subject. Your devotion to those you love is complete, and "
        "you protect them fiercely.");
    // Negative traits, a single paragraph stored directly.
    const QString negative = QStringLiteral(
        "You have a very short temper. Your bluntness can wound, and you rarely forget a slight or an "
        "insult. You can be jealous and possessive in love, and you may test the people around you. You "
        "keep your feelings hidden and may seem cold or secretive. You like to be in control and can be "
        "manipulative when you feel threatened. Your need for revenge can make you hold grudges for years. "
        "You may suspect others of bad motives without reason, and you find it very hard to trust anyone. "
        "You can be obsessive about the things and people you want.");
    // pictureIndex 2 for Scorpio; luckyFlower orders the flowers differently from the prose, since
    // the two are separate strings.
    return SignReading{
        .sunSign = QStringLiteral("Scorpio"),
        .luckyFlower = QStringLiteral("Chyrsanthemum, Gardenias, Lilies"),
        .luckyPlants = QStringLiteral("Honey-Suckle, Cactus, Yew, Blackthorn, Bushy Shrubs"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 2,
    };
}

// Builds the Sagittarius row, stored at slot 8 to match Sign::Sagittarius.
SignReading sagittarius() {
    // Short first paragraph that names both lucky flowers, narcissus and carnations.
    const QString flowers1 = QStringLiteral(
        "Floral favorites of the Archers are either Narcissus or Carnations. Both are bright and cheerful "
        "flowers that suit the restless and adventurous spirit.");
    // Second paragraph names all eleven luckyPlants entries in list order, from blackberry to
    // chestnut.
    const QString flowers2 = QStringLiteral(
        "Carnations help the Archer people to gain fortune and to keep their optimism high, while the "
        "narcissus brings happy new starts. Your lucky plants are many, which fits your love of travel: "
        "blackberry, thistle, moss and sage, rush and lime, the birch, the mulberry, the mighty oak and the "
        "ash, and the chestnut that drops its shiny nuts every autumn.");
    // One paragraph, among the longer positive texts in the table.
    const QString positive = QStringLiteral(
        "You are a happy go lucky lot with a cheerful, optimistic outlook on life. You love freedom, travel "
        "and adventure, and you are always ready to pack a bag and set off somewhere new. You are honest "
        "and straightforward, and you say what you think. You have a great sense of humor and can make "
        "anyone laugh. You are broad-minded and interested in other cultures, languages and beliefs. You "
        "love learning and have a natural gift for philosophy and teaching. You are generous and friendly, "
        "and you treat everyone as an equal. You are enthusiastic about new ideas and you inspire others to "
        "dream big. You enjoy sports, hiking and the outdoors, and you rarely sit still for long. You are a "
        "loyal friend who brings fun and fresh perspective to every group. Your faith in the future helps "
        "you recover quickly from disappointment, and your good luck seems to follow you wherever you go.");
    // Negative traits, one paragraph with no line breaks.
    const QString negative = QStringLiteral(
        "You may be too outspoken for your own good, and your blunt remarks can hurt people without you "
        "noticing. You are restless and may find it hard to settle down or commit. You may tire of a friend "
        "as the novelty fades. You can be careless with money and details. You sometimes promise more than "
        "you can deliver. You dislike rules and may ignore advice that you do not want to hear.");
    // The luckyPlants literal is wrapped over two source lines only for width; it is still one
    // string with no break inside it.
    return SignReading{
        .sunSign = QStringLiteral("Sagittarius"),
        .luckyFlower = QStringLiteral("Narcissus, Carnations"),
        .luckyPlants = QStringLiteral(
            "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut"),
        .flowerPlantDesc = twoParagraphs(flowers1, flowers2),
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 6,
    };
}

// Builds the Capricorn row, stored at slot 9 to match Sign::Capricorn.
SignReading capricorn() {
    // Single-paragraph flower text with no CR LF; it names the six luckyPlants entries in list
    // order, pine through poplar.
    const QString flowers = QStringLiteral(
        "Capricorns are the 'go-getter' type people. They are practical, ambitious and steady, and they "
        "prefer flowers that last. Carnations, long-lived in the vase, reflect the patience and staying "
        "power of the Goat. The poinsettia, bright red in the depth of winter, marks the season of your "
        "birth. Your lucky plants are the pine, the elm, the yew, the willow, the aspen, the poplar: trees "
        "that endure.");
    // One paragraph of positive traits, joined only by the trailing spaces inside each literal
    // piece.
    const QString positive = QStringLiteral(
        "You are people with a traditional frame of mind and a serious, responsible approach to life. You "
        "are ambitious and patient, and you climb toward the top a rung at a time, however long it takes. "
        "You are disciplined and hard-working, and you never expect success to come without effort. You are "
        "practical and careful with money, and you plan well for the future. You are reliable and keep your "
        "word, which earns you the trust of employers and friends alike. You have a dry sense of humor that "
        "surprises people who know you only slightly. You respect experience and learn from your elders. "
        "You are loyal to your family and work hard to provide for them. Your calm, steady nature makes you "
        "a rock that others lean on in difficult times.");
    // Negative traits, a single paragraph stored as is.
    const QString negative = QStringLiteral(
        "You are very rigid in nature and not easily swayed by new ideas. You can be pessimistic and expect "
        "the worst. You may put work ahead of family and friends and forget to enjoy life. You can be cold "
        "and reserved, and you find it hard to show your feelings. You sometimes judge people by their "
        "status or success. You may be slow to trust strangers. You may be stubborn and unwilling to admit "
        "that you are wrong. You can be stingy with money, even when there is no need. Your fear of failure "
        "may hold you back from taking risks that would help you grow.");
    // pictureIndex 1; Capricorn holds the first picture position although it sits at slot 9 of the
    // table.
    return SignReading{
        .sunSign = QStringLiteral("Capricorn"),
        .luckyFlower = QStringLiteral("Carnation, Poinsettia"),
        .luckyPlants = QStringLiteral("Pine, Elm, Yew, Willow, Aspen, Poplar"),
        .flowerPlantDesc = flowers,
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 1,
    };
}

// Builds the Aquarius row, stored at slot 10 to match Sign::Aquarius.
SignReading aquarius() {
    // Single-paragraph flower text; it covers the orchid, the only luckyFlower entry, and all five
    // plant entries.
    const QString flowers = QStringLiteral(
        "Aquarian folks are entertaining, fiercely independent and quite unlike anyone else, so it is no "
        "surprise that their flower is the orchid. Exotic, varied and a little unusual, orchids come in "
        "thousands of forms, just as Aquarians come up with endless new ideas. They thrive with care and "
        "free air, as you do. Among lucky plants, the kiwi and other fruit trees suit your generous and "
        "forward-looking nature, while the elderberry, the olive and the alder bring health and peace to "
        "the home.");
    // One paragraph of positive traits.
    const QString positive = QStringLiteral(
        "You are magnetic in nature and people get drawn to your original mind and friendly manner. You are "
        "independent and inventive, and you love to find new ways of doing things. You are a humanitarian "
        "at heart, and you care deeply about fairness and the good of the whole community. You are "
        "open-minded and tolerant, and you accept people as they are. You are intelligent and curious, with "
        "a special interest in science, technology and the future. You are a loyal friend who values "
        "honesty and freedom in every relationship. You enjoy a lively debate. You think for yourself and "
        "are not afraid to stand apart from the crowd. You are full of surprises and bring fresh ideas to "
        "any group you join. Your vision and ideals inspire others to work for a better world.");
    // Negative traits, one paragraph with no line breaks.
    const QString negative = QStringLiteral(
        "You do not make friends very easily inspite of your friendly manner, because you keep people at a "
        "distance. You can be detached and cool, and you may seem unfeeling when others need warmth. You "
        "are stubborn about your opinions and may refuse to listen once your mind is made up. You can be "
        "unpredictable and rebellious just for the sake of it. You sometimes care more about humanity in "
        "general than about the people closest to you. You dislike being told what to do and may break "
        "rules for no good reason. You resist routine. You can be tactless and eccentric, which puzzles "
        "those around you. Your need for independence may make it hard for you to commit.");
    // pictureIndex 7 for Aquarius; flowerPlantDesc is the literal itself, with no joining step.
    return SignReading{
        .sunSign = QStringLiteral("Aquarius"),
        .luckyFlower = QStringLiteral("Orchid"),
        .luckyPlants = QStringLiteral("Kiwi, Fruit Trees, Elderberry, Olive, Alder"),
        .flowerPlantDesc = flowers,
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 7,
    };
}

// Builds the Pisces row, stored at slot 11, the last index of a SignCount-sized table, to match
// Sign::Pisces.
SignReading pisces() {
    // Single-paragraph flower text covering jonquil, daffodils and the three luckyPlants entries.
    const QString flowers = QStringLiteral(
        "Being romantic, soft hearted, emotional and affectionate by nature, Pisceans are drawn to flowers "
        "that speak of dreams and hope. The jonquil, with its sweet scent and golden trumpet, is a flower "
        "of desire and of affection returned, and it suits the tender heart of the Fish. Daffodils, the "
        "first heralds of spring, bring the promise of renewal that Pisceans need after times of sorrow. A "
        "pot of them on the windowsill lifts the spirits of the whole household. Your lucky plants are the "
        "willow, whose branches bend gracefully over streams, the fig, and all the trees growing near "
        "water, as water is the element where the Fish feel most at home.");
    // One paragraph of positive traits, joined only by the trailing spaces inside each piece.
    const QString positive = QStringLiteral(
        "You are very adjusting, friendly and good- natured people with a kind and gentle heart. You are "
        "deeply compassionate and always ready to help anyone in trouble. You are imaginative and artistic, "
        "with a gift for music, poetry, painting or dance. Your intuition is strong, and you often "
        "understand what others feel without being told. You are unselfish and give freely of your time and "
        "love. You are humble. You are easy-going and adapt to almost any situation. You are romantic and "
        "devoted, and you see the best in the people you love. You are spiritual and open to the mysteries "
        "of life. Your quiet sympathy comforts those who are sad, and your dreams bring magic to everyday "
        "life.");
    // Negative traits, one paragraph stored directly.
    const QString negative = QStringLiteral(
        "You want people to sympathize with your personal troubles, and you may play the martyr to get "
        "attention. You can be too trusting and easily led astray. You tend to flee from reality into "
        "daydreams. You may be indecisive, disorganized and vague about plans. You may drift through life "
        "without a purpose. You can sink into gloom and self-doubt. You are easily hurt, and you may lack "
        "the willpower to say no to others.");
    // pictureIndex 3 for Pisces, completing the set of values 1 to 12 across the twelve rows.
    return SignReading{
        .sunSign = QStringLiteral("Pisces"),
        .luckyFlower = QStringLiteral("Jonquil, Daffodils"),
        .luckyPlants = QStringLiteral("Willow, Fig, Trees growing near Water"),
        .flowerPlantDesc = flowers,
        .positiveTraits = positive,
        .negativeTraits = negative,
        .pictureIndex = 3,
    };
}

} // namespace

// Returns a reference into a function-local static, so the same object comes back on every call
// for a given sign and outlives every caller. The initializer list must stay in Sign enumerator
// order; swapping two builders would hand out the wrong sign's text with no error. Listing more
// than SignCount builders fails to compile, while listing fewer would fill the tail with empty
// readings whose pictureIndex is 0. The language makes concurrent first calls wait for a single
// initialization of the table.
const SignReading &readingFor(Sign sign) {
    // Built on first use, so no other static initializer can see a half-made table.
    static const std::array<SignReading, SignCount> table = {
        aries(), taurus(),  gemini(),      cancer(),    leo(),      virgo(),
        libra(), scorpio(), sagittarius(), capricorn(), aquarius(), pisces(),
    };
    // at(): a Sign cast from a bad integer must fail loudly, not read past the table.
    return table.at(static_cast<std::size_t>(sign));
}

} // namespace orva
