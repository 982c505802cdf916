#pragma once
// What was delivered, invoiced and credited of an article: totals per year
// (links "Maanden" and "Jaaroverzicht"), per month of a year (link
// "Maandoverzicht") and the document lines of a year or a month. Each
// family has a base and three screens that differ only in the document
// type they read: "3" deliveries, "5" invoices, "6" credit notes, always of
// the sales books ("C"). The article, year and month are taken by name
// from the master row.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;

// The variant a sales screen reads: its document type and the word its
// caption uses ("leveringen").
struct TVerkoopSoort
{
    const char* PCode;
    const char* Woord;
    const char* Suffix; // "v3"
};

class TArtikelVerkoopForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSVerkoop = nullptr;
    TQumoDBgrid* GRVerkoop = nullptr;

protected:
    TArtikelVerkoopForm(QWidget* parent, const TVerkoopSoort& soort, const char* provider, const char* rol,
                        const char* masterKey, bool lines);
};

class ToSumYearForm : public TArtikelVerkoopForm
{
protected:
    ToSumYearForm(QWidget* parent, const TVerkoopSoort& soort);
};

class ToSumMonthForm : public TArtikelVerkoopForm
{
protected:
    ToSumMonthForm(QWidget* parent, const TVerkoopSoort& soort);
};

class ToLineYearForm : public TArtikelVerkoopForm
{
protected:
    ToLineYearForm(QWidget* parent, const TVerkoopSoort& soort);
};

class ToLineMonthForm : public TArtikelVerkoopForm
{
protected:
    ToLineMonthForm(QWidget* parent, const TVerkoopSoort& soort);
};

class ToSumYearSCv3Form : public ToSumYearForm
{
    QUMO_FORM_CLASS(ToSumYearSCv3Form)
public:
    explicit ToSumYearSCv3Form(QWidget* parent = nullptr);
};

class ToSumYearSCv5Form : public ToSumYearForm
{
    QUMO_FORM_CLASS(ToSumYearSCv5Form)
public:
    explicit ToSumYearSCv5Form(QWidget* parent = nullptr);
};

class ToSumYearSCv6Form : public ToSumYearForm
{
    QUMO_FORM_CLASS(ToSumYearSCv6Form)
public:
    explicit ToSumYearSCv6Form(QWidget* parent = nullptr);
};

class ToSumMonthSCv3Form : public ToSumMonthForm
{
    QUMO_FORM_CLASS(ToSumMonthSCv3Form)
public:
    explicit ToSumMonthSCv3Form(QWidget* parent = nullptr);
};

class ToSumMonthSCv5Form : public ToSumMonthForm
{
    QUMO_FORM_CLASS(ToSumMonthSCv5Form)
public:
    explicit ToSumMonthSCv5Form(QWidget* parent = nullptr);
};

class ToSumMonthSCv6Form : public ToSumMonthForm
{
    QUMO_FORM_CLASS(ToSumMonthSCv6Form)
public:
    explicit ToSumMonthSCv6Form(QWidget* parent = nullptr);
};

class ToLineYearSCv3Form : public ToLineYearForm
{
    QUMO_FORM_CLASS(ToLineYearSCv3Form)
public:
    explicit ToLineYearSCv3Form(QWidget* parent = nullptr);
};

class ToLineYearSCv5Form : public ToLineYearForm
{
    QUMO_FORM_CLASS(ToLineYearSCv5Form)
public:
    explicit ToLineYearSCv5Form(QWidget* parent = nullptr);
};

class ToLineYearSCv6Form : public ToLineYearForm
{
    QUMO_FORM_CLASS(ToLineYearSCv6Form)
public:
    explicit ToLineYearSCv6Form(QWidget* parent = nullptr);
};

class ToLineMonthSCv3Form : public ToLineMonthForm
{
    QUMO_FORM_CLASS(ToLineMonthSCv3Form)
public:
    explicit ToLineMonthSCv3Form(QWidget* parent = nullptr);
};

class ToLineMonthSCv5Form : public ToLineMonthForm
{
    QUMO_FORM_CLASS(ToLineMonthSCv5Form)
public:
    explicit ToLineMonthSCv5Form(QWidget* parent = nullptr);
};

class ToLineMonthSCv6Form : public ToLineMonthForm
{
    QUMO_FORM_CLASS(ToLineMonthSCv6Form)
public:
    explicit ToLineMonthSCv6Form(QWidget* parent = nullptr);
};
