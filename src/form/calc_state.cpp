#include "form/calc_state.h"

void CalcState::ClearTables()
{
    SchedDays = {};
    SchedDate = {};
    SchedPrincipal = {};
    SchedInterest = {};
    SchedBalance = {};
    SchedTotal = {};
}
