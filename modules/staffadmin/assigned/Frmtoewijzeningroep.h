#pragma once
// The fill of the assigned pupils (job 180) or groups (job 300) for many
// staff members of one institution at once: choose the institution (and,
// for the pupils, the school year), fetch the staff with a login, tick
// them and let the server fill each one's list with the chosen options.
//
// The pupils are filled as on the date to use: the work date, or the start
// of the chosen school year when the work date lies outside it; a date in
// July counts as the end of its school year, one in August as the start of
// the next. With another date than the work date only clearing is allowed.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QProgressBar;
class TMyLeerlingOptionsFrame;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmtoewijzeningroep {
// The date the fill looks at; an invalid `van` means no school year chosen.
QDate DatumTeGebruiken(const QDate& werkdatum, const QDate& van, const QDate& ext);
}

class TToewijzenInGroepForm : public TQumoDBForm
{
public:
    TToewijzenInGroepForm(QWidget* parent, int jobType, bool leerlingen);

    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSLesverdeling = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TMyLeerlingOptionsFrame* FOptions = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;
    // The ticked staff (DV_ID).
    TIDList FSelected;

    int ISID() const { return FISID; }
    QDate DatumTeGebruiken() const { return FDatum; }
    void InstellingGekozen();
    void SchooljaarGekozen();
    void Ophalen();
    void Toewijzen();
    void Leegmaken();
    void Selecteer(int soort);
    // The job data of every ticked staff member, in the order they are sent
    // (filled by Toewijzen).
    QList<QVariant> FVerzonden;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void UpdateActions();
    void ZetWerkjaar();
    QDate Datum() const;

    const int FJobType;
    const bool FLeerlingen;
    TDataSource* FDSPersoneel = nullptr;
    TQumoDBgrid* FGRPersoneel = nullptr;
    QProgressBar* FProgress = nullptr;
    QAction* FAActie = nullptr;
    QAction* FALeegmaken = nullptr;
    QList<QAction*> FSelectie;
    int FISID = -1;
    int FSCID = -1;
    QDate FDatum;
    bool FOpgehaald = false;
};

class TMijnLeerlingenInGroepForm : public TToewijzenInGroepForm
{
    QUMO_FORM_CLASS(TMijnLeerlingenInGroepForm)
public:
    explicit TMijnLeerlingenInGroepForm(QWidget* parent = nullptr);
};

class TMijnGroepenInGroepForm : public TToewijzenInGroepForm
{
    QUMO_FORM_CLASS(TMijnGroepenInGroepForm)
public:
    explicit TMijnGroepenInGroepForm(QWidget* parent = nullptr);
};
