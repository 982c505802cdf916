#pragma once
// What the arts-school enrolment wizards ask of the page in a given slot
// beyond the page base (Fradkoinschrijving.h): the pupil page's dates,
// institution and changed flag, the start domain of the training page, the
// class page's date, the courses page's consent box, the rental page's
// rentals, the payments page's fee inputs, the confirmation and execute
// pages' print choice and the execute page's commit events.
//
// A page of a slot derives from the slot's role besides its page base; the
// wizard finds the role with dynamic_cast. A slot whose page does not take
// the role is served by the wizard's own instance of it, which keeps the
// values as they are set, so a wizard with plain pages still walks its
// whole road.
//
//     class TInsLeerlingNDFrame : public TDKOInschrijvingNDFrame, public TDKOIWLeerlingRol
//     {
//         QDate InschrijfDatum() const override { return EInschrijfDatum->Date(); }
//     };

#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSource;
class TDKOLeerling;
class TDKOOptie;
class TQumoClientDataSet;

// The pupil page (page 1 of both wizards).
class TDKOIWLeerlingRol
{
public:
    virtual ~TDKOIWLeerlingRol() = default;

    // The enrolment date (EInschrijfDatum, EDatum in the old decree).
    virtual QDate InschrijfDatum() const { return FInschrijfDatum; }
    virtual void SetInschrijfDatum(const QDate& datum) { FInschrijfDatum = datum; }
    virtual void SetStartDatum(const QDate& datum)
    {
        if (datum.isValid() && !FInschrijfDatum.isValid())
            FInschrijfDatum = datum;
    }
    // The institution the pupil is enrolled in; the start institution
    // until the page says otherwise.
    virtual int GekozenInstelling() const { return FInstelling; }
    virtual void SetStartInstelling(int instelling) { FInstelling = instelling; }
    // The pupil's stored data were changed on the page (FChanged).
    virtual bool Changed() const { return FChanged; }
    // The institution changed since the enrolments were read.
    virtual bool GetChangedInstelling() const { return false; }
    // The pupil was identified (found or accepted as new).
    virtual bool Geidentificeerd() const { return FGeidentificeerd; }
    // The page is shown again after Previous from page 2.
    virtual void SetTerugkerend(bool value) { FTerugkerend = value; }
    bool Terugkerend() const { return FTerugkerend; }
    // The refusal box of the national number (CBRRgeweigerd).
    virtual bool RRGeweigerd() const { return false; }
    // The folder of enrolment mails.
    virtual QString MailDir() const { return FMailDir; }
    virtual void SetMailDir(const QString& folder) { FMailDir = folder; }
    // The institution editor follows the wizard's master browser.
    virtual void InitInstellingLookup(TDataSource* master) { static_cast<void>(master); }
    // The municipality list, whose connection the wizard reads the stored
    // enrolments on; nullptr: the wizard's own.
    virtual TQumoClientDataSet* CDSSelectGemeente() const { return nullptr; }

    // The checks of the national number (preferences).
    bool FDoeControleRR = true;
    bool FGetGebDatGeslachtUitRR = true;

protected:
    QDate FInschrijfDatum;
    int FInstelling = -1;
    bool FChanged = false;
    bool FGeidentificeerd = false;
    bool FTerugkerend = false;
    QString FMailDir;
};

// The training page (page 2 of both wizards).
class TDKOIWKeuzeRol
{
public:
    virtual ~TDKOIWKeuzeRol() = default;
    virtual void SetStartDomein(int domein) { FStartDomein = domein; }
    int StartDomein() const { return FStartDomein; }

protected:
    int FStartDomein = 0;
};

// The class page (page 3 of the new decree, 4 of the old).
class TDKOIWKlasRol
{
public:
    virtual ~TDKOIWKlasRol() = default;
    virtual void SetInschrijfDatum(const QDate& datum) { FKlasDatum = datum; }
    QDate KlasDatum() const { return FKlasDatum; }
    // New decree: the extra chosen subjects stay hidden (preferences).
    bool FHideKeuzevakken = false;

protected:
    QDate FKlasDatum;
};

// The courses page (page 4 of the new decree, 5 of the old).
class TDKOIWCursussenRol
{
public:
    virtual ~TDKOIWCursussenRol() = default;
    // The box of the consent to publish images.
    virtual bool BeeldToestemming() const { return FBeeld; }
    virtual void SetBeeldToestemming(bool value) { FBeeld = value; }
    // New decree: the details frame is active exactly while the page is.
    virtual void SetDetailsInschrijvingFrameActive(bool value) { FDetailsActief = value; }
    bool DetailsActief() const { return FDetailsActief; }
    // Old decree: the option selected on the page.
    virtual TDKOOptie* GekozenOptie() const { return nullptr; }

protected:
    bool FBeeld = false;
    bool FDetailsActief = false;
};

// The rental page (page 5 of the new decree, 6 of the old).
class TDKOIWHuurRol
{
public:
    virtual ~TDKOIWHuurRol() = default;
    // Rentals of last year to extend (CDSHuurInstrumenten has rows), read
    // after LoadData.
    virtual bool HeeftTeVerlengen() const { return false; }
    virtual Currency HuurTotaal() const { return Currency(); }
};

// The payments page (page 6 of the new decree, 7 of the old).
class TDKOIWBetalingenRol
{
public:
    virtual ~TDKOIWBetalingenRol() = default;
    virtual void SetInschrijfgeld(int aantalExp, bool officieel, Currency huurgeld)
    {
        FAantalExp = aantalExp;
        FIGOfficieel = officieel;
        FHuurgeld = huurgeld;
    }
    int FAantalExp = 0;
    bool FIGOfficieel = false;
    Currency FHuurgeld;
};

// The confirmation page (page 7 of the new decree, 8 of the old).
class TDKOIWBevestigingRol
{
public:
    virtual ~TDKOIWBevestigingRol() = default;
    virtual void SetBevestigLeerling(TDKOLeerling* leerling) { FLeerling = leerling; }
    // Print the enrolment form: the current choice, and the default a new
    // pupil starts with (preferences).
    virtual bool PrintInschrijvingsFiche() const { return FPrint; }
    virtual void SetStandaardPrint(bool value)
    {
        FStandaardPrint = value;
        FPrint = value;
    }
    bool StandaardPrint() const { return FStandaardPrint; }

protected:
    TDKOLeerling* FLeerling = nullptr;
    bool FPrint = true;
    bool FStandaardPrint = true;
};

// The print of the execute page: report name and parameter lines.
using TDKOWizardPrintEvent = std::function<void(const QString& reportName, const QStringList& params)>;
// Register number of a stored enrolment (job 151).
using TDKOGenStamboekEvent = std::function<void(QObject* sender, TDKOLeerling* leerling, int inuitID)>;
// Brothers and sisters of a stored pupil (job 8).
using TDKOBroerZusEvent = std::function<void(QObject* sender, int leerlingID, int broerZusID)>;

// The execute page (page 8 of the new decree, 9 of the old).
class TDKOIWExecuteRol
{
public:
    virtual ~TDKOIWExecuteRol() = default;
    // Update the stored pupil (the pupil page's changed flag).
    bool FUpdateExisting = false;
    // Print the enrolment form (the confirmation page's choice).
    bool FPrint = false;
    TDKOWizardPrintEvent FOnPrint;
    TDKOGenStamboekEvent FOnGenStamboek;
    TDKOBroerZusEvent FOnBroerZus;
};
