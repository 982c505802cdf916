#pragma once
// The remunerations a school pays a staff member beside the department's
// salary, one type at a time: per school for the service contract of the
// list it was opened from (with the transport allowance of pupils, the
// bicycle rate, the maximum amounts and the decimal-comma rule), and over
// all contracts of the staff member, the contract chosen per record.
//
// Expense allowances ("KEAW") show their layout of 2022 (three amounts)
// unless the hidden "Toon oude KEAW velden" asks for the older one with the
// mention; all expense allowances of a contract in one payment year carry
// the same mention (TVermeldingWijzigenDialog settles a difference).
// Limits of the code table "TVEB": "MI"/"MA" plus a type code bound the
// period for users who are not administrators; "BOIM" locks the paid date
// for them. A paid record is changed or deleted by an administrator only
// (the server refuses anyone else too).

#include "db/Db.h"
#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariant>

class QCheckBox;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoFieldLabel;

namespace Bezoldiging {

// The date of a limit text of "TVEB": the digits of the text, exactly
// eight, as year, month and day of a valid date after 1900; else invalid
// (no limit).
QDate LimietDatum(const QString& text);
// The unit price of the means of transport in PB_FLAGS (bits 0 car,
// 1 bicycle, 2 public transport; a later one wins) for a period starting on
// `van` (invalid: the earliest); false when no means is set.
bool VervoerEenheidsprijs(int flags, const QDate& van, Currency& prijs);
// The unit price of the bicycle type "FV": its P_EXTRA in cents; a text that
// is no number counts as 100.
Currency FietsEenheidsprijs(const QString& extra);

} // namespace Bezoldiging

class TPersoneelBezoldigingBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSBezoldiging() const { return FList; }
    TQumoClientDataSet* CDSTypes() const { return FTypes; }
    bool IsBeheerder() const { return FBeheerder; }

protected:
    TPersoneelBezoldigingBaseForm(QWidget* parent, bool perSchool);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

    // The code of the chosen type; empty when none.
    QString TypeCode() const;
    bool NieuweKEAWLayout() const;
    // Fetches the list again for the type and date chosen.
    void Ophalen();
    void LayoutVolgensType();
    // The default month of a new record: its first day.
    QDate StandaardMaand() const;
    void TypeLimieten(TDataSet& dataSet);
    void PeriodeVolgorde(TDataSet& dataSet);
    // Settles a mention that differs from the one the contract uses in the
    // payment year; abandons the post when the user closes the dialog.
    void VermeldingControle(TDataSet& dataSet);
    void BedragBerekenen();
    bool MagWijzigen() const;

    // The master's value of the field in that source; null when none.
    QVariant MasterValue(const TDataSourceWatch& source, const char* field) const;
    // After the list was fetched.
    virtual void NaOphalen() {}
    // After the layout followed the type.
    virtual void NaLayout() {}
    virtual void AfterInsertRecord(TDataSet& dataSet) = 0;
    virtual void BeforePostRecord(TDataSet& dataSet) = 0;

    const bool FPerSchool;
    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FLimieten = nullptr;
    TQumoClientDataSet* FVermeldingen = nullptr;
    TQumoClientDataSet* FCheckVermelding = nullptr;
    TDataSourceWatch FMasterPSSource;
    TDataSourceWatch FMasterDVSource;
    bool FBeheerder = false;
    bool FInBedrag = false;

    TQumoCustomLookupEdit* FLEParamType = nullptr;
    QLabel* FLTypeOmschrijving = nullptr;
    TQumoDBDateEdit* FDEVanaf = nullptr;
    QCheckBox* FCBVorigeMaand = nullptr;
    QCheckBox* FCBOudeKEAWVelden = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QWidget* FPDetails = nullptr;
    QWidget* FPKEAW = nullptr;
    QWidget* FPKEAWVanaf2022 = nullptr;
    TQumoDBDateEdit* FEDBetaaldOp = nullptr;
    TQumoDBEdit* FEDEenheden = nullptr;
    QCheckBox* FCBService = nullptr;
    TQumoFieldLabel* FLEenheden = nullptr;
    TQumoFieldLabel* FLDagen = nullptr;
    TQumoFieldLabel* FLEenheidsprijs = nullptr;
};

class TPersoneelBezoldigingPerSchoolForm : public TPersoneelBezoldigingBaseForm
{
    QUMO_FORM_CLASS(TPersoneelBezoldigingPerSchoolForm)
public:
    explicit TPersoneelBezoldigingPerSchoolForm(QWidget* parent = nullptr);
    ~TPersoneelBezoldigingPerSchoolForm() override;

    // Also the screen's property "AllowOnkostenVergoeding", which screens
    // of other modules set by name.
    bool AllowOnkostenVergoeding() const;
    void SetAllowOnkostenVergoeding(bool value);

protected:
    bool event(QEvent* event) override;
    void NaOphalen() override;
    void NaLayout() override;
    void AfterInsertRecord(TDataSet& dataSet) override;
    void BeforePostRecord(TDataSet& dataSet) override;

private:
    void FlagsChanged();
    void EenheidsprijsVolgensVervoer();
    void MaximumBedrag(TDataSet& dataSet);

    TQumoClientDataSet* FLeerlingen = nullptr;
    QWidget* FPROAH = nullptr;
    int FLaatsteFlags = 0;
    bool FInFlags = false;
};

class TPersoneelBezoldigingAlleScholenForm : public TPersoneelBezoldigingBaseForm
{
    QUMO_FORM_CLASS(TPersoneelBezoldigingAlleScholenForm)
public:
    explicit TPersoneelBezoldigingAlleScholenForm(QWidget* parent = nullptr);
    ~TPersoneelBezoldigingAlleScholenForm() override;

    TQumoClientDataSet* CDSDienstverbanden() const { return FDienstverbanden; }

protected:
    void AfterInsertRecord(TDataSet& dataSet) override;
    void BeforePostRecord(TDataSet& dataSet) override;

private:
    TQumoClientDataSet* FDienstverbanden = nullptr;
};
