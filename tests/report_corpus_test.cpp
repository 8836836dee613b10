// Reports of many generated deals of every mode, compared with the digests of the reports
// the program wrote before: reworking how numbers, dates and lines are put together must
// not move a single byte. With ZORVENKA_WRITE_REPORT_CORPUS set to a file, the test writes
// the digests there instead (run it before such a rework, then keep the file).
#include "report_corpus.h"

#include <cstdlib>

namespace {

TEST_F(ReportCorpusTest, ReportsKeepEveryByte)
{
    const std::vector<CorpusEntry> corpus = Corpus();
    std::vector<std::string> digests;
    for (const CorpusEntry& entry : corpus) {
        SCOPED_TRACE(entry.text);
        const std::string output = Output(entry.deal);
        EXPECT_EQ(output.find("-0.00"), std::string::npos);
        digests.push_back(output.empty() ? "refused" : Hex(Fnv1a(output)));
    }

    if (const char* target = std::getenv("ZORVENKA_WRITE_REPORT_CORPUS")) {
        std::ofstream out(target);
        for (const std::string& digest : digests)
            out << digest << '\n';
        GTEST_SKIP() << "digests written to " << target;
    }

    const std::vector<std::string> expected = KeptDigests("report_corpus.txt");
    ASSERT_EQ(expected.size(), corpus.size());
    size_t refused = 0;
    for (size_t i = 0; i < corpus.size(); ++i) {
        EXPECT_EQ(digests[i], expected[i]) << corpus[i].text;
        refused += digests[i] == "refused";
    }
    // The generator makes consistent deals: nearly all of them give a report.
    EXPECT_LT(refused, corpus.size() / 20);
}

}  // namespace
