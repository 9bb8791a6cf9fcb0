// The levels' musics as the player hears them: each file of the package decoded as the game
// decodes it. Going from one level to the next, no music is much louder than another, and none
// reaches full scale, where a decoder clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "SoundFiles.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kPaquet = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux";

struct Mesure {
    double rmsDb = 0;
    double creteDb = 0;
};

// The music of every level, by name (two levels may share one).
std::set<std::string> musiquesDesNiveaux() {
    std::set<std::string> musiques;
    for (const auto& f : fs::directory_iterator(kPaquet / "multiratio/niveau1_77")) {
        if (f.path().extension() != ".json" || f.path().stem() == "commun") continue;
        std::ifstream flux(f.path());
        const nlohmann::json niveau = nlohmann::json::parse(flux, nullptr, false);
        if (niveau.is_object() && !niveau.value("musique", "").empty()) musiques.insert(niveau.value("musique", ""));
    }
    return musiques;
}

class MusiquesDuPaquet : public enginetest::AudioFixture {};

TEST_F(MusiquesDuPaquet, EveryMusicIsWithinTwoDecibelsOfTheOthersAndNoneReachesFullScale) {
    std::map<std::string, Mesure> mesures;
    for (const std::string& musique : musiquesDesNiveaux()) {
        const std::vector<float> echantillons = enginetest::decodedSamples(kPaquet / "son" / (musique + ".mp3"));
        ASSERT_FALSE(echantillons.empty()) << musique;
        double somme = 0;
        double crete = 0;
        for (float e : echantillons) {
            somme += double(e) * e;
            crete = std::max(crete, double(std::abs(e)));
        }
        // Silence is a music of its own (the levels whose song must be heard): it has no level.
        if (crete == 0) continue;
        mesures[musique] = {10 * std::log10(somme / double(echantillons.size())), 20 * std::log10(crete)};
    }
    ASSERT_GE(mesures.size(), 16u);
    double plusFaible = std::numeric_limits<double>::infinity();
    double plusFort = -plusFaible;
    std::ostringstream releve;
    for (const auto& [musique, m] : mesures) {
        plusFaible = std::min(plusFaible, m.rmsDb);
        plusFort = std::max(plusFort, m.rmsDb);
        releve << " " << musique << " " << m.rmsDb << " dB (peak " << m.creteDb << ");";
        EXPECT_LT(m.creteDb, -0.5) << musique << " reaches full scale";
    }
    EXPECT_LE(plusFort - plusFaible, 2.0) << "RMS of each music:" << releve.str();
}

}  // namespace
