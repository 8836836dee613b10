#pragma once
// The payment examples as plain lines, for the program's own examples window.
#include <string>
#include <vector>

struct ExamplesText {
    std::vector<std::string> Lines;
    std::vector<size_t> PageStarts;  // each example begins a printed page
};

// The document's content without its formatting: the title, the preface, then each example
// with its heading, its introduction and its report as the program writes it. Prose is
// wrapped to the report's width. The reports are calculated in workDir, which must exist.
// Throws ExampleError for an example the program would not print.
ExamplesText ComposeExamplesText(const std::string& workDir);
