#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

// The one way diagnostics leave the game and the engine. Every line has a level, the name of
// whatever reports it and its message; the default handler writes
// "moonpebble: <source>: <message>" to stderr (warnings and errors only, unless verbose).
// Tests install a capturing handler instead. Single-threaded, like the rest of the game.
namespace engine::log {

enum class Level { Error, Warning, Info, Debug };

struct Entry {
    Level level;
    std::string_view source;
    std::string_view message;
};

using Handler = std::function<void(const Entry&)>;

// Replaces the handler; an empty one puts the default back. Gives the one it replaced. The new
// handler has heard no report yet: firstReport starts over.
Handler setHandler(Handler handler);
// The default handler also prints info and debug lines when on.
void setVerbose(bool on);

void write(Level level, std::string_view source, std::string_view message);
inline void error(std::string_view source, std::string_view message) { write(Level::Error, source, message); }
inline void warning(std::string_view source, std::string_view message) { write(Level::Warning, source, message); }
inline void info(std::string_view source, std::string_view message) { write(Level::Info, source, message); }
inline void debug(std::string_view source, std::string_view message) { write(Level::Debug, source, message); }

// True the first time the key (a missing file's path, a missing picture's name) is met since the
// start, the last setHandler or the last forgetReports; false after. A fault met at every use of
// what is missing is told once:  if (log::firstReport(path)) log::warningLine("Sound") << ...;
// Sources that meet the same missing thing share its key, and so its one line.
bool firstReport(std::string_view key);
void forgetReports();

const char* levelName(Level level);
// The line as the default handler prints it, without the newline: "moonpebble: <source>: <message>".
std::string format(const Entry& entry);

// Builds one line with <<, written when the statement ends:
//   engine::log::Line(Level::Error, "Images") << "missing " << name;
class Line {
public:
    Line(Level level, std::string_view source) : level_(level), source_(source) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { write(level_, source_, text_.str()); }

    template <typename T>
    Line& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

private:
    Level level_;
    std::string source_;
    std::ostringstream text_;
};

inline Line errorLine(std::string_view source) { return Line(Level::Error, source); }
inline Line warningLine(std::string_view source) { return Line(Level::Warning, source); }
inline Line infoLine(std::string_view source) { return Line(Level::Info, source); }
inline Line debugLine(std::string_view source) { return Line(Level::Debug, source); }

}  // namespace engine::log
