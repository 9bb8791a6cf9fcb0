#pragma once

#include <memory>

// What the platform variant stops on deactivation and starts again on activation (the GPU
// display). Only these two operations are used.
class AvecStartStop {
public:
    virtual ~AvecStartStop() = default;
    virtual void start() = 0;
    virtual void stop() = 0;

    // Borrows any object with start() and stop(); the object must outlive the handle.
    template <class T>
    static std::unique_ptr<AvecStartStop> de(T& objet);
};

template <class T>
class AvecStartStopDe final : public AvecStartStop {
public:
    explicit AvecStartStopDe(T& objet) : objet_(objet) {}
    void start() override { objet_.start(); }
    void stop() override { objet_.stop(); }

private:
    T& objet_;
};

template <class T>
std::unique_ptr<AvecStartStop> AvecStartStop::de(T& objet) {
    return std::make_unique<AvecStartStopDe<T>>(objet);
}
