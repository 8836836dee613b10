#pragma once
// The charts' date axes, labelled as their width allows: a label with too little room is
// cut to "…", so each axis takes only as many labels as keep apart, and picks again
// whenever the chart's plot area changes size.
#include <QDate>
#include <QString>
#include <vector>

class QCategoryAxis;
class QChart;
class QDateTimeAxis;

struct PaymentDateMark {
    int Index;  // the payment's bar
    QString Label;
};

// Marks on the first payment in each step of `months` counted from January ("MM.yyyy", or
// "yyyy" for whole years); the first payment has one only when it opens its step.
std::vector<PaymentDateMark> PaymentDateMarks(const std::vector<QDate>& dates, int months);

// An axis under bars that stand one a payment, for payments on `dates`: the marks of the
// shortest step of 1, 2, 3 or 6 months or 1, 2, 5 or 10 years whose labels fit.
void FitPaymentDates(QChart& chart, QCategoryAxis& axis, std::vector<QDate> dates);

// A time axis with at most `most` ticks, fewer where their labels would crowd.
void FitDateTicks(QChart& chart, QDateTimeAxis& axis, int most);
