#pragma once
// The pupil lists of the pupil file: one read-only list of pupils per
// institution, location, class group, subject package, pupil group,
// institution group and campus. The card tabs of the pupil file follow the
// selected row through the lists' links ("Hoofd", "Gezin", "Adres" ...),
// which differ a little per list. The list per institution prints the
// pupil cards (Afdruksteekkaart.h); the list per class is
// Frmleerlingklaslijst.h.
//
// Work date: the lists per institution and per pupil group take it at every
// opening; those per location, class group and subject package keep the
// date of their making; those per institution group and campus read their
// rows again when the work date changes.

#include "Frmbrowsebasis.h"

#include <QStringList>

class TQumoParamClientDataset;

// What the pupil lists share: the card links in the list's order, the
// status line, the "Modules" link following modular education and the
// "Office 365" link following the session.
class TLLLeerlingenBrowseForm : public TBrowseBasisForm
{
public:
    // The full list of card links, in the order of the list per
    // institution.
    static QStringList KaartLinks();
    // The screen class of a card link (display names as the lists spell
    // them); empty for an unknown one.
    static QString KaartScherm(const QString& linkName);
    // The print job of the pupil cards; -1: none.
    int JobID() const { return FJobID; }

protected:
    TLLLeerlingenBrowseForm(QWidget* parent, const QString& providerName, const QString& keyField);
    // Adds the card links in this order ("Hoofd" the default).
    void AddKaartLinks(const QStringList& links);
    // The list without "Tuchtmeldingen" etc., with "Adres" before "Gezin".
    static QStringList AdresVoorGezin(QStringList links);
    static QStringList Zonder(QStringList links, const QStringList& weg);
    // The empty user filter "Tijdelijke filter".
    void AddTijdelijkeFilter();
    // "Modules" shown only with modular education.
    void VolgModulairOnderwijs();
    // The main-structure code list ("HOOF") and a look-up column of it.
    void AddHoofdstructuur(const QString& field, const QString& keyField);
    // "first name name-register number", then "-" and the class code of
    // `klas` when there is one; empty without a current row.
    QString LeerlingKlasOmschrijving(const TDataSet* klas) const;
    void InitDataModule() override;

    // The list prints pupil cards: the card reports are added now without
    // the session (no VT-status overview) or, `metSessie`, when the session
    // starts; each print of one prepares its data (job 84, the
    // current row's enrolment on the end of the work date's school year)
    // and closing cleans the job. PrepareSteekkaart belongs in the print
    // parameters.
    void PrintSteekkaarten(bool metSessie);
    void PrepareSteekkaart();
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;

    bool FOffice365 = false;
    TQumoParamClientDataset* FHoofdstructuren = nullptr;

private:
    bool FSteekkaarten = false;
    bool FSteekkaartenMetSessie = false;
    int FJobID = -1;
    QString FReport;
};

class TBrowseLeerlingForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingForm)
public:
    explicit TBrowseLeerlingForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

class TBrowseLeerlingPerVestigingForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingPerVestigingForm)
public:
    explicit TBrowseLeerlingPerVestigingForm(QWidget* parent = nullptr);
};

// Describes a row as "first name name-register number-class".
class TBrowseLeerlingPerKlasgroepForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingPerKlasgroepForm)
public:
    explicit TBrowseLeerlingPerKlasgroepForm(QWidget* parent = nullptr);
    QString RecordDescription() const;

protected:
    void DoBeforeOpen() override;

private:
    TDataSet* FKlas = nullptr;
};

// Hands the subject package (VK_ID) of its master to its reports.
class TBrowseLeerlingPerVakkenpakketForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingPerVakkenpakketForm)
public:
    explicit TBrowseLeerlingPerVakkenpakketForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FVakkenpakket = nullptr;
};

class TBrowseleerlingenInGroepForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseleerlingenInGroepForm)
public:
    explicit TBrowseleerlingenInGroepForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

// The pupils of the institutions of a group; those of no known institution
// (IS_ID 0) are hidden while the filter "Geen onbekende instelling" is on.
class TBrowseLeerlingPerInstellingsGroepForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingPerInstellingsGroepForm)
public:
    explicit TBrowseLeerlingPerInstellingsGroepForm(QWidget* parent = nullptr);
    void NotifyEvent(TQumoNotifyEvent& event) override;

protected:
    TBrowseLeerlingPerInstellingsGroepForm(QWidget* parent, const QString& providerName, bool werkdatum2);
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void SetDateParams();

private:
    bool FWerkdatum2 = true;
    bool FInSetDateParams = false;
};

class TBrowseLeerlingPerCampusForm : public TBrowseLeerlingPerInstellingsGroepForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingPerCampusForm)
public:
    explicit TBrowseLeerlingPerCampusForm(QWidget* parent = nullptr);
};
