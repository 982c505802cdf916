#pragma once
// The lesson allocation of an institution's organised module variants: how
// their hours are divided over a teacher, a titular and an official subject
// (the variants' Document 3B lines). "&Ophalen" has server job 324 prepare
// the lines of the work date as job rows; the user splits lines, gives the
// hours still free a line of their own, assigns a teacher and titular to
// many lines at once and looks at one person's load; "&Verwerken" applies
// the changes and has the same job write the lines back. "&Leegmaken" and
// closing clean the rows; the job id is kept for the next fetch.
//
// The rules of a line and of the statistics are in Vwolesverdeling.h.

#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"

#include <optional>

class QAction;
class QToolButton;
class TField;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOLesverdelingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOLesverdelingForm)
public:
    explicit TVWOLesverdelingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLijnen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;
    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    TQumoDBgrid* GLijnen() const { return FGLijnen; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }

    // The lines the user selected in the grid, as their J_ID, in the order
    // of the grid.
    QList<qint64> GeselecteerdeLijnen() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;
    bool CanClose() override;

private:
    bool LijnenOpen() const;
    bool HeeftWijzigingen() const;
    void UpdateActions();
    void KiesInstelling();
    void OphalenOfVerwerken();
    void Ophalen();
    void Verwerken();
    void Leegmaken();
    void SplitsUren();
    void ResterendeUren();
    void KopieerLijn(Currency uren);
    void ToekennenAanSelectie();
    void ToonSituatie(const char* idVeld, const char* naamVeld);
    // The display text of a person or subject after its id changed.
    void ZetTekst(const char* tekstVeld, TQumoClientDataSet* lijst, const char* idVeld, const QString& kolom,
                  TField* id);
    void UrenGewijzigd(TField& field);
    void LesgeverGewijzigd(TField& field);

    int FJobID = -1;
    int FISID = -1;
    bool FBezig = false;
    // While a copied line takes the values of its source: no field rules.
    bool FKopieren = false;
    // The split line and the hours it gave the new line, until that line
    // is posted or cancelled.
    struct TSplitsing
    {
        qint64 Bron = 0;
        Currency Uren;
    };
    std::optional<TSplitsing> FSplitsing;

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSLesuren = nullptr;
    TDataSource* FDSLijnen = nullptr;
    TDataSource* FDSPersoneel = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBgrid* FGLijnen = nullptr;
    TQumoDBEdit* FEDUren = nullptr;
    TQumoLookupEdit* FLULesgever = nullptr;
    TQumoLookupEdit* FLUTitularis = nullptr;
    TQumoLookupEdit* FLUVak = nullptr;
    TQumoDBEdit* FEDLestijden = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASplitsen = nullptr;
    QAction* FAResterend = nullptr;
    QAction* FAToekennen = nullptr;
    QAction* FASituatieLesgever = nullptr;
    QAction* FASituatieTitularis = nullptr;
};
