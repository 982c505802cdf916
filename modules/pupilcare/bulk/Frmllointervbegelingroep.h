/*
 * Declares the form with which a user ticks groups and has an intervention or a guidance record
 * made or deleted for their pupils. The pages share one set of groups and one role, so the role
 * choice, the ticks and the buttons depend on each other across pages. The job number and the role
 * bit are kept as members and can be read from outside through the accessors.
 */
#pragma once
// A standard intervention (optionally with a guidance record) or a standard
// guidance record made, or deleted, by job 378 for all pupils who on a date
// belong to the ticked groups of the user ("Mijn groepen") in one role.

#include "widgets/Qumoform.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLLOIntervBegelInGroep : public TQumoForm
{
    QUMO_FORM_CLASS(TLLOIntervBegelInGroep)
public:
    explicit TLLOIntervBegelInGroep(QWidget* parent = nullptr);

    // The values are spelled out because page numbers travel as plain int through Pagina() and
    // NaarPagina(), so they have to stay equal to the tab positions.
    enum TPagina { pgGroepen = 0, pgInterventie = 1, pgBegeleiding = 2 };

    int Pagina() const;
    // Both this and RolBit() start at 0, the initial value of their members.
    int JobID() const { return FJobID; }
    int RolBit() const { return FRolBit; }
    // This hands out the form's own data set, not a copy, so moving its cursor or changing its
    // filter from outside affects the form too. The pointer is null until the member is assigned.
    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSRollen() const { return FRollen; }

protected:
    void InitDataModule() override;

private:
    // The controls of one page's type, subtype and level choice.
    struct TPaginaControls
    {
        TQumoClientDataSet* BegeleidingTypes = nullptr;
        TQumoClientDataSet* Subtypes = nullptr;
        TQumoLookupEdit* BegeleidingType = nullptr;
        TQumoLookupEdit* Subtype = nullptr;
        QSpinBox* Niveau = nullptr;
        QSpinBox* Inzage = nullptr;
        TQumoDBDateEdit* Datum = nullptr;
        QList<QWidget*> NiveauControls;
    };

    void GroepenGeopend();
    void RolGewijzigd();
    void SelecteerAlles(bool selected);
    void NaarPagina(int pagina);
    // Two flags pick one of four actions: (true, true) makes an intervention, (true, false)
    // deletes one, and with false first the same holds for guidance.
    void Uitvoeren(bool interventie, bool aanmaken);
    QString AangevinkteGroepen() const;
    void UpdateKnoppen();
    // Static, so it works purely on its arguments and can serve the type lists of both pages.
    static void HeropenTypes(TQumoClientDataSet* dataSet, int rolBit);

    TQumoClientDataSet* FRollen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FInterventieTypes = nullptr;
    TQumoClientDataSet* FMotieven = nullptr;
    TQumoClientDataSet* FInterventieStatussen = nullptr;
    TQumoClientDataSet* FBegeleidingStatussen = nullptr;
    TDataSource* DSGroepen = nullptr;
    TPaginaControls FI;
    TPaginaControls FB;

    QTabWidget* PCPaginas = nullptr;
    TQumoLookupEdit* LURol = nullptr;
    TQumoDBDateEdit* EDatum = nullptr;
    TQumoDBgrid* GRGroepen = nullptr;
    QPushButton* BSelectAlles = nullptr;
    QPushButton* BSelectNiets = nullptr;
    QPushButton* BInterventie = nullptr;
    QPushButton* BBegeleiding = nullptr;

    TQumoLookupEdit* LUIType = nullptr;
    TQumoLookupEdit* LUIMotief = nullptr;
    TQumoLookupEdit* LUIStatus = nullptr;
    QLineEdit* EIOmschrijving = nullptr;
    QPlainTextEdit* MIOpmerking = nullptr;
    TQumoDBDateEdit* EIBDatum = nullptr;
    QPushButton* BIAanmaken = nullptr;
    QPushButton* BIVerwijderen = nullptr;

    TQumoLookupEdit* LUBStatus = nullptr;
    QLineEdit* EBOmschrijving = nullptr;
    QPlainTextEdit* MBOpmerking = nullptr;
    QPushButton* BBAanmaken = nullptr;
    QPushButton* BBVerwijderen = nullptr;

    int FJobID = 0;
    int FRolBit = 0;
    int FMaxNiveau = 0;
    int FMaxInzage = 0;
    bool FGebruiktNiveaus = true;
};
