/*
 * Checks how batches of files are loaded into the resource cache: which paths are counted, when
 * the files arrive and when the completion runs. A call to charge() sorts the paths at once, but
 * the files are stored only when the queue is drained, so the tests can look at the state in
 * between. A batch with nothing to wait for completes inside charge() itself. Missing, refused and
 * unreadable files must not keep a batch from completing, and the last test runs the same path
 * through a real runtime.
 */
#include "ressource/ChargementDeRessource.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ImageFiles.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "engine/platform/Runtime.hpp"
#include "harness/JournalSurveille.hpp"
#include "ressource/ChargeurDeRessource.hpp"

namespace {

using enginetest::writeImage;
using enginetest::writeText;

// A package of three good files; arrivals go to a queue the test drains by hand.
class ChargementDeRessourceTest : public testing::Test {
protected:
    ChargementDeRessourceTest() {
        writeText(paquet.racine() / "a.json", R"({"nom": "a"})");
        writeText(paquet.racine() / "b.xml", "<racine/>");
        writeImage(paquet.racine() / "c.png", 4, 2);
        // The queue is set for the whole class and not for one cache, so it has to be in place
        // before the first charge().
        ChargementDeRessource::definisFileDAttente(&file);
    }
    // Takes the queue back before the members are destroyed, or later tests would be left with a
    // pointer to a queue that is gone.
    ~ChargementDeRessourceTest() override { ChargementDeRessource::definisFileDAttente(nullptr); }

    PaquetTemporaire paquet;
    engine::FrameQueue file;
    // Declared after the queue and so destroyed before it.
    ChargeurDeRessource chargeur;
    int terminaisons = 0;
    std::function<void()> compte() {
        return [this] { ++terminaisons; };
    }
};

TEST_F(ChargementDeRessourceTest, MissingFilesAreSkippedAndTheBatchCompletesAfterTheOthers) {
    bool toutEtaitLa = false;
    auto lot = chargeur.charge({"a.json", "absent.png", "c.png"}, [&] {
        ++terminaisons;
        // Looked up inside the completion, because after drain() both files would be there
        // whatever the order had been.
        toutEtaitLa = chargeur.json("a.json") && chargeur.bitmap("c.png");
    });
    // The missing file is left out of the total, 2 and not 3, so the batch does not wait for an
    // arrival that cannot come.
    EXPECT_EQ(lot->nombreDeRessourcesTotal(), 2u);
    EXPECT_EQ(lot->nombreDeRessourcesChargees(), 0u);
    EXPECT_EQ(terminaisons, 0) << "never from inside charge when files are to come";
    EXPECT_EQ(chargeur.nombreDEntrees(), 0u);

    file.drain();
    EXPECT_EQ(terminaisons, 1);
    EXPECT_TRUE(toutEtaitLa) << "every resource is stored before the completion runs";
    EXPECT_EQ(lot->nombreDeRessourcesChargees(), 2u);
    EXPECT_EQ(chargeur.ressourcePour("absent.png"), nullptr);
    file.drain();
    EXPECT_EQ(terminaisons, 1) << "once per batch";
}

TEST_F(ChargementDeRessourceTest, BatchesWithNothingToLoadCompleteAtOnce) {
    // Three ways to have nothing to load: no path at all, files that do not exist for the three
    // kinds, and a path that leaves the package.
    const std::vector<std::vector<std::string>> lots = {{}, {"absent.png", "absent.json", "absent.xml"}, {"../a.json"}};
    for (const auto& chemins : lots) {
        terminaisons = 0;
        JournalSurveille captureDuJournal;
        auto lot = chargeur.charge(chemins, compte());
        captureDuJournal.lis();
        EXPECT_EQ(terminaisons, 1) << chemins.size();
        EXPECT_EQ(lot->nombreDeRessourcesTotal(), 0u);
        EXPECT_TRUE(file.empty());
        chargeur.charge(chemins);  // and without a completion, nothing to call
        captureDuJournal.lis();
    }
}

TEST_F(ChargementDeRessourceTest, ABatchWithoutCompletionStillStoresItsFiles) {
    chargeur.charge({"a.json", "b.xml"});
    file.drain();
    EXPECT_NE(chargeur.json("a.json"), nullptr);
    EXPECT_NE(chargeur.xml("b.xml"), nullptr);
}

TEST_F(ChargementDeRessourceTest, ThePathTwiceCountsTwiceAndALaterLoadReplacesTheEntry) {
    chargeur.charge({"a.json"});
    file.drain();
    // The file changes while its old content is in the cache, so the later load must read it again
    // and not settle for the entry it finds.
    writeText(paquet.racine() / "a.json", R"({"nom": "a2"})");
    auto lot = chargeur.charge({"a.json", "a.json"}, compte());
    EXPECT_EQ(lot->nombreDeRessourcesTotal(), 2u);
    file.drain();
    EXPECT_EQ(terminaisons, 1);
    EXPECT_EQ(lot->nombreDeRessourcesChargees(), 2u);
    EXPECT_EQ(chargeur.json("a.json")->at("nom"), "a2");
}

TEST_F(ChargementDeRessourceTest, TwoBatchesUnderWayEachCountOnlyTheirOwnFiles) {
    std::vector<std::string> journal;
    // Declared first, because the completion of the first batch reads it. It is filled before that
    // completion can run, as nothing arrives until drain().
    std::shared_ptr<const ChargementDeRessource> second;
    auto premier = chargeur.charge({"b.xml", "a.json"}, [&] {
        journal.push_back("premier");
        // Both batches share one queue, and c.png comes last in it, so it must not be counted yet
        // when the first batch completes.
        EXPECT_EQ(second->nombreDeRessourcesChargees(), 0u);
    });
    second = chargeur.charge({"c.png"}, [&] { journal.push_back("second"); });
    file.drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"premier", "second"}));
    EXPECT_EQ(premier->nombreDeRessourcesChargees(), 2u);
    EXPECT_EQ(second->nombreDeRessourcesChargees(), 1u);
}

