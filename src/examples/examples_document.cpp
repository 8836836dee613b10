#include "examples/examples_document.h"

#include "examples/example_report.h"
#include "examples/payment_examples.h"
#include "examples/rtf_writer.h"

std::string ComposeExamplesDocument(const std::string& workDir)
{
    RtfWriter document;
    document.Title(ExamplesDocumentTitle);
    for (const std::string& paragraph : ExamplesPreface())
        document.Paragraph(paragraph);
    for (const PaymentExample& example : PaymentExamples()) {
        document.PageBreak();
        document.Heading(example.Title);
        for (const std::string& paragraph : example.Intro)
            document.Paragraph(paragraph);
        document.FixedPitchLines(CalculateExampleReport(example, workDir));
    }
    return document.Finish();
}
