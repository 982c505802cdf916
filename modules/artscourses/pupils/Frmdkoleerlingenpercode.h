#pragma once
// The arts-school pupil lists by a code of their option: per grade, per
// year (in a grade), per option and per section. Each chooses its code in
// a look-up (only codes valid on the work date; the option list is the
// institution's organised options on the work date), the situation this
// year or on the work date, and reads the list again on every change; the
// list opens only once every code is chosen. The last choices are kept in
// the screen's section ".Vorige".

#include "Frmdkoleerlingen.h"

#include <QList>

class QLabel;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDKOLeerlingenPerCodeForm : public TDKOLeerlingenForm
{
public:
    // One code the list is chosen by.
    struct TCriterium
    {
        const char* Caption;   // the look-up's label
        const char* Name;      // the look-up's object name
        const char* Provider;  // "ParmDropDown", or a provider of its own
        const char* ParamType; // the code table ("DKGR"); nullptr for a provider of its own
        const char* Param;     // the list's parameter ("GraadID")
        const char* Key;       // the setting in "Vorige" ("Graad")
        bool Leerjaar;         // only codes whose number is above 0
    };

    QRadioButton* RBDitJaar() const { return FDitJaar; }
    QRadioButton* RBOpWerkdatum() const { return FOpWerkdatum; }
    // The look-up of that parameter; nullptr when the list has none.
    TQumoLookupEdit* Lookup(const char* param) const;
    // The chosen id of that parameter; -1 when none.
    qint64 GekozenID(const char* param) const;

protected:
    TDKOLeerlingenPerCodeForm(QWidget* parent, const QString& providerName, const QList<TCriterium>& criteria);

    bool KanOpenen() const override;
    void KiesPeriode() override;
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    // "-1" when the situation is that of the work date, else "0".
    QString OpWerkdatum() const;

private:
    struct TKeuze
    {
        TCriterium Def;
        TQumoClientDataSet* Lijst = nullptr;
        TQumoLookupEdit* Edit = nullptr;
        QLabel* Omschrijving = nullptr;
    };
    void OpenLijsten();
    void ToonOmschrijving(TKeuze& keuze);

    QList<TKeuze> FKeuzes;
    QRadioButton* FDitJaar = nullptr;
    QRadioButton* FOpWerkdatum = nullptr;
    bool FHerstellen = false;
};

// "DKO Leerlingen per graad".
class TDKOBrowseLeerlingenPerGraadForm : public TDKOLeerlingenPerCodeForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenPerGraadForm)
public:
    explicit TDKOBrowseLeerlingenPerGraadForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Leerlingen per leerjaar": a year and a grade.
class TDKOBrowseLeerlingenPerLeerjaarForm : public TDKOLeerlingenPerCodeForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenPerLeerjaarForm)
public:
    explicit TDKOBrowseLeerlingenPerLeerjaarForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Leerlingen per optie".
class TDKOBrowseLeerlingenPerOptieForm : public TDKOLeerlingenPerCodeForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenPerOptieForm)
public:
    explicit TDKOBrowseLeerlingenPerOptieForm(QWidget* parent = nullptr);
};

// "DKO Leerlingen per sectie".
class TDKOBrowseLeerlingenPerSectieForm : public TDKOLeerlingenPerCodeForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerlingenPerSectieForm)
public:
    explicit TDKOBrowseLeerlingenPerSectieForm(QWidget* parent = nullptr);
};
