#pragma once
// Four master-data lists of an adult-education institution, each a list
// with the current row's fields below it, opened on the structure's
// institution list: the lesson places (each standing for an official
// lesson place of the register, whose data it can take over), the
// materials participants buy (with their general account when the export
// to the accounting package is on), the absence codes with their colours
// and Davinci statuses (the four standard codes offered to an institution
// without any) and the KBI contact persons (typed in or taken from the
// staff).

#include "Frmvwoaanbodbase.h"

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

// The base of the four: the list of the institution's rows.
class TVWOStamgegevensForm : public TVWOAanbodForm
{
public:
    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TDataSource* DSLijst() const { return FDSLijst; }

protected:
    TVWOStamgegevensForm(QWidget* parent, const char* provider, const char* naam, const char* rechten,
                         const char* instellingVeld);

    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The institution's id, -1 while none is known.
    QVariant InstellingID() const;
    // The screen's layout: the record actions, `kop`, the list, `fiche`.
    void Schik(QWidget* fiche, QWidget* kop = nullptr);
    // A labelled editor of the field in the form.
    TQumoDBEdit* Edit(QWidget* parent, class QFormLayout* form, const char* naam, const char* veld);

    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    class TQumoDBgrid* FGrid = nullptr;
    TDataSource* FInstelling = nullptr;
};

class TVWOLesplaatsenForm : public TVWOStamgegevensForm
{
    QUMO_FORM_CLASS(TVWOLesplaatsenForm)
public:
    explicit TVWOLesplaatsenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSOffLesplaatsen() const { return FOffLesplaatsen; }
    QAction* AOvername() const { return FOvername; }
    // "&Overname gegevens van officiële lesplaats".
    void Overname();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void VolgVestiging();
    void BijwerkenOvername();

    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FOffLesplaatsen = nullptr;
    QAction* FOvername = nullptr;
    QVariant FDavinciVestiging;
};

class TVWOMaterialenForm : public TVWOStamgegevensForm
{
    QUMO_FORM_CLASS(TVWOMaterialenForm)
public:
    explicit TVWOMaterialenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRekeningen() const { return FRekeningen; }
    TQumoParamLookupCombo* CBRekening() const { return FRekening; }
    // The export link to the accounting package, as the database options
    // had it when the screen was made.
    bool Export() const { return FExport; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FRekeningen = nullptr;
    TQumoParamLookupCombo* FRekening = nullptr;
    bool FExport = false;
};

class TVWOAfwezigheidsCodesForm : public TVWOStamgegevensForm
{
    QUMO_FORM_CLASS(TVWOAfwezigheidsCodesForm)
public:
    explicit TVWOAfwezigheidsCodesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSStatussen() const { return FStatussen; }
    QPushButton* BKleur() const { return FKleur; }
    // Stores the colour in the current row (put in edit); a row that
    // cannot be edited keeps its colour.
    void ZetKleur(const QColor& kleur);

private:
    void NaOpenen();
    void ToonKleur();
    void KiesKleur();

    TQumoClientDataSet* FStatussen = nullptr;
    QPushButton* FKleur = nullptr;
};

class TVWOKBIContactpersonenForm : public TVWOStamgegevensForm
{
    QUMO_FORM_CLASS(TVWOKBIContactpersonenForm)
public:
    explicit TVWOKBIContactpersonenForm(QWidget* parent = nullptr);

    QToolButton* BZoek() const { return FZoek; }
    // The search button's work: a staff member becomes the contact person.
    void Zoek();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void ZetAlleenLezen();
    void BijwerkenZoek();

    QToolButton* FZoek = nullptr;
    QList<TQumoDBEdit*> FNaamEdits;
};
