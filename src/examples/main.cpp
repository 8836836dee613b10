// Writes the payment-examples document: zorvenka-examples <document> <work folder>.
// The build runs it so that the document beside the program is always the program's own.
#include "examples/examples_document.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <document> <work folder>\n", argv[0]);
        return 2;
    }
    try {
        namespace fs = std::filesystem;
        const fs::path document = argv[1];
        const fs::path workDir = argv[2];
        fs::create_directories(workDir);
        const std::string text = ComposeExamplesDocument(workDir.string());

        // Written aside and renamed, so a failed run never leaves half a document.
        const fs::path partial = document.string() + ".partial";
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw std::runtime_error("cannot write " + partial.string());
        }
        fs::rename(partial, document);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvenka-examples: %s\n", error.what());
        return 1;
    }
    return 0;
}
