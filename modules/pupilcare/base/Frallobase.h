#pragma once
// The bases of every follow-up view of one pupil. A view is a frame derived
// from TLLOBaseFrame (its datasets and controls) hosted by a screen derived
// from TLLOBaseForm, which shows the pupil card (TLLOleerlingFicheFrame)
// above it. The screens open as detail screens of a pupil list: the list's
// data source is their master, and they take the pupil, the school and,
// where needed, the institution from its chain (FindField raises "Geen
// LEERLING-ID gevonden", "Geen SCHOOL-ID gevonden", "Geen INSTELLING-ID
// gevonden" when the chain lacks them).
//
// ShowDataFor hands a view its pupil, school and work date in that order,
// through the three virtual setters, so a derived frame passes each on to
// its datasets.

#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class TDataSet;
class TField;
class TLLOleerlingFicheFrame;
class TQumoAdminDataModule;
class TQumoClientDataSet;

class TLLOBaseFrame : public QWidget
{
public:
    // The frame's datasets are the screen's (its prints read them).
    TLLOBaseFrame(TQumoDBForm* form, QWidget* parent);

    virtual void SetLeerlingID(int leerlingID) { FLeerlingID = leerlingID; }
    virtual void SetSchoolID(int schoolID) { FSchoolID = schoolID; }
    virtual void SetWerkDatum(const QDateTime& datum) { FWerkDatum = datum; }
    // The validity of the code row the dataset stands on, on the date.
    virtual void CheckGeldigheidsPeriodeParameter(TDataSet& codes, const QDate& datum);
    virtual void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum);

    int LeerlingID() const { return FLeerlingID; }
    int SchoolID() const { return FSchoolID; }
    const QDateTime& WerkDatum() const { return FWerkDatum; }
    TQumoDBForm* Form() const { return FForm; }
    TQumoAdminDataModule* Datamodule() const { return FDataModule; }
    virtual void SetDatamodule(TQumoAdminDataModule* dataModule) { FDataModule = dataModule; }

private:
    TQumoDBForm* FForm;
    TQumoAdminDataModule* FDataModule = nullptr;
    int FLeerlingID = -1;
    int FSchoolID = -1;
    QDateTime FWerkDatum;
};

class TLLOBaseForm : public TQumoDBForm
{
public:
    explicit TLLOBaseForm(QWidget* parent = nullptr);

    virtual void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum);
    TLLOleerlingFicheFrame* LLOleerlingFicheFr() const { return FCard; }
    // The layout of the report folder, else the one shipped with the module.
    static QString ShippedReportFileName(const QString& fileName);
    // The field's value as an id, -1 when there is none or it is empty.
    static int IDOf(const TField* field);

protected:
    // The field of the master chain, or the client error of its kind.
    TField* FindMasterField(TDataSource* master, const QString& fieldName);
    // The layouts of the report folder, else those shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    // A print walks the rows; the user stays on his row.
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    // The pupil card and the interventions of the current case.
    QList<TDataSet*> ExtraReportDataSets() const override;
    // The interventions of the current guidance case of `guidance` for the
    // prints ("CDSBGInterventies"); opened by OpenBGInterventies.
    TQumoClientDataSet* CreateBGInterventies(TDataSource* guidance);
    void OpenBGInterventies();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TQumoClientDataSet* FBGInterventies = nullptr;
    qint64 FPrintRij = -1;
    TLLOleerlingFicheFrame* FCard;
};
