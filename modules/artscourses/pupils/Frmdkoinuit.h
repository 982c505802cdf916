#pragma once
// An arts-school pupil's enrolments ("DKO leerling Inschrijvingen"): every
// stay in a school with its dates, register number, contact channel, the
// amounts due and paid, info and remark, and the academy where the pupil
// paid the official fee instead ("Betaald in andere academie"). It follows
// the pupil of the list it was opened from.
//
// A new enrolment is made at one of the own arts schools (the institution
// picker) or at any arts school (the school search); an existing one keeps
// its own school, and only an enrolment at a school that is no institution
// of the database may take another one of those. A chosen school fills an
// empty register number with the pupil's previous one there; the register
// number stays locked once the department's register knows the pupil in
// that school (status object 3).
//
// The arts-school fields of a row ("DSPDKOInuitDeel") are written with the
// enrolment, in one transaction of the server (job 10309): a refusal of
// either part stores neither. Setting or clearing "Betaald in andere
// academie" then opens TDKOAndereAcademieDialog, which removes or adds the official fee through
// job 469. Deleting an enrolment takes its options, courses, amounts and
// payments with it (the server does it in the same transaction).
//
// Rights: editing and deleting follow the session's pupil-edit rule on the
// row's institution; the server checks its own rights on every write.

#include "widgets/Qumodbform.h"

#include <QVariant>

class QLabel;
class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOInuitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOInuitForm)
public:
    explicit TDKOInuitForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDKOInuits() const { return FInuits; }
    TQumoClientDataSet* CDSScholen() const { return FScholen; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoLookupEdit* LUSchool() const { return FLUSchool; }
    TQumoLookupEdit* LUAndereAcademie() const { return FLUAndereAcademie; }
    TQumoDBEdit* EDStamboeknummer() const { return FEDStamboek; }
    QLabel* LSchool() const { return FLSchool; }

    // The checks before a post (client errors).
    static void ControleerDatums(const QDate& inschrijving, const QDate& uitschrijving);
    // The ids of the lines of a dataset read with the parameter, joined by
    // ", "; "-1" when there are none.
    QString IDLijst(const char* provider, const char* param, const QVariant& value, const char* idField);

protected:
    void InitDataModule() override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    void DescribeFields(TDataSet& dataSet);
    void NieuweRij(TDataSet& dataSet);
    void VoorPost(TDataSet& dataSet);
    void NaPost();
    void RijGewijzigd();
    void SchoolGewijzigd(TField& field);
    void StamboekVergrendelen(const QVariant& school);
    void ToonAndereAcademie(bool verwijderen);
    bool MagBewerken() const;
    QVariant ISIDVoorAfdruk() const;

    TQumoClientDataSet* FInuits = nullptr;
    TDataSource* FDSInuits = nullptr;
    TQumoCachedClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FAcademies = nullptr;
    TQumoClientDataSet* FVorigStamboek = nullptr;
    TQumoClientDataSet* FStatus = nullptr;
    // The prints' rows of the current enrolment.
    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FFiche = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoLookupEdit* FLUSchool = nullptr;
    TQumoLookupEdit* FLUAndereAcademie = nullptr;
    TQumoDBEdit* FEDStamboek = nullptr;
    QLabel* FLSchool = nullptr;
    QWidget* FDetail = nullptr;
    // Whether the row had an other academy when the cursor came on it (or
    // when it was last posted).
    bool FAndereAcademie = false;
    bool FBezig = false;
};
