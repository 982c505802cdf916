/*
 * Imports deliveries from a CSV file with four columns, on top of the shared import screen.
 * Importeer runs the checks and logs its steps, Structuur tests the header line, and Verwerk reads
 * the rows through FCSV, sends them in one job and asks the server which rows it refused. Those
 * rows are looked up again in the still open FCSV and written to a second file beside the first.
 * FJobId links the job, its list of refused rows and the final cleaning, so the cleaning must come
 * after that list is read.
 */
#include "deliveries/Frmimplevcsv.h"

#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"
#include "rtl/Win1252.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int cJobCsv = 402;
constexpr int cSoortCsv = 5;
constexpr auto cNietVerwerktProvider = "DSPLevCSVNietVerwerkt";
constexpr auto cNietVerwerkt = "NietVerwerkt";
// The names the header line must have, in this order. The number of names is also the number of
// cells each line needs, and Verwerk reads the cells by their position here.
constexpr std::array<const char*, 4> cVelden{"ID-nummer", "AANTAL", "EENHEIDSPRIJS", "OMSCHRIJVING"};
// The column titles for the grid, in the same order as cVelden.
constexpr std::array<const char*, 4> cKoppen{"ID-nummer", "Aantal", "Eenheidsprijs", "Omschrijving"};

// The entry the log gets for a header whose names are wrong.
QString FouteNamen()
{
    // Joined into one text, so it counts as a single entry in FLog while the log box shows it over
    // several lines.
    return QStringList{S("F - Foutieve veldnamen!"),
                       S("Het bestand moet volgende structuur hebben:"),
                       S("ID-nummer;Aantal;Eenheidsprijs;Omschrijving"),
                       QString(),
                       S("De velden bevatten volgende waardes:"),
                       S("ID-nummer: verplicht id personeelslid of leerling"),
                       S("           steeds van hetzelfde type binnen één bestand"),
                       S("Aantal: verplicht aantal eenheden (mag negatief zijn)"),
                       S("Eenheidsprijs: verplicht bedrag in euro cent"),
                       S("Omschrijving: optionele bijkomende omschrijving. Indien deze ingevuld is"),
                       S("wordt een levering type 7 aangemaakt, anders type 6")}
        .join(QLatin1Char('\n'));
}

// Gives an empty text for a column that does not exist as well as for a null value, so callers
// need not test for either.
QString Waarde(const TDataSet& rijen, int i)
{
    const TField* veld = i < rijen.FieldCount() ? rijen.Fields(i) : nullptr;
    return veld && !veld->IsNull() ? veld->AsString() : QString();
}

} // namespace

namespace Frmimplevcsv {

// Gives the rows as UTF-16 text with the low byte first, without a byte order mark. Cells are
// parted by semicolons and lines by CR LF, with no line end after the last row. An "A" becomes the
// bytes 41 00, and an empty list gives an empty result.
QByteArray NietVerwerktBestand(const QList<QStringList>& rijen)
{
    QStringList regels;
    for (const QStringList& rij : rijen)
        regels << rij.join(QLatin1Char(';'));
    const QString tekst = regels.join(S("\r\n"));
    QByteArray bytes;
    bytes.reserve(tekst.size() * 2);
    for (const QChar ch : tekst) {
        bytes.append(char(ch.unicode() & 0xff));
        bytes.append(char(ch.unicode() >> 8));
    }
    return bytes;
}

} // namespace Frmimplevcsv

TImpLevCSVForm::TImpLevCSVForm(QWidget* parent)
    : TImpLevAdmForm(parent)
    , FCSV(std::make_unique<TCSVDataset>())
{
    SetCaption(S("Fact : Leveringen-Import leveringen vanuit CSV bestand"));
    SetGroup(S("Import leveringen"));
    SetDefaultBrowserForm(S("ToDBkV3SCimportForm"));
    LBBestand->setText(S("Import bestand"));
    FBestandFilter = S("txt bestanden (*.txt);;csv bestanden (*.csv)");
    FCSV->SetDelimiter(S(";"));
    // Runs at each opening, because the labels belong to the fields of the opened file. The loop
    // stops at the shorter of the two lists, so a file with more or fewer columns can still be
    // opened.
    FCSV->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount() && i < int(cKoppen.size()); ++i)
            dataSet.Fields(i)->SetDisplayLabel(S(cKoppen[size_t(i)]));
    };
    FDSRijen = CreateDataSource(FCSV.get());
    CDSNietVerwerkt = CreateClientDataSet(S(cNietVerwerktProvider), S("CDSNietVerwerkt"));
    CDSNietVerwerkt->SetReadOnly(true);

    // The button's parent is the tab page of the base screen, so the log and the grid land on that
    // page below the form.
    QWidget* pagina = BTImport->parentWidget();
    MMLog = new QPlainTextEdit(pagina);
    MMLog->setObjectName(S("MMLog"));
    MMLog->setReadOnly(true);
    FPaginaLayout->addWidget(MMLog, 1);
    GRRijen = new TQumoDBgrid(pagina);
    GRRijen->setObjectName(S("GRRijen"));
    GRRijen->SetDataSource(FDSRijen);
    FPaginaLayout->addWidget(GRRijen, 2);
    EDBestand->clear();
    resize(720, 620);
}

