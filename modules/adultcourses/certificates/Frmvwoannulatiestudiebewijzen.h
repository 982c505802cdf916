#pragma once
// The cancellation of adult-education study certificates in bulk: the
// department-id records of the certificates of a class (or of one of its
// organised module variants) or of an organised training variant in the
// school year are listed; for each ticked one job 393 sends the
// cancellation to Davinci and removes the certificate. The server leaves a
// certificate whose report to Davinci still waits; the screen says so at
// the end. Also the read-only tab of the certificates a participant
// obtained in other schools.

#include "widgets/Qumodbform.h"

#include <QString>
#include <QVariantList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Vwoannulatiestudiebewijzen {

inline constexpr int JobAnnulatieCalls = 393;
inline constexpr int CallAnnulatieGetuigschrift = 1034;

// The nine values of job 393 before the first row: institution, 1034, the
// database name, -1 three times, "-" three times.
QVariantList StartWaarden(int instelling, const QString& database);
// Items 3 to 6 filled from a row: the department-id record, the
// certificate, the record's kind and "+" for the first executed row.
void VulRij(QVariantList& waarden, qint64 idID, qint64 dataID, int idType, bool eerste);
// States 3 to 5: the certificate is known to Davinci.
bool InDavinci(int statusObject);
QString Voortgang(int positie, int maximum);

} // namespace Vwoannulatiestudiebewijzen

class TVWOAnnulatieStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAnnulatieStudiebewijzenForm)
public:
    explicit TVWOAnnulatieStudiebewijzenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAnnulatie() const { return FRijen; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    int JobID() const { return FJobID; }
    QLabel* LBQumo() const { return FLBQumo; }
    QLabel* LBDavinci() const { return FLBDavinci; }

    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGewijzigd();
    void KlasGewijzigd();
    void OpleidingGewijzigd();
    void KiesProvider(bool perOpleiding);
    void Selectie(bool aan);
    void EindeRun();
    int SchoolID() const;

    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FModVar = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    TQumoLookupEdit* FAttest = nullptr;
    QCheckBox* FVoorlopig = nullptr;
    QGroupBox* FSelectie = nullptr;
    QLabel* FLBQumo = nullptr;
    QLabel* FLBDavinci = nullptr;
    QLabel* FLBQumoTitel = nullptr;
    QLabel* FLBDavinciTitel = nullptr;
    QProgressBar* FVoortgang = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FBMain = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    bool FPerOpleiding = false;
    bool FBezig = false;
    int FJobID = -1;
};

class TVWOGetuigschriftAndereScholenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOGetuigschriftAndereScholenForm)
public:
    explicit TVWOGetuigschriftAndereScholenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAndereScholen() const { return FRijen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FRijen = nullptr;
    TField* FSCID = nullptr;
};
