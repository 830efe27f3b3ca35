#pragma once

#include <memory>

namespace strativa {

// Holds back what Qt notes while the windowing system starts, for as long as it lives. When the
// windowing system cannot start (no display), Qt ends with a fatal message after several lines
// about plugins: the user gets the one line failure instead, and the program ends with status 1
// rather than aborting. Once the start has succeeded, finish() passes the notes on as if they
// had been said then.
class HeldStartNotices
{
public:
    explicit HeldStartNotices(const char *failure);
    ~HeldStartNotices();
    HeldStartNotices(const HeldStartNotices &) = delete;
    HeldStartNotices &operator=(const HeldStartNotices &) = delete;

    void finish();

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// The application App (a QGuiApplication or one built on it) of a mode that draws. When the
// windowing system cannot start, failure is written and the program ends with status 1.
template <typename App>
std::unique_ptr<App> startWindowingSystem(int &argc, char **argv, const char *failure)
{
    HeldStartNotices notices(failure);
    auto app = std::make_unique<App>(argc, argv);
    notices.finish();
    return app;
}

} // namespace strativa
