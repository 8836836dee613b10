#pragma once
// What a record stores, each value named and as the window shows it: to say what the
// settling ticks changed of a record's input.
#include "form/t_form1.h"

#include <ostream>
#include <string>
#include <vector>

struct StoredValue {
    const char* Name;
    std::string Text;
};

std::vector<StoredValue> StoredValuesOf(const TForm1& form);

// One line for each value that `after` holds otherwise than `before`, naming the record.
void WriteChangedValues(std::ostream& out, const std::string& record,
                        const std::vector<StoredValue>& before,
                        const std::vector<StoredValue>& after);
