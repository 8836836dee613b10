#pragma once
// Records of generated deals, saved as the window saves them, for the report tool's batches.
#include <filesystem>
#include <string>
#include <vector>

// The records of the deals of DealGenerator(seed) that the window accepts, until there are
// `count`: each settled as the window shows it after its ticks and saved into the record
// folder of a program folder under `base`, `perFolder` records a folder (the window lists
// its folder on every save). Borrowers are numbered, so every record's name differs.
std::vector<std::string> SaveGeneratedRecords(const std::filesystem::path& base, unsigned seed,
                                              int count, int perFolder);
