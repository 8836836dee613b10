#pragma once
// A deal's events kept beside its record: NAME.kvt has its events in NAME.events, so the
// record's own file stays as every copy of the program reads it. The file is small text,
// versioned and sealed by a sum of its lines:
//   Zorvenka events 1
//   repay;DD.MM.YYYY;AMOUNT;term|payment     a partial repayment and its choice
//   payoff;DD.MM.YYYY                         the whole debt repaid
//   rate;DD.MM.YYYY;RATE                      a new yearly rate
//   sum;HEX                                   FNV-1a (64 bits) of every byte before it
// Numbers with a decimal point, lines ended by CR LF. A deal with fees or a market value
// has version 2, which adds after its events (a deal without them keeps version 1's bytes):
//   fee;once|yearly|monthly|balance;DD.MM.YYYY;NUMBER;lender|third;in|out;REASON
//                       roubles (a per cent of the debt for "balance"), whether the full
//                       cost counts it, and its reason in UTF-8 to the line's end
//   market;PERCENT      the average market value of the full cost for the deal's category
#include "events/event_rules.h"
#include "form/deal_fee.h"

#include <string>
#include <string_view>
#include <vector>

// The events file of a record file: its ".kvt" replaced by ".events".
std::string EventsPathOf(const std::string& recordPath);

std::string EventsFileBytes(const std::vector<DealEvent>& events, const DealCharges& charges = {});
// `lines` (the header and the events, each with its line end) with their sum line after.
std::string SealedEventsFile(std::string lines);

struct EventsReading {
    std::vector<DealEvent> Events;
    DealCharges Charges;
    std::string Damage;  // what is wrong with the file; empty when it was read whole
};
EventsReading ParseEventsFile(std::string_view bytes);

// No file reads as no events. A damaged file reads as none, with its damage.
EventsReading ReadEventsFile(const std::string& path);

// Writes the events whole or not at all (the file new at its path is the user's alone);
// no events and no charges remove the file. False with the system's error number on a
// failure.
bool WriteEventsFile(const std::string& path, const std::vector<DealEvent>& events,
                     const DealCharges& charges, int* error);

// The message for a damaged events file; the record itself is opened as usual.
std::string DamagedEventsMessage(const std::string& path, const std::string& damage);
