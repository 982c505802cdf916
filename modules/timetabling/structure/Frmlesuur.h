#pragma once
// The lesson hours of an institution per hour schema, kept as a week grid of
// seven days by at most fifteen periods with each period's start and stop,
// and filled from a standard pattern in one go (TStandaardRoosterForm).
// The grid is the only way to change them: changes wait in the grid until
// "Bewaren".

#include "widgets/Qumodbform.h"

#include <QString>

#include <array>

class QAction;
class QLineEdit;
class QTableWidget;
class TDataSet;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Frmlesuur {

inline constexpr int MaxDagen = 7;
inline constexpr int MaxLesuren = 15;

// "Maandag" to "Zondag" for 1 to 7, "? Onbekend" otherwise.
QString NaamDag(int dag);

// One cell of the week table: times in minutes after midnight (0 for
// none), the lesson hour's id (-1 without a record).
struct TCel
{
    int Start = 0;
    int Stop = 0;
    int LUID = -1;
    bool Gewijzigd = false;
    QString AgendaTekst;
};

} // namespace Frmlesuur

class TLesuurForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesuurForm)
public:
    explicit TLesuurForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLesuren = nullptr;
    TInstellingParamClientDataset* CDSuurschemas = nullptr;

    // The week table; day and period from 1.
    const Frmlesuur::TCel& Cel(int dag, int uur) const { return FRooster[dag - 1][uur - 1]; }
    int MaxLesuur() const { return FMaxLesuur; }
    int MaxDag() const { return FMaxDag; }
    bool HasChanges() const { return FHasChanges; }

    // What typing a time in a cell does ("hh:nn"; an empty or unreadable
    // text counts as no time).
    void ZetStart(int dag, int uur, int minuten);
    void ZetStop(int dag, int uur, int minuten);
    // Escape on a cell.
    void WisCel(int dag, int uur);
    // "Bewaren".
    void Bewaren();
    // "Standaard rooster".
    void StandaardRooster();
    // "Lesuur toevoegen" and "Weekend weergeven".
    void LesuurToevoegen();
    void WeekendWeergeven();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SchemaGekozen();
    bool VraagBewaren();
    void OpenLesuren();
    void VulRooster();
    void Schikken();
    void ToonRooster();
    void CelGewijzigd(int row, int column);
    void CelGekozen();
    void AgendaTekstGewijzigd();
    void UpdateActions();
    int Instelling() const;

    TDataSource* DSLesuren = nullptr;
    TDataSource* DSuurschemas = nullptr;
    TDataSource* FMaster = nullptr;
    TQumoLookupEdit* LUUurschema = nullptr;
    QTableWidget* GLesRooster = nullptr;
    QLineEdit* EDAgendaTekst = nullptr;
    QWidget* PRooster = nullptr;
    QAction* ALesuurToevoegen = nullptr;
    QAction* AWeekend = nullptr;
    QAction* AStandaardRooster = nullptr;
    QAction* ABewaren = nullptr;
    std::array<std::array<Frmlesuur::TCel, Frmlesuur::MaxLesuren>, Frmlesuur::MaxDagen> FRooster{};
    int FMaxLesuur = 1;
    int FMaxDag = 5;
    bool FHasChanges = false;
    bool FVullen = false;
    int FSchema = -1;
};
