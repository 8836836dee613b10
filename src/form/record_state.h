#pragma once
#include "form/deal_event.h"
#include "form/deal_fee.h"

#include <string>
#include <vector>

// What a record keeps of the form: its lines as a save writes them, and the deal's events and
// charges kept beside it. Equal states mean that saving would change nothing.
struct RecordState {
    std::string Lines;
    std::vector<DealEvent> Events;
    DealCharges Charges;

    bool operator==(const RecordState&) const = default;
};
