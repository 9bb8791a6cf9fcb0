// Build-time tool: turns files into C++ byte arrays compiled into the game.
//
//   embed <out.cpp> <symbol> <file> [<symbol> <file>]...
//
// Each symbol becomes `extern const unsigned char <symbol>[]` with its byte count in
// `extern const std::size_t <symbol>_taille`, so a source can declare and use them without a
// generated header. A terminating zero follows the bytes (not counted), so text files can be
// read as C strings. Any failure prints one line on stderr and exits with 1; bad usage with 2.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool isIdentifier(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::cerr << "usage: embed <out.cpp> <symbol> <file> [<symbol> <file>]...\n";
        return 2;
    }
    std::ostringstream code;
    code << "// Generated at build time from the files named below; not to be edited.\n"
         << "#include <cstddef>\n\n";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string symbol = argv[i];
        const std::string path = argv[i + 1];
        if (!isIdentifier(symbol)) {
            std::cerr << "embed: \"" << symbol << "\" is not a C++ identifier\n";
            return 2;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "embed: cannot read " << path << '\n';
            return 1;
        }
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        code << "// " << path << "\nextern const std::size_t " << symbol << "_taille = " << bytes.size() << ";\n"
             << "extern const unsigned char " << symbol << "[] = {";
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            if (b % 24 == 0) code << "\n    ";
            code << static_cast<unsigned>(bytes[b]) << ',';
        }
        code << "\n    0};\n\n";
    }
    // Written whole at the end, so a failure never leaves half a source behind.
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    {
        std::ofstream file(tmp, std::ios::binary);
        file << code.str();
        if (!file) {
            std::cerr << "embed: cannot write " << tmp << '\n';
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::cerr << "embed: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}
