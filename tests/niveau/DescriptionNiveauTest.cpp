/*
 * Builds level descriptions from JSON texts and checks what can be read back from them. The
 * constructor reads a first text, avec lays a second one over the fields already held, and
 * partielle keeps just the identifier and the rules of a text. The order of reading matters, since
 * a key in the later text wins over the same key in the earlier one. Input that cannot be read
 * must surface as ErreurDeFormatDeNiveau, and a failed avec must leave the earlier fields in
 * place.
 */
#include "niveau/DescriptionNiveau.hpp"

#include <gtest/gtest.h>

#include <string>

#include "niveau/ErreurDeFormatDeNiveau.hpp"

namespace {

// Shares the keys id and style with PINGOUINS but is alone in giving lancePierre, so reading the
// two in turn shows both a replaced key and a kept one.
constexpr const char* COMMUN = R"({
    "id": "commun",
    "style": {"libelles.texte.couleur": "FFFFFF", "modificationsScore.texte.couleur": "FFFFFF",
              "annonces.texte.couleur": "FFFFFF"},
    "lancePierre": {"nom": "lancePierre", "groupe": "commun", "x": 60, "y": 880, "largeur": 600, "hauteur": 400,
                    "positionProjectile": {"x": 345, "y": 158},
                    "viseur": {"nom": "viseur", "groupe": "commun", "largeur": 60, "hauteur": 60},
                    "elastiques": [{"x": 102, "y": 166, "largeur": 6, "hauteur": 1, "couleur": "7E5835",
                                    "decalageCentreProjectile": {"x": -33, "y": 0},
                                    "positionDetendu": {"x": 345, "y": 118}}]}
})";

// Gives no lancePierre, surveillant or figurants. The tests below count on surveillant and
// figurants being absent, so adding either here would break them.
constexpr const char* PINGOUINS = R"({
    "id": "pingouins", "objectif": "niveau.pingouins.objectif", "decor": "pingouins", "musique": "pingouins",
    "style": {"libelles.texte.couleur": "000000", "modificationsScore.texte.couleur": "000000",
              "annonces.texte.couleur": "FF0000"},
    "reglesDuJeu": {"type": "avecAnnonce", "scoreAAtteindre": 1200, "nombreDeVies": 3, "temps": 120,
                    "objectifTimeAttack": "score",
                    "changementsDeRegles": [{"type": "direction", "nom": "droite",
                                             "cleMessage": "regle.droite.texte"}]},
    "projectile": {"nom": "projectileBillePlastique", "groupe": "commun", "largeur": 40, "hauteur": 40},
    "cibles": [{"nom": "pingouin", "groupe": "pingouins", "type": "mouvante",
                "positions": [{"x": 10, "y": 20}, {"x": 300, "y": 20}]}]
})";

TEST(DescriptionNiveau, AnEmptyTextSetsNoField) {
    const DescriptionNiveau description;
    for (const char* champ : {"id", "reglesDuJeu", "style", "objectif", "decor", "musique", "figurants", "cibles",
                              "projectile", "lancePierre", "surveillant", "autre"})
        EXPECT_FALSE(description.possedeLeChamp(champ)) << champ;
    // With no style at all, asking for a colour gives nothing instead of throwing.
    EXPECT_EQ(description.texteDuStyle("annonces.texte.couleur"), std::nullopt);
}

TEST(DescriptionNiveau, ALevelReadOverTheCommonFile) {
    DescriptionNiveau description(COMMUN);
    // Must come after COMMUN: in the reverse order the id would end as "commun" and the label
    // colour as "FFFFFF".
    description.avec(PINGOUINS);

    EXPECT_EQ(description.id, "pingouins");
    EXPECT_EQ(description.objectif, "niveau.pingouins.objectif");
    EXPECT_EQ(description.texteDuStyle("libelles.texte.couleur"), "000000");
    EXPECT_EQ(description.texteDuStyle("annonces.texte.couleur"), "FF0000");
    // An ASSERT leaves the test on failure, so the lines below never dereference an empty
    // slingshot. It can come only from COMMUN, which proves that avec keeps keys the level does
    // not give.
    ASSERT_TRUE(description.lancePierre);
    EXPECT_EQ(description.lancePierre->positionProjectile, (engine::Point{345, 158}));
    EXPECT_EQ(description.lancePierre->viseur.largeur, 60);
    ASSERT_EQ(description.lancePierre->elastiques.size(), 1u);
    EXPECT_EQ(description.lancePierre->elastiques[0].x, 102);
    ASSERT_TRUE(description.reglesDuJeu);
    EXPECT_EQ(description.reglesDuJeu->type, "avecAnnonce");
    EXPECT_EQ(description.reglesDuJeu->nombreDeVies, 3);
    ASSERT_EQ(description.reglesDuJeu->changementsDeRegles.size(), 1u);
    ASSERT_TRUE(description.cibles);
    ASSERT_EQ(description.cibles->size(), 1u);
    EXPECT_EQ((*description.cibles)[0].type, "mouvante");
    EXPECT_EQ((*description.cibles)[0].positions.size(), 2u);
    EXPECT_EQ(description.projectile->nom, "projectileBillePlastique");
    EXPECT_FALSE(description.possedeLeChamp("surveillant"));
    EXPECT_FALSE(description.possedeLeChamp("figurants"));
}

