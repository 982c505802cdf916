#pragma once
// Two one-off conversions the server runs on the whole database: old
// Belgian account numbers to IBAN (job 264) and phone, mobile and fax
// numbers into the Belgian writing (job 390). The user ticks the kinds of
// records, presses "&Omzetten", reads the counts and prints (or, for the
// account numbers, reads) the records that could not be converted. The
// server runs them only for an administrator.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

// What both screens share: the kind boxes, the job id kept over the runs,
// the counts and the error list.
class TConvertServerBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSErrors() const { return FErrors; }
    TQumoClientDataSet* CDSCounts() const { return FCounts; }
    int JobID() const { return FJobID; }
    // The name of a kind number in the error list ("Onbekende soort : 5"
    // for a number no kind has).
    static QString SoortNaam(int soort);

protected:
    TConvertServerBaseForm(QWidget* parent, int jobType, const char* countsProvider);
    // The kind bits of the ticked boxes (bit value 1, 2, 4).
    int Soorten() const;
    void Omzetten();
    // The counts message's line of the current counts row.
    virtual QString TellingRegel(const TDataSet& counts) const = 0;
    virtual QString GeenSoortTekst() const = 0;
    // The report's JobiD is the error list's job id.
    void DoOnGetPrintParams(QStringList& params) override;

    int FJobType;
    int FJobID = -1;
    TQumoClientDataSet* FErrors = nullptr;
    TDataSource* FDSErrors = nullptr;
    TQumoClientDataSet* FCounts = nullptr;
    QCheckBox* FCBPersoneel = nullptr;
    QCheckBox* FCBLeerlingen = nullptr;
    QCheckBox* FCBOfficieel = nullptr;
    QPushButton* FBExecute = nullptr;
};

class TConvertBBANToIBANForm : public TConvertServerBaseForm
{
    QUMO_FORM_CLASS(TConvertBBANToIBANForm)
public:
    explicit TConvertBBANToIBANForm(QWidget* parent = nullptr);

protected:
    QString TellingRegel(const TDataSet& counts) const override;
    QString GeenSoortTekst() const override;
};

class TConvertTelGsmFaxForm : public TConvertServerBaseForm
{
    QUMO_FORM_CLASS(TConvertTelGsmFaxForm)
public:
    explicit TConvertTelGsmFaxForm(QWidget* parent = nullptr);

    static QString NationaleTekst();
    static QString InternationaleTekst();

protected:
    QString TellingRegel(const TDataSet& counts) const override;
    QString GeenSoortTekst() const override;
};
