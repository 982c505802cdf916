#pragma once
// "Curs Cursist studiebewijzen" (tab "Studiebewijzen"): the certificates a
// participant obtained within one enrolment in a school (the master's
// "IU_ID"), each of a certificate type of the institution. Partial
// certificates and attestations (type codes "DEELCERT" and "ATTEST", in any
// case) are bound to a curriculum of the enrolment and are described by its
// unit; the others by the type's official name. "Getuigschrift" prints on
// the form of the certificate's type.

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TOSPGetuigschriftForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOSPGetuigschriftForm)
public:
    explicit TOSPGetuigschriftForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGetuigschriften() const { return FCDS; }
    TQumoCachedClientDataSet* CDSAttesten() const { return FAttesten; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoLookupEdit* AttestLookup() const { return FAttest; }
    TQumoLookupEdit* CurriculumLookup() const { return FCurriculum; }
    // Whether the type is bound to a curriculum ("DEELCERT", "ATTEST").
    static bool IsCurriculumGebonden(const QString& code);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BerekenVelden(TDataSet& d);
    void TypeGewijzigd();
    QString TypeCode(const TDataSet& d) const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoCachedClientDataSet* FAttesten = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TDataSource* FInstellingMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FAttest = nullptr;
    TQumoLookupEdit* FCurriculum = nullptr;
};
