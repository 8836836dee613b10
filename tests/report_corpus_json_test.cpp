// The JSON of every deal of the report corpus, without events and with events, compared with the
// digests of the JSON the tool wrote before: how the document is put together must not move a
// single byte. With ZORVENKA_WRITE_JSON_CORPUS set to a file, the test writes the digests there
// instead.
#include "report_corpus.h"

#include "cost/deal_json.h"
#include "cost/mode_comparison.h"

#include <cstdlib>

namespace {

TEST_F(ReportCorpusTest, JsonKeepsEveryByte)
{
    const std::vector<CorpusEntry> corpus = Corpus();
    std::vector<std::string> digests;
    for (const CorpusEntry& entry : corpus) {
        SCOPED_TRACE(entry.text);
        Deal deal = entry.deal;
        if (!CalculateDeal(deal)) {
            digests.push_back("refused");
            continue;
        }
        const auto mode = CurrentCalculationMode(*form);
        const std::optional<std::string> modeName =
            mode ? std::optional<std::string>(CalculationModeName(*mode)) : std::nullopt;
        const CalculatedSchedule& schedule = form->Calc.LastSchedule.value();
        const DealSummary summary = SummarizeDeal(*form, schedule);
        std::string digest = Hex(Fnv1a(DealJson(form->Edit1.Text(), modeName, summary)));
        const EventsResult events = WorkOutEvents(
            *form, ReadDealTerms(*form, ManualAmountsReading::Skip), schedule, EventsFor(summary));
        digest += ' ';
        digest +=
            events.Outcome
                ? Hex(Fnv1a(DealJson(form->Edit1.Text(), modeName, summary, &*events.Outcome)))
                : "refused";
        digests.push_back(digest);
    }

    if (const char* target = std::getenv("ZORVENKA_WRITE_JSON_CORPUS")) {
        std::ofstream out(target);
        for (const std::string& digest : digests)
            out << digest << '\n';
        GTEST_SKIP() << "digests written to " << target;
    }
    const std::vector<std::string> expected = KeptDigests("json_corpus.txt");
    ASSERT_EQ(expected.size(), corpus.size());
    for (size_t i = 0; i < corpus.size(); ++i)
        EXPECT_EQ(digests[i], expected[i]) << corpus[i].text;
}

}  // namespace
