// The share addresses: the template of each service filled with percent-encoded values, the
// share message of a record, and the refusal of an unknown target.
#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "harness/JeuSansEcran.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/Format.hpp"
#include "presentation/presentateur/PresentateurChoixNiveau.hpp"
#include "social/PartageDeProgression.hpp"
#include "social/PartageSocial.hpp"

namespace {

// The address that a share would open, kept instead of opened.
class AfficheurRetenu : public AfficheurDeContenuWeb {
public:
    // Keeps the addresses in the order of the calls, so a test can count them and see that a
    // refused share added none.
    void affiche(const std::string& adresse) override { adresses.push_back(adresse); }
    std::vector<std::string> adresses;
};

TEST(PartageSocial, EveryValueIsPercentEncoded) {
    struct Cas {
        const char* valeur;
        const char* encode;
    };
    // Letters, digits and the marks -_.!~*'() stay as they are, the same set as JavaScript's
    // encodeURIComponent. The other characters are encoded byte by byte in UTF-8 with upper-case
    // digits, so "é" gives two groups, C3 and A9. A percent sign is encoded too: "%5B" becomes
    // "%255B", and decoding it once gives back the text.
    const Cas cas[] = {
        {"abcXYZ019", "abcXYZ019"}, {"-_.!~*'()", "-_.!~*'()"},
        {"a b", "a%20b"},           {"/:?&=$#+,;@", "%2F%3A%3F%26%3D%24%23%2B%2C%3B%40"},
        {"%5B", "%255B"},           {"é", "%C3%A9"},
        {"«»", "%C2%AB%C2%BB"},     {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(PartageSocial::encode(c.valeur), c.encode) << c.valeur;
}

TEST(PartageSocial, TheTargetsFillTheirTemplates) {
    JeuSansEcran jeu;
    jeu.demarre();  // the edition's store page is the link
    // Read after demarre(), because the expected link depends on the configuration of the started
    // game.
    const std::string magasin = PartageSocial::encode(Configuration::instance().urlApplicationAndroid);
    const std::string image = PartageSocial::encode(Configuration::instance().urlImagePourPartage);

    const auto twitter = PartageSocial::pour("twitter");
    ASSERT_TRUE(twitter);
    EXPECT_EQ(twitter->nom(), "twitter");
    // No link is passed, so the store page takes its place. The "&" and "=" of the message must
    // come out as %26 and %3D, or the service would take them for the start of another parameter.
    EXPECT_EQ(twitter->urlPour("5 & 6 = 11", "Mon titre"),
              "https://twitter.com/share?text=5%20%26%206%20%3D%2011&url=" + magasin);

    const auto facebook = PartageSocial::pour("facebook");
    ASSERT_TRUE(facebook);
    // A link passed as third argument replaces the store page. The brackets of the parameter
    // names, as in p[url], are already encoded in the address.
    EXPECT_EQ(facebook->urlPour("Bravo !", "Mon record", std::string("https://a.example/?x=1")),
              "https://www.facebook.com/sharer/sharer.php?s=100&p%5Burl%5D=https%3A%2F%2Fa.example%2F%3Fx%3D1"
              "&p%5Bimages%5D%5B0%5D=" +
                  image + "&p%5Btitle%5D=Mon%20record&p%5Bsummary%5D=Bravo%20!");

    // Names are matched exactly: a capital letter or a trailing space makes the target unknown,
    // and pour() then gives a result that tests false.
    for (const char* inconnue : {"", "Twitter", "mastodon", "facebook "})
        EXPECT_FALSE(PartageSocial::pour(inconnue)) << inconnue;
}

// Our text utility fills every occurrence of a placeholder: a template naming the link twice
// carries it twice, never a raw "${lien}".
TEST(PartageSocial, APlaceholderUsedTwiceIsFilledBothTimes) {
    JeuSansEcran jeu;
    // Set before pour() is called, so that the target is built from this template.
    Configuration::instance().urlTwitterPourPartage = "https://twitter.com/share?url=${lien}&via=${lien}&t=${message}";
    const auto twitter = PartageSocial::pour("twitter");
    // The title is empty because the template has no place for it. The "$" of the message comes
    // out as %24, so the message brings no raw "$" into the address.
    EXPECT_EQ(twitter->urlPour("a$b", "", std::string("x y")), "https://twitter.com/share?url=x%20y&via=x%20y&t=a%24b");
}

TEST(PartageSocial, TheMessageNamesTheRecord) {
    // The language is fixed because the expected messages are the English ones.
    JeuSansEcran jeu({"--lang", "en"});
    struct Cas {
        nlohmann::json record;
        std::string message;
    };
    // Both records are in the same mode: the one holding scoreMax speaks of points, the one
    // holding tempsMin of seconds. The time is rounded up, so 41.3 reads 42, where rounding to the
    // nearest would give 41.
    const Cas cas[] = {
        {{{"idNiveau", "bus"}, {"difficulte", "normal"}, {"mode", "timeAttack"}, {"scoreMax", 850}},
         "I scored 850 points in \"Back Seat Ambush\" (Time attack, Normal)! Can you beat that?"},
        {{{"idNiveau", "memory"}, {"difficulte", "difficile"}, {"mode", "timeAttack"}, {"tempsMin", 41.3}},
         "I cleared \"Card Sharp\" in 42 seconds (Time attack, Hard)! Can you do it faster?"},
    };
    for (const Cas& c : cas) EXPECT_EQ(PartageDeProgression(c.record, &Format::temps).message(), c.message);
}

// From the level list's signal to the opened address; an unknown target, or a template turned
// away from https, opens nothing and says why.
TEST(PartageSocial, TheLevelListOpensOnlyKnownHttpsShares) {
    JeuSansEcran jeu({"--lang", "en"});
    PresentateurChoixNiveau presentateur;
    auto afficheur = std::make_shared<AfficheurRetenu>();
    presentateur.definisAfficheurDeContenuWeb(afficheur);
    const nlohmann::json record{
        {"idNiveau", "bus"}, {"difficulte", "normal"}, {"mode", "timeAttack"}, {"scoreMax", 850}};

    // Created before the first share, so that the empty journal checked after two successful
    // shares covers both of them.
    menus::Journal journal("PresentateurChoixNiveau");
    presentateur.progressionPartagee("twitter", record);
    ASSERT_EQ(afficheur->adresses.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the address
    // begins with this text. The link that follows is left out of the comparison.
    EXPECT_EQ(
        afficheur->adresses[0].rfind("https://twitter.com/share?text=I%20scored%20850%20points%20in%20%22Back%20Seat"
                                     "%20Ambush%22%20(Time%20attack%2C%20Normal)!",
                                     0),
        0u)
        << afficheur->adresses[0];
    presentateur.progressionPartagee("facebook", record);
    ASSERT_EQ(afficheur->adresses.size(), 2u);
    EXPECT_NE(afficheur->adresses[1].find("&p%5Btitle%5D=My%20record%20in%20Moon%20Pebble&"), std::string::npos);
    EXPECT_TRUE(journal.lignes.empty());

    presentateur.progressionPartagee("myspace", record);
    // The template is changed while the presenter already exists, and the next share must go by
    // the new one.
    Configuration::instance().urlTwitterPourPartage = "javascript:alert('${message}')";
    presentateur.progressionPartagee("twitter", record);
    // The count is still 2, so neither refused share reached the display.
    EXPECT_EQ(afficheur->adresses.size(), 2u);
    // Must be an ASSERT, as the two lines are read by index just below.
    ASSERT_EQ(journal.lignes.size(), 2u);
    EXPECT_EQ(journal.lignes[0], "unknown share target \"myspace\": nothing opened");
    EXPECT_EQ(journal.lignes[1].rfind("share address not in https", 0), 0u);
}

}  // namespace