TEST(DescriptionNiveau, PartialReadsOnlyTheIdentifierAndTheRules) {
    // PINGOUINS does contain a style, an objective, targets and a projectile, so finding them
    // unset shows that partielle skips them, not that the text lacked them.
    const DescriptionNiveau partielle = DescriptionNiveau::partielle(PINGOUINS);
    EXPECT_EQ(partielle.id, "pingouins");
    ASSERT_TRUE(partielle.reglesDuJeu);
    EXPECT_EQ(partielle.reglesDuJeu->scoreAAtteindre, 1200);
    EXPECT_EQ(partielle.reglesDuJeu->objectifTimeAttack, "score");
    for (const char* champ : {"style", "objectif", "decor", "musique", "cibles", "projectile", "lancePierre"})
        EXPECT_FALSE(partielle.possedeLeChamp(champ)) << champ;

    // From nothing, both still read: the text rule and the rules' defaults.
    const DescriptionNiveau vide = DescriptionNiveau::partielle();
    // Differs from a default-constructed description, where id counts as not set: here it is set,
    // to an empty text.
    EXPECT_EQ(vide.id, "");
    ASSERT_TRUE(vide.reglesDuJeu);
    EXPECT_EQ(vide.reglesDuJeu->temps, 0);
}

TEST(DescriptionNiveau, TextsThatAreNotAJsonObjectAreRefused) {
    struct Cas {
        const char* texte;
        const char* dansLeMessage;
    };
    const Cas cas[] = {
        {"{\"id\": \"bus\",\n \"cibles\": [}", "line 2"},
        {"", "JSON"},
        {"{\"id\": \"bus\"", "JSON"},
        {"[1, 2]", "objet"},
        {"\"bus\"", "objet"},
        {"{\"id\": \"b\xff\"}", "JSON"},
        // Too large for a double: the parser's error is not a parse error.
        {"{\"reglesDuJeu\": {\"temps\": 4e3214}}", "number overflow"},
    };
    for (const Cas& c : cas) {
        try {
            DescriptionNiveau description(c.texte);
            ADD_FAILURE() << c.texte << " was read";
        } catch (const ErreurDeFormatDeNiveau& e) {
            EXPECT_NE(std::string(e.what()).find(c.dansLeMessage), std::string::npos) << e.what();
            // The document as a whole is at fault, so no key is named.
            EXPECT_EQ(e.cle(), "");
        }
    }
    EXPECT_THROW(DescriptionNiveau::partielle("{"), ErreurDeFormatDeNiveau);
}

TEST(DescriptionNiveau, ADocumentNestedWithoutEndIsRefusedBeforeItIsRead) {
    // Hit boxes are read into hit boxes: nesting is what would exhaust the stack.
    std::string hitBoxes;
    for (int i = 0; i < 100000; ++i) hitBoxes += "{\"hitBox\": ";
    // Closes the 100000 opened objects around an innermost empty one; with the outer object added
    // below, the text is balanced and its depth is the sole reason to refuse it.
    hitBoxes += "{}" + std::string(100000, '}');
    EXPECT_THROW(DescriptionNiveau("{\"projectile\": " + hitBoxes + "}"), ErreurDeFormatDeNiveau);
    const std::string listes = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(DescriptionNiveau::partielle("{\"id\": " + listes + "}"), ErreurDeFormatDeNiveau);
    // A file's real depth reads.
    EXPECT_NO_THROW(DescriptionNiveau(R"({"cibles": [{"hitBox": {"hitBox": {}}, "note": {"hitBox": {}}}]})"));
}

TEST(DescriptionNiveau, AFailedReadOverLeavesTheDescriptionAsItWas) {
    DescriptionNiveau description(COMMUN);
    // The id and cibles parts are readable and the songs of "facile" are not. Had the fields been
    // stored as they were read, id could already be "bus" and cibles set when the exception left
    // avec.
    EXPECT_THROW(description.avec(R"({"id": "bus", "cibles": [{}], "reglesDuJeu": {"morceaux": {"facile": 3}}})"),
                 ErreurDeFormatDeNiveau);
    EXPECT_EQ(description.id, "commun");
    EXPECT_FALSE(description.cibles);
    EXPECT_TRUE(description.lancePierre);
}

}  // namespace