TEST_F(ChargementDeRessourceTest, FilesThatCannotBeReadCountAsArrivedWithoutAnEntry) {
    // Each content fails at another point of the reading, so the expected text tells which check
    // caught it.
    struct Cas {
        const char* chemin;
        const char* contenu;
        const char* attendu;  // in the stderr line, after the path
    };
    const Cas cas[] = {
        {"casse.png", "\x89PNG\r\n\x1a\nrien", "is damaged"},
        {"vide.jpg", "", "is neither a PNG nor a JPEG"},
        {"tronque.jpg", "\xFF\xD8\xFF", "cannot decode"},
        {"mauvais.json", "{\"a\": 1,\n \"b\": }", "line 2"},
        // The parser reports a number too large for a double as another kind of error.
        {"enorme.json", "{\"a\": 1e999}", "number overflow"},
        {"mauvais.xml", "<a><b></a>", "not valid XML at offset"},
    };
    for (const Cas& c : cas) {
        writeText(paquet.racine() / c.chemin, c.contenu);
        terminaisons = 0;
        JournalSurveille captureDuJournal;
        // The good file beside the bad one shows that the batch goes on after a failure.
        auto lot = chargeur.charge({c.chemin, "a.json"}, compte());
        file.drain();
        const std::string erreurs = captureDuJournal.lis();
        EXPECT_EQ(terminaisons, 1) << c.chemin;
        // Unlike a missing file, one that exists but cannot be read is counted, 2 of 2. It leaves
        // no entry, so a completed batch does not mean that all its resources are there.
        EXPECT_EQ(lot->nombreDeRessourcesChargees(), 2u) << c.chemin;
        EXPECT_EQ(chargeur.ressourcePour(c.chemin), nullptr) << c.chemin;
        EXPECT_NE(erreurs.find((paquet.racine() / c.chemin).string()), std::string::npos) << erreurs;
        EXPECT_NE(erreurs.find(c.attendu), std::string::npos) << erreurs;
    }
}

