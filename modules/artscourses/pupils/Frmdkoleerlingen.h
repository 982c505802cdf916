#pragma once
// The arts-school pupil lists: TDKOLeerlingenForm ("Steekkaart overzicht
// leerlingen DKO") lists pupils of a school by one criterion and is the
// master of the pupil's screens, which its twelve links open on the current
// row ("Fiche", the pupil file, by default). Each member names its
// provider, period choice, criterion and reports; the base gives the
// common print parameters, the domain buttons ("M", "W", "D", "B", "O")
// and the two period choices ("dit jaar" / "op werkdatum"), whose last
// choices are kept in the screen's section ".Vorige".
//
// TDKOIngeschrevenLeerlingenForm lists the pupils enrolled this year, on
// the work date or next school year.

#include "Dkoleerlingenlijsten.h"
#include "Frmbrowsebasis.h"

#include <QList>

class QRadioButton;
class QToolButton;

class TDKOLeerlingenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TDKOLeerlingenForm)
public:
    explicit TDKOLeerlingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen() const { return CDSBrowse(); }
    // The domain buttons, in the order M, W, D, B, O; empty for a list
    // without them.
    const QList<QToolButton*>& DomeinKnoppen() const { return FDomeinKnoppen; }
    // The parameter DKDO: the first button down, "-1" when none.
    QString DomeinCode() const;
    // The period the list asks its pupils for.
    const Dkoleerlingenlijsten::TPeriode& Periode() const { return FPeriode; }
    // Reads the list again with the current choices (closed when the
    // member's criterion is not complete).
    void Herladen();
    // The enrolled period's two choices; nullptr for a list without them.
    QRadioButton* RBIngeschrevenDitJaar() const { return FIngDitJaar; }
    QRadioButton* RBIngeschrevenOpWerkdatum() const { return FIngOpWerkdatum; }

protected:
    // The list follows its master by `masterKey` ("SC_ID" of the
    // institution list, "KL_ID" of a class list, ...).
    TDKOLeerlingenForm(QWidget* parent, const QString& providerName, const QString& masterKey = QStringLiteral("SC_ID"));

    // --- what a member adds
    // The domain buttons above the list; each reloads it.
    void AddDomeinKnoppen();
    // The radio buttons of a period choice, in the bar above the list.
    QRadioButton* AddKeuze(const QString& caption, const char* name);
    // The enrolled period ("Ingeschreven &dit jaar" / "Ingeschreven op
    // &werkdatum", key "IngeschrevenDitJaar"): the period follows it, and
    // the base keeps it.
    void AddIngeschrevenKeuze();
    void SetPeriode(const Dkoleerlingenlijsten::TPeriode& periode) { FPeriode = periode; }
    // Whether the member's criterion lets the list open (a year and a
    // grade chosen, ...); the list stays closed otherwise.
    virtual bool KanOpenen() const { return true; }
    // The member's period from its choice (the enrolled period when the
    // list has it).
    virtual void KiesPeriode();

    void InitDataModule() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The section of the lists' last choices ("Vorige", below the screen's
    // own); what an older version kept in a bare "Vorige" moves there.
    static QString VorigeSectie(const QString& section);
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void VorigeOvernemen(TCustomIniFile& ini, const QString& section, const QStringList& keys);

private:
    void SetParam(const char* name, const QVariant& value);

    QList<QToolButton*> FDomeinKnoppen;
    QWidget* FKeuzes = nullptr;
    QRadioButton* FIngDitJaar = nullptr;
    QRadioButton* FIngOpWerkdatum = nullptr;
    Dkoleerlingenlijsten::TPeriode FPeriode;
};

// "DKO Ingeschreven leerlingen": the pupils enrolled in the school this
// year, on the work date or next school year, by domain.
class TDKOIngeschrevenLeerlingenForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOIngeschrevenLeerlingenForm)
public:
    explicit TDKOIngeschrevenLeerlingenForm(QWidget* parent = nullptr);

    QRadioButton* RBDitJaar() const { return FDitJaar; }
    QRadioButton* RBOpWerkdatum() const { return FOpWerkdatum; }
    QRadioButton* RBVolgendJaar() const { return FVolgendJaar; }

protected:
    void KiesPeriode() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QRadioButton* FDitJaar = nullptr;
    QRadioButton* FOpWerkdatum = nullptr;
    QRadioButton* FVolgendJaar = nullptr;
};
