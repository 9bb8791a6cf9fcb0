/*
 * Parses "key = text" files into one table per locale, and writes a table back in the same form.
 * ajoute checks the encoding, cuts the content into lines, joins continued ones, then validates
 * the key and decodes the escapes before storing the text with its place of origin. Bad lines are
 * collected as messages, and parsing goes on with the next entry. desechappe and echappe must stay
 * in step, or a text written by enTexte would not be read back the same.
 */
#include "internationalisation/RecueilDeMessages.hpp"

#include <cstddef>

namespace {

// The line feed is absent because lines are already cut at it; the carriage return is there so
// that files with CR LF endings leave none at the end of a text.
bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; }

std::string_view sansBlancs(std::string_view texte) {
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

std::string_view sansBlancsAGauche(std::string_view texte) {
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    return texte;
}

// A line without its blanks at both ends, except a last blank escaped by "\ ".
std::string_view ligneSansBlancs(std::string_view ligne) {
    ligne = sansBlancsAGauche(ligne);
    while (!ligne.empty() && blanc(ligne.back())) {
        std::size_t barres = 0;
        while (barres + 1 < ligne.size() && ligne[ligne.size() - 2 - barres] == '\\') ++barres;
        if (barres % 2 == 1) break;
        ligne.remove_suffix(1);
    }
    return ligne;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past U+10FFFF.
bool utf8Valide(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto octet = static_cast<unsigned char>(texte[i]);
        std::size_t suite = 0;
        char32_t point = 0;
        if (octet < 0x80) {
            ++i;
            continue;
        } else if ((octet & 0xE0) == 0xC0) {
            suite = 1;
            point = octet & 0x1F;
        } else if ((octet & 0xF0) == 0xE0) {
            suite = 2;
            point = octet & 0x0F;
        } else if ((octet & 0xF8) == 0xF0) {
            suite = 3;
            point = octet & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused before the loop below would index
        // past it.
        if (i + suite >= texte.size()) return false;
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto c = static_cast<unsigned char>(texte[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte brings six bits: C3 A9 starts with 0x03, then (0x03 << 6) |
            // 0x29 gives 0xE9.
            point = (point << 6) | (c & 0x3F);
        }
        // The smallest code point that needs that many continuation bytes. C0 80 decodes to 0,
        // below 0x80, so it is refused as overlong.
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += suite + 1;
    }
    return true;
}

// A "\" that ends the line and is not itself escaped.
bool continueALaLigneSuivante(std::string_view ligne) {
    // Backslashes pair up from the left, so an odd run leaves the last one free: "one\" goes on,
    // while "one\\" ends with a plain backslash.
    std::size_t barres = 0;
    for (auto it = ligne.rbegin(); it != ligne.rend() && *it == '\\'; ++it) ++barres;
    return barres % 2 == 1;
}

// Gives false, with the reason, for an escape the format does not know.
bool desechappe(std::string_view brut, std::string& texte, std::string& raison) {
    texte.clear();
    for (std::size_t i = 0; i < brut.size(); ++i) {
        if (brut[i] != '\\') {
            texte += brut[i];
            continue;
        }
        if (++i == brut.size()) break;  // only a continuation ends a line with "\", and it was cut off
        switch (brut[i]) {
            case 'n': texte += '\n'; break;
            case 't': texte += '\t'; break;
            case '\\': texte += '\\'; break;
            case ' ': texte += ' '; break;
            default:
                raison = std::string("unknown escape \"\\") + brut[i] + "\" (use \\n, \\t, \\\\ or \"\\ \")";
                return false;
        }
    }
    return true;
}

std::string echappe(const std::string& texte) {
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\\')
            sortie += "\\\\";
        else if (c == '\n')
            sortie += "\\n";
        else if (c == '\t')
            sortie += "\\t";
        else if (c == ' ' && (i == 0 || i + 1 == texte.size()))
            sortie += "\\ ";
        else
            sortie += c;
    }
    return sortie;
}

}  // namespace

// False when this call added an error, whatever erreurs held before. The good entries of a faulty
// file are kept all the same, and several calls for one locale add to the same table.
bool RecueilDeMessages::ajoute(std::string_view locale, std::string_view contenu, std::string_view origine,
                               std::vector<std::string>& erreurs) {
    const std::size_t erreursAvant = erreurs.size();
    // This creates the locale even if no entry follows, which is why contient and
    // verifieLesLocales also test for an empty table.
    Textes& textes = locales_[std::string(locale)];
    auto erreur = [&](std::size_t ligne, const std::string& message) {
        erreurs.push_back(std::string(origine) + ":" + std::to_string(ligne) + ": " + message);
    };

    if (contenu.substr(0, 3) == "\xEF\xBB\xBF") contenu.remove_prefix(3);
    if (!utf8Valide(contenu)) {
        erreur(0, "the file is not valid UTF-8");
        return false;
    }

    std::size_t numero = 0;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        std::size_t fin = contenu.find('\n', debut);
        if (fin == std::string_view::npos) fin = contenu.size();
        std::string_view ligne = ligneSansBlancs(contenu.substr(debut, fin - debut));
        // Moved past the line feed now, because the continuation loop below reads on from here.
        debut = fin + 1;
        // Errors and origins name the line where the entry starts, while numero goes on counting
        // the continued lines.
        const std::size_t numeroDeLaCle = ++numero;
        if (ligne.empty() || ligne.front() == '#' || ligne.front() == '!') continue;

        // The first "=" separates, so a text may hold others but a key cannot: "a = b=c" gives the
        // key "a" and the text "b=c".
        const std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) {
            erreur(numeroDeLaCle, "expected \"key = text\"");
            continue;
        }
        const std::string_view cle = sansBlancs(ligne.substr(0, egal));
        std::string brut(sansBlancsAGauche(ligne.substr(egal + 1)));
        // "one \" followed by "   two" gives "one two": the blank before the backslash stays and
        // the indentation goes. A continued line is taken as text even if it is empty or begins
        // with "#".
        while (continueALaLigneSuivante(brut)) {
            brut.pop_back();
            // A backslash on the last line has nothing to join; it is dropped and the text ends
            // there.
            if (debut >= contenu.size()) break;
            fin = contenu.find('\n', debut);
            if (fin == std::string_view::npos) fin = contenu.size();
            brut += ligneSansBlancs(contenu.substr(debut, fin - debut));
            debut = fin + 1;
            ++numero;
        }
        // A blank just before a continuation, with nothing after it, would otherwise end the
        // text, and no text form could give it back.
        brut = std::string(ligneSansBlancs(brut));

        // The key is checked only after its continued lines are consumed, so that those of a
        // refused entry are not then read as entries of their own.
        if (cle.empty()) {
            erreur(numeroDeLaCle, "a text without a key");
            continue;
        }
        bool cleValide = true;
        for (char c : cle) cleValide = cleValide && !blanc(c) && c != '\\';
        if (!cleValide) {
            erreur(numeroDeLaCle, "the key \"" + std::string(cle) + "\" holds a blank or a backslash");
            continue;
        }
        // A byte-order mark is dropped at the start of a text, so a key led by one would not come
        // back from enTexte as itself; it is also invisible in every editor, so surely a slip.
        if (cle.starts_with("\xEF\xBB\xBF")) {
            erreur(numeroDeLaCle, "the key begins with a byte-order mark (U+FEFF)");
            continue;
        }
        std::string texte;
        std::string raison;
        if (!desechappe(brut, texte, raison)) {
            erreur(numeroDeLaCle, raison);
            continue;
        }
        const std::string ici = std::string(origine) + ":" + std::to_string(numeroDeLaCle);
        // The first definition wins. A repeated key leaves the stored text as it was, and the
        // error names the place of that first one, which may be in another file added for the same
        // locale.
        const auto [position, nouvelle] = textes.try_emplace(std::string(cle), Entree{std::move(texte), ici});
        if (!nouvelle)
            erreur(numeroDeLaCle, "\"" + std::string(cle) + "\" is already defined for " + std::string(locale) +
                                      " at " + position->second.origine);
    }
    return erreurs.size() == erreursAvant;
}

