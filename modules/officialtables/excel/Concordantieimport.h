#pragma once
// The concordance of official units and module variants of adult
// education, without widgets: the layouts of the maker's two workbooks,
// the importer that adds the pairs of one worksheet, and the export script
// of recent changes.
//
// Kind 1 (HBO): module codes in column 6 and unit codes in column 14 from
// row 1; kind 2 (SVWO): module-variant codes in column 7 and unit codes in
// column 9 from row 2. A cell is read as a whole number (-1 when it is
// none) and written with at least four digits; a unit code is padded with
// zeros to six characters, a module or variant code to eight, and looked up.

#include "Excelimport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataSet;

namespace Concordantie {

struct TSoort
{
    int Kind;                   // 1 HBO, 2 SVWO
    const char* Gedownload;     // the sheet of the downloaded workbook
    const char* Voorgesteld;    // the sheet proposed for a local file
    int ModuleKolom;
    int EenheidKolom;
    int EersteRij;
    const char* ModuleVeld;     // VOM_CODE or VMV_CODE of the variant look-up
    int DownloadID;             // "fetchfile.php?ID=..."
};

// Kind 1 or 2; raises for another.
const TSoort& Soort(int kind);

// The cell read as a whole number (-1 when it is none), with at least four
// digits ("0123", "-0001").
QString VierCijfers(const QString& cel);
// Left-padded with zeros to `breedte` characters.
QString Opvullen(const QString& code, int breedte);

// The answer to "Is dit de lijst voor HBO concordantie? J/N": 1 for "j",
// 2 for "n" (any case); raises "Geen geldig antwoord. Enkel J of N".
int SoortVanAntwoord(const QString& antwoord);

// One exported pair.
struct TPaar
{
    QString ModuleVariant;
    QString Eenheid;
};

// The script: one statement per pair, CR LF, and after every 100th a
// "Display" line with the count so far; 8-bit text.
QByteArray ExportScript(const QList<TPaar>& paren);

} // namespace Concordantie

// Adds the pairs of one worksheet to the concordance dataset: rows with an
// empty module or unit cell and pairs the concordance already holds are
// skipped; a code that is not found is a row error.
class TVWOEenheidVWOModuleConcordantieImport : public TExcelImport
{
public:
    TVWOEenheidVWOModuleConcordantieImport(const Concordantie::TSoort& soort, TDataSet* eenheden,
                                           TDataSet* moduleVarianten);

protected:
    bool AllowRow() override;
    void BindFields() override;

private:
    qint64 ZoekEenheid(const QString& cel) const;
    qint64 ZoekModule(const QString& cel) const;

    const Concordantie::TSoort& FSoort;
    TDataSet* FEenheden;
    TDataSet* FModuleVarianten;
    qint64 FEenheid = -1;
    qint64 FModuleVariant = -1;
};
