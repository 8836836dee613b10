#include "examples/examples_text.h"

#include "examples/example_report.h"
#include "examples/examples_document.h"
#include "platform/utf8.h"
#include "report/page_layout.h"
#include "report/report_lines.h"
#include "schedule/report_fields.h"

namespace {

void AddProse(ExamplesText& text, const std::string& paragraph)
{
    for (std::string& line : WrapWords(paragraph, static_cast<int>(ReportRule().size())))
        text.Lines.push_back(std::move(line));
    text.Lines.emplace_back();
}

}  // namespace

ExamplesText ComposeExamplesText(const std::string& workDir)
{
    ExamplesText text;
    text.Lines = {ExamplesDocumentTitle, ""};
    for (const std::string& paragraph : ExamplesPreface())
        AddProse(text, paragraph);
    for (const PaymentExample& example : PaymentExamples()) {
        text.PageStarts.push_back(text.Lines.size());
        text.Lines.push_back(example.Title);
        text.Lines.push_back(std::string(Utf8Length(example.Title), '='));
        for (const std::string& paragraph : example.Intro)
            AddProse(text, paragraph);
        for (std::string& line : ReportLines(CalculateExampleReport(example, workDir)))
            text.Lines.push_back(std::move(line));
    }
    return text;
}
