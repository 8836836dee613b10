#pragma once
// The longest deal the window takes: 9150 days from 1 January 2000 with the weekend check
// and payments on the 10th, 300 payments.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "support/generated_deals.h"

#include <memory>

inline std::unique_ptr<TForm1> LongestDeal(ScriptedHost& host, bool annuity)
{
    auto form = CreateMainForm(host);
    Deal deal;
    deal.Amount = "1000000";
    deal.Rate = "18";
    deal.Term = "9150";
    deal.PayDay = "10";
    deal.Issue = EncodeDate(2000, 1, 1);
    deal.Return = deal.Issue + 9150;
    deal.FirstPayment = EncodeDate(2000, 2, 10);
    deal.Mode = PayMode::PaymentDay;
    deal.Annuity = annuity;
    deal.InterestAtMonthEnd = !annuity;
    deal.WeekendCheck = true;
    TypeDeal(*form, deal);
    return form;
}
