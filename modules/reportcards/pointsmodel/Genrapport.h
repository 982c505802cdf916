#pragma once
// The generator of older-format report sheets: from a subject model (its
// blocks, subjects and subject parts) and a period model (its periods and
// legacy totals) it lays out a report sheet whose cells are the sheet
// script's formulas, and writes the sheet's stream.
//
// Layout: column 1 the row texts, row 1 the column headers, period v in
// columns 2v (raw point) and 2v + 1 (scaled point), a legacy total at
// position p in columns 2p and 2p + 1; data rows from row 2, or from row 3
// when the report total (row 2) is made.
//
// Codes of subject parts and periods end up inside script string literals;
// every single quote in them is doubled, so a code stays one literal.

#include "Repsheet.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class QIODevice;
class TCustomQumoConnection;
class TQumoClientDataSet;

namespace Genrapport {

// One subject part with its subject and block (a row of "DSPGenVakkenModel").
struct TVakRij
{
    int MBID = 0;
    QString MBOmschrijving;
    int MBVolgorde = 0;
    int MBWeging = 1;
    int MBAfdrukOp = 0;
    QString MBTotaal = QStringLiteral("+");
    int MAID = 0;
    QString MACode;
    QString MAOmschrijving;
    int MAVolgorde = 0;
    int MAWeging = 1;
    int MAAfdrukOp = 0;
    QString MATotaal = QStringLiteral("+");
    int MNID = 0;
    QString MNCode;
    QString MNOmschrijving;
    int MNVolgorde = 0;
    int MNWeging = 1;
    int MNAfdrukOp = 0;
};

// One period (a row of "DSPGenPeriodeModel").
struct TPeriodeRij
{
    int PEID = 0;
    QString PECode;
    QString PEOmschrijving;
    int PEVolgorde = 0;
    int PEAfdrukSchaal = 0;
    QString PERelatieveSchaal;
};

// The fonts of the sheet, in the order they are added to it.
enum TGenFont : int
{
    gfBlok = 0,
    gfVak = 1,
    gfVakOnderdeel = 2,
    gfPunten = 3,
    gfPeriode = 4,
    gfTotaal = 5
};

struct TGenOpties
{
    bool ShowBlocks = false;
    bool ShowSubjects = false;
    bool NoBlockTotals = false;
    bool NoSubjectTotals = false;
    bool BlockTotalsAsText = false;
    bool SubjectTotalsAsText = false;
    bool TotalOverBlocks = false;
    int TotalPrintScale = 100;
    bool ShowShortage = false;
    int ShortageLevel = 50;
    QChar CharBefore;
    QChar CharAfter;
    QString DelibIndicator;
    bool ShowMaximum = false;
    QString Separator;
    std::array<Repsheet::TFontDef, 6> Fonts;
};

// Fills `sheet` (emptied first) from the rows. `totalen` is the period
// model's MP_TOTALEN stream (empty: no totals). Raises the sheet's errors.
void BuildSheet(Repsheet::TReportSpreadSheet& sheet, const QList<TVakRij>& vakken, const QList<TPeriodeRij>& periodes,
                const QByteArray& totalen, const TGenOpties& opties);

// A script string literal of `text`: between single quotes, each inner one
// doubled.
QString ScriptLiteral(const QString& text);

} // namespace Genrapport

// Reads the two models through the screen's connection and writes the sheet.
class TGenerateRapportDataModule
{
public:
    TGenerateRapportDataModule();
    ~TGenerateRapportDataModule();

    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection);
    void SetVakkenModelID(int id) { FVakkenModelID = id; }
    void SetPeriodeModelID(int id) { FPeriodeModelID = id; }
    Genrapport::TGenOpties& Opties() { return FOpties; }
    const Genrapport::TGenOpties& Opties() const { return FOpties; }

    // Writes the sheet's stream to `stream`; on an error nothing is written.
    void Generate(QIODevice& stream);

    TQumoClientDataSet* CDSGenVakken() const { return FVakken.get(); }
    TQumoClientDataSet* CDSGenPeriodes() const { return FPeriodes.get(); }

private:
    std::unique_ptr<TQumoClientDataSet> FVakken;
    std::unique_ptr<TQumoClientDataSet> FPeriodes;
    Genrapport::TGenOpties FOpties;
    int FVakkenModelID = -1;
    int FPeriodeModelID = -1;
};
