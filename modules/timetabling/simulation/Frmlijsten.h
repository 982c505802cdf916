#pragma once
// The floating window of lists from which the simulation screens drag staff members, subjects, administrative groups, units and locations onto lines.
//
//     auto* lijsten = new TLijstenForm(this);     // closing frees it
//     lijsten->init(dm->CDSLookupPersoneel, dm->CDSLookupVak, dm->CDSLookupAdmGroep,
//                   dm->CDSLookupEenheid, dm->CDSLookupVestigingsPlaats, cvo);
//     grid->AcceptDragsFrom(lijsten->Grid(TLijstenForm::pgPersoneel));
//     lijsten->show();
//
// The window keeps copies of the rows it is given. The search edit either
// moves to the first row that starts with the text (search mode) or filters
// the page on its code and description (filter mode, from 3 characters);
// the text is matched in memory as a quoted literal, never sent anywhere.

#include "widgets/Qumoform.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLijstenForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLijstenForm)
public:
    enum TPagina { pgPersoneel, pgVakken, pgAdmGroepen, pgEenheden, pgVestigingsplaatsen };
    enum TZoekModus { zmZoeken, zmFilteren };

    explicit TLijstenForm(QWidget* parent = nullptr);

    // Copies the rows of the five datasets (nullptr or closed: none); without
    // CVO the pages of administrative groups and units are hidden and stay
    // empty. Starts on the staff page in search mode.
    void init(TDataSet* PS, TDataSet* VK, TDataSet* AG, TDataSet* EE, TDataSet* VP, bool CVO);

    // "Titularis" is chosen under "Toevoegen als".
    bool PersAsTitularis() const;
    // The keys held when the last drag from the staff, subject or location
    // page started.
    Qt::KeyboardModifiers ShiftState() const { return FShiftState; }

    TZoekModus ZoekModus() const { return FModus; }
    void SetZoekModus(TZoekModus modus);
    TQumoClientDataSet* Data(TPagina pagina) const;
    TQumoDBgrid* Grid(TPagina pagina) const;
    TPagina HuidigePagina() const;

    TQumoClientDataSet* CDSPS = nullptr;
    TQumoClientDataSet* CDSVK = nullptr;
    TQumoClientDataSet* CDSAG = nullptr;
    TQumoClientDataSet* CDSEE = nullptr;
    TQumoClientDataSet* CDSVP = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLijst
    {
        TQumoClientDataSet* Data = nullptr;
        TDataSource* Bron = nullptr;
        TQumoDBgrid* Grid = nullptr;
        QWidget* Pagina = nullptr;
        QString Label;
        QString CodeVeld;
        QString OmschrijvingVeld;
    };

    TLijst& MaakLijst(TPagina pagina, const QString& titel, const QString& label, const QString& codeVeld,
                      const QString& omschrijvingVeld, TQumoClientDataSet*& data);
    void PaginaGewijzigd();
    void Zoek();

    QList<TLijst> FLijsten;
    QTabWidget* FPaginas = nullptr;
    QLabel* FZoekLabel = nullptr;
    QLineEdit* FZoekTekst = nullptr;
    QToolButton* FModusKnop = nullptr;
    QRadioButton* FRBPersoneelslid = nullptr;
    QRadioButton* FRBTitularis = nullptr;
    TZoekModus FModus = zmZoeken;
    Qt::KeyboardModifiers FShiftState;
};