// Out of line for the CSV dataset, whose class the header only declares.
TImpLevCSVForm::~TImpLevCSVForm() = default;

// Keeps FLog and the log box equal; Importeer empties both at the start of a run.
void TImpLevCSVForm::Meld(const QString& regel)
{
    FLog << regel;
    MMLog->appendPlainText(regel);
}

// Replaces the import of the base screen. It repeats the checks in its own order because each is
// logged, and it accepts books of type P as well as L.
void TImpLevCSVForm::Importeer()
{
    MMLog->clear();
    FLog.clear();
    // Lets go of the previous file before another one is checked and opened.
    FCSV->Close();

    Meld(S("I - Controle ingave velden..."));
    if (!Ingevuld()) {
        Qumodlg::ShowMessage(S("Gelieve de nodige velden in te vullen"));
        Meld(S("E - Ingave velden niet volledig/correct."));
        return;
    }
    Meld(S("I - Ingave velden OK."));

    const QString naam = EDBestand->text().trimmed();
    const QFileInfo info(naam);
    Meld(S("I - Controle importbestand..."));
    if (!info.exists() || !info.isFile() || !info.absoluteDir().exists()) {
        Qumodlg::ShowMessage(S("Het bestand %1 is niet gevonden.").arg(naam));
        Meld(S("E - Importbestand niet gevonden."));
        return;
    }
    Meld(S("I - Importbestand OK."));
    // These three types each get their own message; after them only L and P go on.
    for (const auto& [type, tekst] :
         {std::pair{"O", "Nog niet beschikbaar mbt CVO"}, std::pair{"V", "Nog niet beschikbaar mbt VWO"},
          std::pair{"D", "Nog niet beschikbaar mbt DKO"}})
        if (FTypeIden == QLatin1String(type)) {
            Qumodlg::ShowMessage(S(tekst));
            return;
        }
    if (FTypeIden != QLatin1String("L") && FTypeIden != QLatin1String("P"))
        return;

    Meld(S("I - Controle periode detailboek afgesloten..."));
    if (Afgesloten()) {
        Qumodlg::ShowMessage(S("Er is een periode gekozen die reeds is afgesloten"));
        Meld(S("E - Periode detailboek afgesloten."));
        return;
    }
    Meld(S("I - Periode detailboek niet afgesloten."));
    // Remembers the folder once the input has passed, even when the structure check refuses the
    // file afterwards.
    ZetExportPath(info);

    // From the structure check on, the job is cleaned however the import ends.
    const auto opruimen = qScopeGuard([this] {
        // This runs while the guard is destroyed, possibly during another exception. An error
        // leaving it would end the program, so it is shown here instead.
        try {
            // FJobId is read at this moment and not when the guard is made, so the number Verwerk
            // took for this run is the one cleaned.
            CleanJob(cJobCsv, FJobId, CreateJobData(FJobData));
        } catch (const std::exception& e) {
            Qumodlg::ShowException(e);
        }
    });
    if (!Structuur(info.absoluteFilePath()))
        return;
    Verwerk(info);
}

// Reads only the first line and compares it with cVelden. Spaces around a name and upper or lower
// case make no difference: " aantal " passes for AANTAL. A wrong number of names is reported
// before the names are compared, so the loop can use the index in both lists.
bool TImpLevCSVForm::Structuur(const QString& bestand)
{
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden: %s"), {bestand, file.errorString()});
    QByteArray eerste = file.readLine();
    file.close();
    // Takes off LF as well as CR LF, so the last name carries no line end.
    while (eerste.endsWith('\n') || eerste.endsWith('\r'))
        eerste.chop(1);
    const QStringList namen = Win1252::Decode(eerste).split(QLatin1Char(';'));
    Meld(S("I - Nakijken structuur importbestand..."));
    if (namen.size() != int(cVelden.size())) {
        Meld(S("F - Foutief aantal velden <%1> in importbestand!").arg(namen.size()));
        return false;
    }
    for (int i = 0; i < namen.size(); ++i)
        if (namen.at(i).trimmed().compare(S(cVelden[size_t(i)]), Qt::CaseInsensitive) != 0) {
            Meld(FouteNamen());
            return false;
        }
    Meld(S("I - Structuur importbestand OK"));
    return true;
}

