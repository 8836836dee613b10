#pragma once
// The worked deals of the payment-examples document: one credit deal, calculated with
// different options so that the schedules can be compared.
#include "form/t_form1.h"

#include <string>
#include <vector>

struct PaymentExample {
    std::string Title;
    std::vector<std::string> Intro;  // paragraphs saying what the options are
    // What the user does in a freshly started window to enter the deal.
    void (*Enter)(TForm1& form);
};

const std::vector<PaymentExample>& PaymentExamples();

// The paragraphs that open the document: what the examples are and the deal they share.
std::vector<std::string> ExamplesPreface();

// The day the reports are dated: the issue day of the deal, so the document never changes
// with the day it is built.
TDateTime ExamplesReportDate();
