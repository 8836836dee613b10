#include "cost/deal_json.h"

#include <gtest/gtest.h>

namespace {

TEST(DealJson, WholeDocumentOfOneRow)
{
    DealSummary s;
    s.Amount = 1000;
    s.TermDays = 31;
    s.IssueDate = EncodeDate(2007, 1, 15);
    s.ReturnDate = EncodeDate(2007, 2, 15);
    s.TotalPrincipal = 1000;
    s.TotalInterest = 13.59;
    s.TotalPaid = 1013.59;
    s.Overpayment = 13.59;
    s.OverpaymentPercent = 1.359L;
    s.FullCostAmount = 13.59;
    s.LargestPayment = s.SmallestPayment = 1013.59;
    s.Rows = {{1, EncodeDate(2007, 2, 15), 31, 1000, 1000, 13.59, 1013.59}};
    // No rate (FullCostPercent empty), a quote, a backslash and a tab in the name.
    EXPECT_EQ(DealJson("ООО \"Ромашка\"\\\t", std::nullopt, s),
              "{\n"
              "  \"version\": 1,\n"
              "  \"borrower\": \"ООО \\\"Ромашка\\\"\\\\\\u0009\",\n"
              "  \"summary\": {\n"
              "    \"amount\": \"1000.00\",\n"
              "    \"issue_date\": \"2007-01-15\",\n"
              "    \"return_date\": \"2007-02-15\",\n"
              "    \"term_days\": 31,\n"
              "    \"mode\": null,\n"
              "    \"total_principal\": \"1000.00\",\n"
              "    \"total_interest\": \"13.59\",\n"
              "    \"commission\": \"0.00\",\n"
              "    \"total_paid\": \"1013.59\",\n"
              "    \"overpayment\": \"13.59\",\n"
              "    \"overpayment_percent\": \"1.36\",\n"
              "    \"full_cost_percent\": null,\n"
              "    \"full_cost_amount\": \"13.59\",\n"
              "    \"largest_payment\": \"1013.59\",\n"
              "    \"smallest_payment\": \"1013.59\"\n"
              "  },\n"
              "  \"rows\": [\n"
              "    {\"number\": 1, \"date\": \"2007-02-15\", \"days\": 31, \"balance\": "
              "\"1000.00\", \"principal\": \"1000.00\", \"interest\": \"13.59\", \"total\": "
              "\"1013.59\"}\n"
              "  ]\n"
              "}\n");
}

// Only a deal whose dates a calendar moved names it, after the summary's other members.
TEST(DealJson, CalendarYearsOnlyWhenApplied)
{
    DealSummary s;
    const std::string without = DealJson("Б", std::nullopt, s);
    EXPECT_EQ(without.find("calendar"), std::string::npos);
    s.Calendar = CalendarUse{{2013, 2014, 2015}, {2030}};
    const std::string with = DealJson("Б", std::nullopt, s);
    EXPECT_NE(with.find("    \"smallest_payment\": \"0.00\",\n"
                        "    \"calendar\": {\"years\": [2013, 2014, 2015], \"not_covered\": [2030]}\n"
                        "  },\n"),
              std::string::npos)
        << with;
}

TEST(DealJson, FullCostWithThreeDecimalsAndNoRows)
{
    DealSummary s;
    s.FullCostPercent = 12.5L;
    const std::string json = DealJson("А", "Аннуитет", s);
    EXPECT_NE(json.find("\"full_cost_percent\": \"12.500\","), std::string::npos) << json;
    EXPECT_NE(json.find("\"mode\": \"Аннуитет\","), std::string::npos) << json;
    EXPECT_NE(json.find("\"overpayment_percent\": null,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"rows\": []\n}"), std::string::npos) << json;
}

}  // namespace
