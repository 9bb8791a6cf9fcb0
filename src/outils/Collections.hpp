#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

// Operations on ordered lists. Equal means the same object for pointers (raw or smart, which
// compare with each other by address) and the same value for everything else.
class Collections {
public:
    template <class T, class E>
    static bool contient(const std::vector<T>& collection, const E& element) {
        return std::any_of(collection.begin(), collection.end(), [&](const T& e) { return egaux(e, element); });
    }

    template <class T, class E>
    static bool neContientPas(const std::vector<T>& collection, const E& element) {
        return !contient(collection, element);
    }

    // Position of the first match, or -1.
    template <class T, class Predicat>
    static int indicePour(const std::vector<T>& collection, Predicat predicat) {
        for (std::size_t i = 0; i < collection.size(); ++i)
            if (predicat(collection[i])) return static_cast<int>(i);
        return -1;
    }

    template <class T, class Predicat>
    static std::vector<T> filtre(const std::vector<T>& collection, Predicat predicat) {
        std::vector<T> resultat;
        for (const T& e : collection)
            if (predicat(e)) resultat.push_back(e);
        return resultat;
    }

    template <class T, class E>
    static std::vector<T> filtreDifferentDe(const std::vector<T>& collection, const E& element) {
        return filtre(collection, [&](const T& e) { return !egaux(e, element); });
    }

    template <class T>
    static void vide(std::vector<T>& collection) {
        collection.clear();
    }

    // Every occurrence goes; the same collection comes back.
    template <class T, class E>
    static std::vector<T>& supprime(std::vector<T>& collection, const E& element) {
        std::erase_if(collection, [&](const T& e) { return egaux(e, element); });
        return collection;
    }

    // The first matching element in place, or null.
    template <class T, class Predicat>
    static T* premier(std::vector<T>& collection, Predicat predicat) {
        for (T& e : collection)
            if (predicat(e)) return &e;
        return nullptr;
    }
    template <class T, class Predicat>
    static const T* premier(const std::vector<T>& collection, Predicat predicat) {
        for (const T& e : collection)
            if (predicat(e)) return &e;
        return nullptr;
    }

    // The first pointed object of type Type or of a type derived from it, or null.
    template <class Type, class T>
    static Type* premierDeType(const std::vector<T>& collection) {
        static_assert(estPointeur<T>(), "premierDeType needs a list of pointers");
        for (const T& e : collection)
            if (auto* trouve = dynamic_cast<Type*>(adresse(e))) return trouve;
        return nullptr;
    }

    template <class... Elements>
    static std::vector<std::common_type_t<Elements...>> vecteurAvec(Elements&&... elements) {
        std::vector<std::common_type_t<Elements...>> resultat;
        resultat.reserve(sizeof...(Elements));
        (resultat.push_back(std::forward<Elements>(elements)), ...);
        return resultat;
    }

    // The earliest of the nearest elements: a later one wins only when strictly nearer.
    // Throws std::invalid_argument on an empty list.
    static double nombreLePlusProche(const std::vector<double>& nombres, double cible);

private:
    template <class T>
    static constexpr bool estPointeur() {
        if constexpr (std::is_pointer_v<T>)
            return true;
        else
            return requires(const T& p) {
                p.get();
                *p;
            };
    }

    template <class T>
    static auto* adresse(const T& p) {
        if constexpr (std::is_pointer_v<T>)
            return p;
        else
            return p.get();
    }

    template <class A, class B>
    static bool egaux(const A& a, const B& b) {
        if constexpr (estPointeur<A>() && estPointeur<B>())
            return adresse(a) == adresse(b);
        else
            return a == b;
    }
};
