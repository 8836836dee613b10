#pragma once
#include "form/deal_event.h"

#include <string>
#include <vector>

// What a record keeps of the form: its lines as a save writes them, and the deal's events
// kept beside it. Equal states mean that saving would change nothing.
struct RecordState {
    std::string Lines;
    std::vector<DealEvent> Events;

    bool operator==(const RecordState&) const = default;
};