// Compares the listed locales with one another, not with a reference one: if "fr" has a and b and
// "en" only a, then "en" is told to lack b. Locales in the table but not in the list are ignored.
bool RecueilDeMessages::verifieLesLocales(const std::vector<std::string>& locales,
                                          std::vector<std::string>& erreurs) const {
    const std::size_t erreursAvant = erreurs.size();
    // Every key of every locale, with where it was first seen.
    std::map<std::string, std::string> toutes;
    for (const std::string& locale : locales)
        if (const auto textes = locales_.find(locale); textes != locales_.end())
            for (const auto& [cle, entree] : textes->second) toutes.try_emplace(cle, entree.origine);

    for (const std::string& locale : locales) {
        const auto textes = locales_.find(locale);
        // One message stands for the whole locale, instead of one for each key it lacks.
        if (textes == locales_.end() || textes->second.empty()) {
            erreurs.push_back(locale + ": no message at all");
            continue;
        }
        for (const auto& [cle, origine] : toutes)
            if (textes->second.find(cle) == textes->second.end())
                erreurs.push_back(locale + ": \"" + cle + "\" is missing (defined at " + origine + ")");
    }
    return erreurs.size() == erreursAvant;
}

// Null for an unknown locale as for an unknown key. Otherwise it points at the stored text, which
// ajoute never overwrites.
const std::string* RecueilDeMessages::texte(std::string_view locale, std::string_view cle) const {
    const auto textes = locales_.find(locale);
    if (textes == locales_.end()) return nullptr;
    const auto entree = textes->second.find(cle);
    return entree == textes->second.end() ? nullptr : &entree->second.texte;
}

bool RecueilDeMessages::contient(std::string_view locale) const {
    const auto textes = locales_.find(locale);
    return textes != locales_.end() && !textes->second.empty();
}

std::vector<std::string> RecueilDeMessages::cles(std::string_view locale) const {
    std::vector<std::string> resultat;
    const auto textes = locales_.find(locale);
    if (textes == locales_.end()) return resultat;
    for (const auto& [cle, entree] : textes->second) resultat.push_back(cle);
    return resultat;
}

// The result can be given back to ajoute; an unknown locale gives an empty text.
std::string RecueilDeMessages::enTexte(std::string_view locale) const {
    std::string sortie;
    const auto textes = locales_.find(locale);
    if (textes == locales_.end()) return sortie;
    for (const auto& [cle, entree] : textes->second) sortie += cle + " = " + echappe(entree.texte) + "\n";
    return sortie;
}

std::string RecueilDeMessages::localeDuFichier(std::string_view nomDeFichier) {
    constexpr std::string_view extension = ".properties";
    // A name made of the extension alone has no locale, hence "<=" rather than "<".
    if (nomDeFichier.size() <= extension.size() ||
        nomDeFichier.substr(nomDeFichier.size() - extension.size()) != extension)
        return {};
    const std::string_view base = nomDeFichier.substr(0, nomDeFichier.size() - extension.size());
    // Takes what follows the last dot: "fr.properties" and "message.fr.properties" both give "fr".
    const std::size_t point = base.rfind('.');
    return std::string(point == std::string_view::npos ? base : base.substr(point + 1));
}
