#pragma once
// The HBO5 enrolments of one enrolment in an institution
//
// THBOInschrijvingForm ("BVPK Inschrijvingen") opens from a pupil overview
// on the row's enrolment (IU_ID), or on a pupil alone (LL_ID: the
// enrolment wizard's new pupil) with the pupil's enrolments. It lists the enrolment's HBO5 enrolments
// (none are added or removed here) above three tabs: "Fiche" with the
// standard trajectory and the processed ISP to tick (clearing the standard
// trajectory clears the ISP too) and the dates and study points to read,
// "Vrijstellingen" with the exemptions and "Loopbanen" with the course-unit
// lines of the current enrolment, both read only.

#include "widgets/Qumodbform.h"

class QTabWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class THBOVrijstellingenFrame;

class THBOInschrijvingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(THBOInschrijvingForm)
public:
    explicit THBOInschrijvingForm(QWidget* parent = nullptr);
    ~THBOInschrijvingForm() override;

    static constexpr int TabFiche = 0;
    static constexpr int TabVrijstellingen = 1;
    static constexpr int TabLoopbanen = 2;

    TQumoClientDataSet* CDSInschrijvingen() const { return FInschrijvingen; }
    TQumoClientDataSet* CDSVrijstellingen() const { return FVrijstellingen; }
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    QTabWidget* Pages() const { return FPages; }
    QStringList PrintParams();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QWidget* BuildFiche();
    QWidget* BuildLoopbanen();
    void PaginaGewijzigd(int index);
    void VernieuwLoopbanen();
    void VernieuwVrijstellingen();
    void FlagsGewijzigd(TField& field);
    QVariant MasterWaarde(const char* field) const;
    // The enrolment in the institution: the master's, else the current HBO5
    // enrolment's.
    QVariant InUitID() const;

    TQumoClientDataSet* FInschrijvingen = nullptr;
    TDataSource* FDSInschrijvingen = nullptr;
    TQumoClientDataSet* FVrijstellingen = nullptr;
    TDataSource* FDSVrijstellingen = nullptr;
    TQumoCachedClientDataSet* FOnderdelen = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TQumoClientDataSet* FAlleIngericht = nullptr;
    TDataSource* FLeerlingBron = nullptr;
    TDataSource* FInstellingBron = nullptr;

    QTabWidget* FPages = nullptr;
    THBOVrijstellingenFrame* FVrijstellingenFrame = nullptr;
    int FVorigeFlags = 0;
    bool FFlagsZetten = false;
};
