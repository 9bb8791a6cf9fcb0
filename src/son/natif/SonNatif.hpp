#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "son/Son.hpp"

namespace extension {
class Son;
}

// A sound played by the device's native extension, under its name. The extension plays from a
// copy of the package file in the application's private storage, loaded once when the sound is
// made. It never reports a play's end, so a play ends as soon as it is asked for, and never loops.
class SonNatif final : public Son {
public:
    // Copies the file at the package-relative path into the same relative path of the private
    // storage, replacing any earlier copy, then has the extension load the copy (also when the
    // package has no such file). Without a private storage folder the package file itself is loaded.
    SonNatif(std::shared_ptr<extension::Son> extension, std::string id, std::string_view chemin,
             const std::filesystem::path& dossierPrive);

    const std::string& id() const { return id_; }

    void pause() override;
    void reprends() override;
    void stoppe() override;
    void volume(double volume) override;

protected:
    void joueLecture(Lecture lecture, bool enBoucle) override;

private:
    std::string id_;
    std::shared_ptr<extension::Son> extension_;
};
