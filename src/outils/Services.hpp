#pragma once

#include <cstddef>

enum class Presence;
template <class T, Presence P>
class Service;

// The record of the services in place, in the order they were set up, so that they are torn
// down in the reverse order without anyone keeping a list. Service<T> writes to it; the end of a
// run and the tests' fixture call stoppeTout.
class Services {
public:
    // Stops and releases every service in place, the last set up first. A service that a
    // teardown brings back (one made at first use) is released too.
    static void stoppeTout();
    // How many services are in place.
    static std::size_t nombre();

    using Liberation = void (*)();

private:
    template <class T, Presence P>
    friend class Service;
    // Puts the service at the end of the order (a service set up again counts from then).
    static void inscris(Liberation libere);
    static void retire(Liberation libere);
};