void TImpLevCSVForm::Verwerk(const QFileInfo& info)
{
    Qumostatus::TCursorGuard cursor;
    FCSV->SetTableName(info.absoluteFilePath());
    FCSV->Open();
    const QList<int>& cellen = FCSV->CellCounts();
    for (int i = 0; i < cellen.size(); ++i)
        if (cellen.at(i) != int(cVelden.size()))
            Qumoutils::RaiseClientError(S("Regel %d van het importbestand heeft geen %d velden gescheiden door \";\"."),
                                        {i + 2, int(cVelden.size())});
    Meld(S("I - Gegevens van CSV bestand ophalen..."));
    QVariantList rijen;
    for (FCSV->First(); !FCSV->Eof(); FCSV->Next()) {
        const QString aantalTekst = Waarde(*FCSV, 1).trimmed();
        // The price is in cents; a text that is no amount counts as 0.
        const Currency prijsCent = Sysutils::StrToCurrDef(Waarde(*FCSV, 2).trimmed(), Currency(0));
        const Currency aantal = Sysutils::StrToCurrDef(aantalTekst, Currency(0));
        // One row for the job: id, total, number, unit price and description, with both amounts in
        // euro. A number of 3 at 1250 cents gives a total of 37.50 and a unit price of 12.50. The
        // total is worked out from the cents and not from the rounded unit price.
        rijen << QVariant(QVariantList{Waarde(*FCSV, 0),
                                       Omrekening::Afronding(aantal * prijsCent / 100, 2).ToDouble(),
                                       Sysutils::StrToInt(aantalTekst),
                                       Omrekening::Afronding(prijsCent / 100, 2).ToDouble(),
                                       Waarde(*FCSV, 3)});
    }
    // The loop left the cursor at the end; this brings the grid back to the first row.
    FCSV->First();
    int geweigerd = 0;
    QString nietVerwerkt;
    if (!rijen.isEmpty()) {
        // Each run takes a new number, so the refused rows read below are those of this run.
        FJobId = GetJobID();
        VulJobData(cSoortCsv, 3);
        FJobData[1] = rijen;
        Meld(S("I - Importeren van gegevens..."));
        ExecuteJob(cJobCsv, FJobId, CreateJobData(FJobData));
        Meld(S("I - Hernoemen CSV bestand..."));
        // Only reached when the job raised no error. From here on info still holds the old name,
        // which the file of refused rows uses too.
        Hernoem(info);

        TQumoClientDataSet* fouten = CDSNietVerwerkt;
        fouten->Close();
        fouten->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        fouten->Open();
        QList<QStringList> regels;
        for (fouten->First(); !fouten->Eof(); fouten->Next()) {
            QStringList regel{S("Fout: ") + fouten->FieldByName(S("J_LONGTEXT1"))->AsString().trimmed()};
            // The server counts the rows from 0 and SetRecNo from 1, so row 0 of the job is record
            // 1 of the file.
            const int rij = fouten->FieldByName(S("J_INTEGER1"))->AsInteger() + 1;
            // A number outside the file gives a line with the error text alone; otherwise the four
            // cells follow the error.
            if (rij >= 1 && rij <= FCSV->RecordCount()) {
                FCSV->SetRecNo(rij);
                for (int i = 0; i < int(cVelden.size()); ++i)
                    regel << Waarde(*FCSV, i);
            }
            regels << regel;
        }
        fouten->Close();
        geweigerd = int(regels.size());
        if (geweigerd > 0) {
            Meld(S("I - Aanmaken bestand met niet verwerkte leveringen..."));
            // Placed beside the import file: lev.csv gives NietVerwerktlev.csv. An older file of
            // that name is overwritten.
            nietVerwerkt = QDir::toNativeSeparators(info.absoluteDir().filePath(S(cNietVerwerkt) + info.fileName()));
            QFile uit(nietVerwerkt);
            if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
                Qumoutils::RaiseClientError(S("Het bestand %s kan niet geschreven worden: %s"),
                                            {nietVerwerkt, uit.errorString()});
            uit.write(Frmimplevcsv::NietVerwerktBestand(regels));
        }
        FCSV->First();
    }
    // Ten rows of which two were refused give 8. A file with only a header gives 0, without a job
    // and without renaming.
    const QString goed = S("De import is gebeurd. Aantal correct verwerkte leveringen : %1").arg(rijen.size() - geweigerd);
    Meld(goed);
    Qumodlg::ShowMessage(goed);
    if (geweigerd > 0) {
        const QString fout = S("Er zijn %1 leveringen niet verwerkt, wegens foutieve gegevens. Deze zijn weggeschreven in "
                               "bestand %2.")
                                 .arg(geweigerd)
                                 .arg(nietVerwerkt);
        Meld(fout);
        Qumodlg::ShowMessage(fout);
    }
}
