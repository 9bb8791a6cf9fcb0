#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Texts by locale and key, read from properties texts: the store behind the localisation, and the
// build's merge and check of the message files (the tool that makes the package uses this class
// too, so the game reads exactly what the build checked).
//
// The format, UTF-8 only:
//   # a comment (also "!"), blank lines are skipped
//   cle.du.texte = Le texte, {0} pour le premier argument
// The key is everything before the first "=", without blanks (it may not begin with U+FEFF, which
// a text may begin with and which is dropped there); the text is the rest, blanks cut at
// both ends. In a text, "\n" is a line break, "\t" a tab, "\\" a backslash and "\ " a space that is
// kept at an end; a "\" ending a line goes on with the next line, whose leading blanks are cut.
class RecueilDeMessages {
public:
    // Adds the entries of one text (`origine` names it in errors) to the locale. A syntax error or
    // a key the locale already holds adds one line "origine:ligne: ..." to erreurs; the other
    // entries are still added. False when it added an error.
    bool ajoute(std::string_view locale, std::string_view contenu, std::string_view origine,
                std::vector<std::string>& erreurs);

    // Every key of any of the locales is in each of them, and each of them holds something.
    // One error line per missing key and locale. False when it added an error.
    bool verifieLesLocales(const std::vector<std::string>& locales, std::vector<std::string>& erreurs) const;

    // Null when the locale lacks the key.
    const std::string* texte(std::string_view locale, std::string_view cle) const;
    // Whether the locale has any text: a file without entries gives none.
    bool contient(std::string_view locale) const;
    // In key order.
    std::vector<std::string> cles(std::string_view locale) const;

    // The locale's entries as a properties text, in key order, that ajoute reads back unchanged.
    std::string enTexte(std::string_view locale) const;

    // "niveaux.fr_FR.properties" and "fr_FR.properties" give "fr_FR"; a name that does not end in
    // ".properties" gives "".
    static std::string localeDuFichier(std::string_view nomDeFichier);

private:
    struct Entree {
        std::string texte;
        std::string origine;
    };
    using Textes = std::map<std::string, Entree, std::less<>>;
    std::map<std::string, Textes, std::less<>> locales_;
};
