#pragma once

#include <string>
#include <typeinfo>
#include <variant>

#include "engine/display/Geometry.hpp"

// The optional payload of a bus event: nothing, a number, a point, a text or an object.
// An object payload is borrowed: it is only valid while the posting is being delivered.
class Charge {
public:
    Charge() = default;
    Charge(double nombre) : valeur_(nombre) {}
    Charge(engine::Point point) : valeur_(point) {}
    Charge(std::string texte) : valeur_(std::move(texte)) {}
    Charge(const char* texte) : valeur_(std::string(texte)) {}

    // The object travels with its declared type; objet<T>() gives it back for that type only.
    // A text that outlives the posting (a level's own, a rule's key), borrowed as an object is:
    // read through texte() like a text copied in, without the copy.
    static Charge texteEmprunte(const std::string& texte) {
        Charge c;
        c.valeur_ = &texte;
        return c;
    }

    template <class T>
    static Charge objet(T& o) {
        Charge c;
        c.valeur_ = Objet{&o, &typeid(T)};
        return c;
    }

    bool vide() const { return std::holds_alternative<std::monostate>(valeur_); }
    const double* nombre() const { return std::get_if<double>(&valeur_); }
    const engine::Point* point() const { return std::get_if<engine::Point>(&valeur_); }
    const std::string* texte() const {
        if (const auto* emprunte = std::get_if<const std::string*>(&valeur_)) return *emprunte;
        return std::get_if<std::string>(&valeur_);
    }
    template <class T>
    T* objet() const {
        const Objet* o = std::get_if<Objet>(&valeur_);
        if (!o || *o->type != typeid(T)) return nullptr;
        return static_cast<T*>(o->adresse);
    }

private:
    struct Objet {
        void* adresse;
        const std::type_info* type;
    };
    std::variant<std::monostate, double, engine::Point, std::string, Objet, const std::string*> valeur_;
};