TEST_F(ChargementDeRessourceTest, AFolderOrAFifoInPlaceOfAFileIsReportedAndSkipped) {
    std::filesystem::create_directories(paquet.racine() / "dossier.json");
    // Opening a FIFO for reading waits until someone writes to it. The kind of file has to be
    // checked before it is opened, or this test would hang.
    ASSERT_EQ(::mkfifo((paquet.racine() / "fifo.xml").c_str(), 0600), 0);
    terminaisons = 0;
    JournalSurveille captureDuJournal;
    auto lot = chargeur.charge({"dossier.json", "fifo.xml", "a.json"}, compte());
    file.drain();
    const std::string erreurs = captureDuJournal.lis();
    EXPECT_EQ(terminaisons, 1);
    EXPECT_EQ(lot->nombreDeRessourcesChargees(), 1u);
    for (const char* chemin : {"dossier.json", "fifo.xml"}) {
        EXPECT_EQ(chargeur.ressourcePour(chemin), nullptr) << chemin;
        EXPECT_NE(erreurs.find((paquet.racine() / chemin).string() + "\" is not a regular file"), std::string::npos)
            << erreurs;
    }
}

TEST_F(ChargementDeRessourceTest, PathsLeavingThePackageAreRefusedEvenWhenTheFileExists) {
    // The file really exists, so it is the path that is refused and not a missing file. Its name
    // begins with that of the package folder, so comparing the two paths as plain text would take
    // it for a file inside.
    writeText(paquet.racine().parent_path() / (paquet.racine().filename().string() + "-dehors.json"), "{}");
    const std::string dehors = "../" + paquet.racine().filename().string() + "-dehors.json";
    // Besides the way out, this covers a ".." that would stay inside the package, a backslash, and
    // an absolute path to a file of the package itself.
    for (const std::string& chemin :
         {dehors, std::string("x/../a.json"), std::string("a\\b.json"), (paquet.racine() / "a.json").string()}) {
        terminaisons = 0;
        JournalSurveille captureDuJournal;
        auto lot = chargeur.charge({chemin}, compte());
        const std::string erreurs = captureDuJournal.lis();
        EXPECT_EQ(terminaisons, 1) << chemin;
        EXPECT_EQ(lot->nombreDeRessourcesTotal(), 0u) << chemin;
        EXPECT_NE(erreurs.find("\"" + chemin + "\" refused"), std::string::npos) << erreurs;
    }
    // It lies beside the package folder and not in it, so it is removed by hand.
    std::filesystem::remove(paquet.racine().parent_path() / (paquet.racine().filename().string() + "-dehors.json"));
}

TEST_F(ChargementDeRessourceTest, ABatchOfACacheThatIsGoneIsDropped) {
    auto ephemere = std::make_unique<ChargeurDeRessource>();
    ephemere->charge({"a.json", "c.png"}, compte());
    ephemere.reset();
    // The two arrivals are still taken from the queue, but they must notice that their cache is
    // gone and neither store anything nor call the completion.
    EXPECT_EQ(file.drain(), 2u);
    EXPECT_EQ(terminaisons, 0);
}

TEST(ChargementDeRessourceSurLeRuntime, FilesArriveAtTheRuntimesNextStep) {
    PaquetTemporaire paquet;
    writeText(paquet.racine() / "niveau.json", "[1, 2]");
    engine::RuntimeOptions options;
    options.headless = true;
    options.screenWidth = 100;
    options.screenHeight = 200;
    // No queue is set by hand in this test, so the runtime has to exist before charge() is called;
    // its step() then delivers the file.
    engine::Runtime runtime(options);
    ChargeurDeRessource chargeur;
    int terminaisons = 0;
    chargeur.charge({"niveau.json"}, [&] { ++terminaisons; });
    EXPECT_EQ(terminaisons, 0);
    runtime.step(1 / 60.0);
    EXPECT_EQ(terminaisons, 1);
    ASSERT_NE(chargeur.json("niveau.json"), nullptr);
    EXPECT_EQ(chargeur.json("niveau.json")->size(), 2u);
}

}  // namespace
