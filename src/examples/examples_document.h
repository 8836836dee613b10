#pragma once
// The payment-examples document that the help opens beside the program.
#include <string>

inline constexpr const char* ExamplesDocumentTitle = "Примеры платежей";

// The whole document: the title, the preface, then every example on a page of its own
// with its introduction and its report as the program writes it. The reports are
// calculated in workDir, which must exist. Throws ExampleError for an example the
// program would not print.
std::string ComposeExamplesDocument(const std::string& workDir);
