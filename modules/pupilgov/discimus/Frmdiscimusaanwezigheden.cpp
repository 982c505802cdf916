/*
 * Shows three kinds of attendance answers from the pupil register, each in a form that turns the
 * answer's text lines into client-side tables. ShowJobDetails is the way in: it puts the query's
 * parameters in the heading, splits the stream with Regels, has Discimusaanwezigheden parse the
 * lines and refills the datasets behind the grids. The first form goes further: Verwerken walks
 * its filled table and lets VerwerkRij copy missing absences through server job 17, so it needs
 * the institution, the enrolment and the rows that ShowJobDetails left. The nursery form keeps two
 * tables in step: scrolling the pupils refilters the schools.
 */
#include "discimus/Frmdiscimusaanwezigheden.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Discimusaanwezigheden.h"
#include "discimus/Fradiscimusjobparams.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIODevice>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The job type passed to PrepareJob, ExecuteJob and CleanJob alike, so that the three steps
// address the same rows on the server.
constexpr int cJobAfwezigheden = 17;
// Verwerken and VerwerkRij name the parameters and fields of these providers by string, so a
// mismatch with the server shows up only at run time.
constexpr auto cCodesProvider = "DSPSelectCodeAfw";
constexpr auto cLeerlingProvider = "DSPGetLLID";
constexpr auto cInInstellingProvider = "DSPSelectLLinIS";
constexpr auto cBestaandProvider = "DSPBestaandeAfw";
constexpr auto cJobdataProvider = "DSPAfwezigIngave";

// Reads from the stream's current position to its end, so a second call on the same device gets
// nothing unless it is rewound. Blank lines are dropped: the three lines "a|b", "  " and "c" give
// a list of two, "a|b" and "c".
QStringList Regels(QIODevice& details)
{
    QStringList lines;
    while (!details.atEnd()) {
        // Decoding per line cannot split a character, since a line feed byte never occurs inside a
        // multi-byte UTF-8 sequence. trimmed() also takes off the line end that readLine leaves
        // on.
        const QString line = QString::fromUtf8(details.readLine()).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Returns the layout of the single tab page, to which the caller adds its widgets. The widgets and
// the layout have Qt parents, so the caller has nothing to delete.
QVBoxLayout* Pagina(TDiscimusJobForm* form, QVBoxLayout* body, const char* tab)
{
    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(S("PCResultaat"));
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S(tab));
    body->addWidget(tabs);
    return new QVBoxLayout(page);
}

// A check box used as an indicator. It stays enabled and so is not greyed, yet the user cannot
// change it; the value comes from setChecked in ShowJobDetails.
QCheckBox* Overzicht(QWidget* parent)
{
    auto* box = new QCheckBox(S("Overzicht"), parent);
    box->setObjectName(S("CBOverzicht"));
    // Read only: it shows what the query asked for.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With the mouse blocked alone, the user could still tab to the box and toggle it with the
    // space bar.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// An absent parameter falls back on "0", and toInt() makes 0 of text that is no number, so both
// count as not asked for. The number matters beyond zero or not: "2" ticks the check box just as
// "1" does, but the attendance form also hands the value itself to ToonSchoolKolommen.
int OverzichtWaarde(const QStringList& params)
{
    return Fradiscimusjobparams::ParamValue(params, S("Overzicht"), S("0")).toInt();
}

} // namespace

TRaadpleegAanwezigheidsInfoForm::TRaadpleegAanwezigheidsInfoForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg aanwezigheden"));
    // The answer's records, filled on the client.
    FCDSAfwezigheden = CreateClientDataSet(QString(), S("Afwezigheden"));
    // CreateDataSet in ShowJobDetails builds an empty table from these definitions for each
    // answer. The dataset was created without a provider name, because its rows come from the
    // answer's text and not from a server query.
    FCDSAfwezigheden->FieldDefs().Add(S("DiscimusID"), TFieldType::ftString, 36);
    FCDSAfwezigheden->FieldDefs().Add(S("Datum"), TFieldType::ftDate);
    FCDSAfwezigheden->FieldDefs().Add(S("Dagdeel"), TFieldType::ftString, 2);
    FCDSAfwezigheden->FieldDefs().Add(S("Code"), TFieldType::ftString, 1);
    FCDSAfwezigheden->FieldDefs().Add(S("Instellingsnummer"), TFieldType::ftString, 6);
    FCDSAfwezigheden->FieldDefs().Add(S("Soortprogramma"), TFieldType::ftString, 1);
    auto* source = CreateDataSource(FCDSAfwezigheden);

    QVBoxLayout* layout = Pagina(this, BodyLayout(), "Overzicht aanwezigheden");
    auto* kop = new QFormLayout();
    FLLeerling = new QLabel(this);
    FLLeerling->setObjectName(S("LLeerling"));
    // The placeholder stands until an answer is shown, and ShowJobDetails uses the same text when
    // the query carries no school year.
    FLSchooljaar = new QLabel(S("(onbekend)"), this);
    FLSchooljaar->setObjectName(S("LSchooljaar"));
    kop->addRow(S("Aanwezigheids informatie voor:"), FLLeerling);
    kop->addRow(S("Schooljaar:"), FLSchooljaar);
    FCBOverzicht = Overzicht(this);
    kop->addRow(FCBOverzicht);
    layout->addLayout(kop);
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRAfwezigheden"));
    FGrid->SetDataSource(source);
    layout->addWidget(FGrid, 1);
    auto* knoppen = new QHBoxLayout();
    FBVerwerken = new QPushButton(S("&Verwerken"), this);
    FBVerwerken->setObjectName(S("BVerwerken"));
    knoppen->addWidget(FBVerwerken);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    FMLog = new QPlainTextEdit(this);
    FMLog->setObjectName(S("MLog"));
    FMLog->setReadOnly(true);
    layout->addWidget(FMLog);
    connect(FBVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));

    // What copying an absence reads on the server.
    FCDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    // These get their parameters and are opened in Verwerken and VerwerkRij, so merely viewing an
    // answer does not need them.
    FCDSLeerling = CreateClientDataSet(S(cLeerlingProvider), S("CDSLeerling"));
    FCDSInInstelling = CreateClientDataSet(S(cInInstellingProvider), S("CDSInInstelling"));
    FCDSBestaand = CreateClientDataSet(S(cBestaandProvider), S("CDSBestaand"));
    FCDSJobdata = CreateClientDataSet(S(cJobdataProvider), S("CDSJobdata"));
    AddReportDef(S("Overzicht Discimus Afwezigheden"), S("DiscimusAfwezigheden.arf"), true);
}

// Owns: the rows of job 17 it prepared on the server.
TRaadpleegAanwezigheidsInfoForm::~TRaadpleegAanwezigheidsInfoForm()
{
    // Without an id no row was ever prepared for this screen, so there is nothing to clean.
    if (FJobID <= 0)
        return;
    // Destructors are noexcept by default: an exception that got out of here would end the
    // program.
    try {
        CleanJob(cJobAfwezigheden, FJobID, QVariant());
    } catch (const std::exception&) {
        // The screen goes anyway; the server drops a session's jobs itself.
    }
}

// Hands the report registered in the constructor the rows that exist only on the client.
QList<TDataSet*> TRaadpleegAanwezigheidsInfoForm::ExtraReportDataSets() const
{
    return {FCDSAfwezigheden};
}

// Skipping empty parts makes an empty log an empty list; a plain split would give one empty line.
QStringList TRaadpleegAanwezigheidsInfoForm::LogRegels() const
{
    return FMLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TRaadpleegAanwezigheidsInfoForm::Log(const QString& line)
{
    FMLog->appendPlainText(line);
}

// Reads the row the cursor is on, so within VerwerkRij the result depends on the loop in
// Verwerken, which moves that cursor.
QVariant TRaadpleegAanwezigheidsInfoForm::Waarde(const char* field) const
{
    return FCDSAfwezigheden->FieldByName(S(field))->Value();
}

// Fetches the institution's codes, then the pupil behind the enrolment, then handles the answer
// row by row. A row for which VerwerkRij returns false does not stop the run. geslaagd can only
// fall to false, so with rows that go well, fail and go well the log still ends with the error
// lines.
void TRaadpleegAanwezigheidsInfoForm::Verwerken()
{
    FMLog->clear();
    bool geslaagd = true;
    if (FCDSCodes->Active())
        FCDSCodes->Close();
    // The parameter has to be set before the dataset opens, hence the close above. It makes the
    // codes those of the institution whose answer was shown last.
    FCDSCodes->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
    FCDSCodes->Open();

    Log(S("I - Opvragen leerling ID"));
    // Translates the enrolment id into the pupil's LL_ID, which the checks and the job in
    // VerwerkRij work with.
    FCDSLeerling->RefreshParam(S("IUID"), FInuitID);
    if (FCDSLeerling->IsEmpty()) {
        Log(S("W - ID Leerling niet gevonden!!!"));
        // Nothing can be copied without the pupil: the run has failed.
        geslaagd = false;
    } else {
        const int llID = FCDSLeerling->FieldByName(S("LL_ID"))->AsInteger();
        Log(S("I - ID Leerling gevonden : ") + QString::number(llID) + S(" voor ") +
            FCDSLeerling->FieldByName(S("LL_NAAMSORT"))->AsString() + S(" ") +
            FCDSLeerling->FieldByName(S("LL_VOORNAAMSORT"))->AsString());
        // The table exists only after ShowJobDetails has created it; without an answer there are
        // no rows to walk.
        if (FCDSAfwezigheden->Active()) {
            for (FCDSAfwezigheden->First(); !FCDSAfwezigheden->Eof(); FCDSAfwezigheden->Next()) {
                if (!VerwerkRij(llID))
                    geslaagd = false;
                // The next row reuses the same job id, so what this row prepared has to go first.
                // VerwerkRij edits the record FCDSJobdata opens on, and that must belong to the
                // absence at hand. A failure to clean counts as an error of the run but does not
                // end the loop.
                try {
                    CleanJob(cJobAfwezigheden, FJobID, QVariant());
                } catch (const EQumoError& e) {
                    Log(S("E - ") + e.Message());
                    geslaagd = false;
                }
            }
            // The loop moved the cursor that the grid shows as well; this puts the user back on
            // the top row.
            FCDSAfwezigheden->First();
        }
    }
    if (geslaagd) {
        Log(S("I - Verwerking zonder fouten."));
    } else {
        Log(S("E - Er werden fouten gevonden tijdens het verwerken van de afwezigheden!!!"));
        Log(S("E - Gelieve deze log na te kijken."));
    }
}

// Decides on the current row in a fixed order: skip when the first query finds a row, skip when
// the absence is already registered, fail when the code is unknown, and only then prepare, edit
// and execute the job. The checks come before GetJobID, so a first run in which no row needs
// copying leaves FJobID at -1.
bool TRaadpleegAanwezigheidsInfoForm::VerwerkRij(int llID)
{
    const QDate datum = Waarde("Datum").toDate();
    const QString dagdeel = Waarde("Dagdeel").toString();
    const QString code = Waarde("Code").toString();
    Log(S("I - Nagaan of afwezigheid voor datum ") + datum.toString(S("dd/MM/yyyy")) + S(" verwerkt moet worden"));
    if (FCDSInInstelling->Active())
        FCDSInInstelling->Close();
    FCDSInInstelling->ParamByName(S("LLID"))->SetValue(llID);
    FCDSInInstelling->ParamByName(S("IUID"))->SetValue(FInuitID);
    FCDSInInstelling->ParamByName(S("AFWDATE"))->SetValue(datum);
    FCDSInInstelling->Open();
    // Finding a row at all settles it; its contents are not looked at.
    if (!FCDSInInstelling->IsEmpty()) {
        Log(S("I - Geen verwerking afwezigheid nodig."));
        return true;
    }
    if (FCDSBestaand->Active())
        FCDSBestaand->Close();
    // The half day is part of the question, so the two halves of one date are looked up
    // separately.
    FCDSBestaand->ParamByName(S("Dagdeel"))->SetValue(dagdeel);
    FCDSBestaand->ParamByName(S("LLID"))->SetValue(llID);
    FCDSBestaand->ParamByName(S("Datum"))->SetValue(datum);
    FCDSBestaand->Open();
    if (!FCDSBestaand->IsEmpty()) {
        Log(S("I - Geen verwerking afwezigheid; bestaat reeds."));
        return true;
    }
    Log(S("I - Afwezigheid verwerken."));

    // The register's code must be the institution's own code and its
    // Discimus code both.
    QVariant codeID;
    // An empty code is let through without a search; codeID then stays an invalid QVariant and is
    // written as such further on. For code "B", a record with AC_CODE "B" and AC_DISCIMUS "Z" is
    // passed over.
    if (!code.isEmpty()) {
        for (FCDSCodes->First(); !FCDSCodes->Eof(); FCDSCodes->Next()) {
            if (FCDSCodes->FieldByName(S("AC_CODE"))->AsString() == code &&
                FCDSCodes->FieldByName(S("AC_DISCIMUS"))->AsString() == code) {
                codeID = FCDSCodes->FieldByName(S("AC_ID"))->AsInteger();
                break;
            }
        }
        // Being set, not the value, marks the code as found, so an AC_ID of 0 would count as a
        // match too.
        if (!codeID.isValid()) {
            Log(S("E - Afwezigheidcode <") + code + S("> niet gevonden"));
            return false;
        }
    }

    // From here on an EQumoError is the failure of this row only: it is logged and answered with
    // false, and Verwerken goes on with the next row.
    try {
        // One value serves both PrepareJob and ExecuteJob, so that both work on the same day and
        // pupil.
        const QVariant data = CreateJobData({-1, datum, 0, QString::number(llID)});
        Log(S("I - Starten voorbereiding jobdata"));
        // Taken once and then kept: later rows and later runs use the same id, and the destructor
        // cleans by it.
        if (FJobID <= 0) {
            FJobID = GetJobID();
            Log(S("I - JobID jobdata = ") + QString::number(FJobID));
        }
        PrepareJob(cJobAfwezigheden, FJobID, data);
        Log(S("I - Voorbereiding jobdata OK"));

        Log(S("I - Bijwerken jobdata"));
        FCDSJobdata->RefreshParam(S("JOBID"), FJobID);
        // The code can only go into a row that the preparation made, so an empty result fails this
        // absence even though nothing was thrown.
        if (FCDSJobdata->IsEmpty()) {
            Log(S("E - Fout bij openen- of geen gegevens jobdata"));
            return false;
        }
        Log(S("I - Open jobdata gegevens OK, ") + QString::number(FCDSJobdata->RecordCount()) + S(" records"));
        FCDSJobdata->Edit();
        // One job row holds both halves of a day in separate columns. "V" selects J_SHORTTEXT2
        // with J_INTEGER8; any other value, an empty one included, selects J_SHORTTEXT3 with
        // J_INTEGER11. The code's text and its id must land in the same half, hence one flag for
        // both.
        const bool voormiddag = dagdeel == S("V");
        TField* codeVeld = FCDSJobdata->FieldByName(voormiddag ? S("J_SHORTTEXT2") : S("J_SHORTTEXT3"));
        // The text is cut to the width of the field, and a size of 0 counts as no limit: with size
        // 1, "AB" is stored as "A".
        codeVeld->SetValue(codeVeld->Size() > 0 ? code.left(codeVeld->Size()) : code);
        FCDSJobdata->FieldByName(voormiddag ? S("J_INTEGER8") : S("J_INTEGER11"))->SetValue(codeID);
        FCDSJobdata->Post();
        // Post changes only the client's copy. The job runs on the server, so the edit has to be
        // sent before ExecuteJob.
        FCDSJobdata->ApplyUpdates(0);
        Log(S("I - Bijwerken jobdata OK"));

        Log(S("I - Bijwerken afwezigheden dmv jobdata"));
        ExecuteJob(cJobAfwezigheden, FJobID, data);
        Log(S("I - Afwezigheden werden bijgewerkt!"));
    } catch (const EQumoError& e) {
        // An error between Edit and Post leaves the dataset in an edit state; cancelling drops the
        // half-made change before the next row uses the dataset again.
        if (FCDSJobdata->Active() && (FCDSJobdata->State() == dsEdit || FCDSJobdata->State() == dsInsert))
            FCDSJobdata->Cancel();
        Log(S("E - ") + e.Message());
        return false;
    }
    return true;
}

// Besides filling the screen this keeps the institution and enrolment for a later Verwerken. It
// can be called again for another answer: the table is closed and rebuilt, so rows of two answers
// do not mix.
void TRaadpleegAanwezigheidsInfoForm::ShowJobDetails(int, int instellingID, const QStringList& params,
                                                     QIODevice& details)
{
    FInstellingID = instellingID;
    // A missing parameter gives -1, and text that is no number gives 0.
    FInuitID = Fradiscimusjobparams::ParamValue(params, S("InuitID"), S("-1")).toInt();
    FLLeerling->setText(Fradiscimusjobparams::ParamValue(params, S("Leerling")));
    FLSchooljaar->setText(Fradiscimusjobparams::ParamValue(params, S("Schooljaar"), S("(onbekend)")));
    const int overzicht = OverzichtWaarde(params);
    FOverzicht = overzicht;
    FCBOverzicht->setChecked(overzicht != 0);

    if (FCDSAfwezigheden->Active())
        FCDSAfwezigheden->Close();
    // The previous call ended by locking the table, so it has to be made writable before rows can
    // be appended.
    FCDSAfwezigheden->SetReadOnly(false);
    FCDSAfwezigheden->CreateDataSet();
    for (const Discimusaanwezigheden::TAanwezigheid& r : Discimusaanwezigheden::LeesAanwezigheden(Regels(details))) {
        FCDSAfwezigheden->Append();
        FCDSAfwezigheden->FieldByName(S("DiscimusID"))->SetValue(r.DiscimusID);
        // A date that could not be read is stored as null, so the row stays in the table with an
        // empty date.
        FCDSAfwezigheden->FieldByName(S("Datum"))->SetValue(r.Datum.isValid() ? QVariant(r.Datum) : QVariant());
        FCDSAfwezigheden->FieldByName(S("Dagdeel"))->SetValue(r.Dagdeel);
        FCDSAfwezigheden->FieldByName(S("Code"))->SetValue(r.Code);
        FCDSAfwezigheden->FieldByName(S("Instellingsnummer"))->SetValue(r.Instellingsnummer);
        FCDSAfwezigheden->FieldByName(S("Soortprogramma"))->SetValue(r.Soortprogramma);
        FCDSAfwezigheden->Post();
    }
    FCDSAfwezigheden->First();
    // The grid must not alter the answer, because VerwerkRij registers what it reads from these
    // rows.
    FCDSAfwezigheden->SetReadOnly(true);
    FCDSAfwezigheden->SetDisplayLabels({{"Soortprogramma", "Soort programma"}});
    // Whether the school columns show depends on the overview number of the query. Hiding affects
    // only the display; the fields keep their values.
    const bool scholen = Discimusaanwezigheden::ToonSchoolKolommen(overzicht);
    FCDSAfwezigheden->FieldByName(S("Instellingsnummer"))->SetVisible(scholen);
    FCDSAfwezigheden->FieldByName(S("Soortprogramma"))->SetVisible(scholen);
    FGrid->SetColumnOrder({S("Datum"), S("Dagdeel"), S("Code"), S("Instellingsnummer"), S("Soortprogramma"),
                           S("DiscimusID")});
}

TRaadpleegTotalenAanwezigheidsInfoForm::TRaadpleegTotalenAanwezigheidsInfoForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg totalen aanwezigheden"));
    FCDSTotalen = CreateClientDataSet(QString(), S("Totalen"));
    FCDSTotalen->FieldDefs().Add(S("Code"), TFieldType::ftString, 2);
    FCDSTotalen->FieldDefs().Add(S("Aantal"), TFieldType::ftInteger);
    auto* source = CreateDataSource(FCDSTotalen);

    // Nothing here needs the server: the heading comes from the query's parameters and the counts
    // from the answer.
    QVBoxLayout* layout = Pagina(this, BodyLayout(), "Overzicht totalen aanwezigheden");
    auto* kop = new QFormLayout();
    FLLeerling = new QLabel(this);
    FLLeerling->setObjectName(S("LLeerling"));
    FLSchooljaar = new QLabel(this);
    FLSchooljaar->setObjectName(S("LSchooljaar"));
    kop->addRow(S("Totalen aanwezigheidscodes voor:"), FLLeerling);
    kop->addRow(S("Schooljaar:"), FLSchooljaar);
    FCBOverzicht = Overzicht(this);
    kop->addRow(FCBOverzicht);
    layout->addLayout(kop);
    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRTotalen"));
    grid->SetDataSource(source);
    layout->addWidget(grid, 1);
}

// Follows the same sequence as the attendance form: close, unlock, rebuild, fill, lock. Leaving
// out the unlock would make the second answer shown in this form fail on Append.
void TRaadpleegTotalenAanwezigheidsInfoForm::ShowJobDetails(int, int, const QStringList& params, QIODevice& details)
{
    FLLeerling->setText(Fradiscimusjobparams::ParamValue(params, S("Leerling")));
    FLSchooljaar->setText(Fradiscimusjobparams::ParamValue(params, S("Schooljaar")));
    FCBOverzicht->setChecked(OverzichtWaarde(params) != 0);
    if (FCDSTotalen->Active())
        FCDSTotalen->Close();
    FCDSTotalen->SetReadOnly(false);
    FCDSTotalen->CreateDataSet();
    for (const Discimusaanwezigheden::TTotaal& t : Discimusaanwezigheden::LeesTotalen(Regels(details))) {
        FCDSTotalen->Append();
        FCDSTotalen->FieldByName(S("Code"))->SetValue(t.Code);
        FCDSTotalen->FieldByName(S("Aantal"))->SetValue(t.Aantal);
        FCDSTotalen->Post();
    }
    FCDSTotalen->First();
    FCDSTotalen->SetReadOnly(true);
}

TRaadpleegAanwezighedenKleutersForm::TRaadpleegAanwezighedenKleutersForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg aanwezigheden kleuters"));
    FCDSLeerlingen = CreateClientDataSet(QString(), S("Leerlingen"));
    FCDSLeerlingen->FieldDefs().Add(S("LLID"), TFieldType::ftString, 20);
    FCDSLeerlingen->FieldDefs().Add(S("Voornaam"), TFieldType::ftString, 50);
    FCDSLeerlingen->FieldDefs().Add(S("Familienaam"), TFieldType::ftString, 50);
    FCDSLeerlingen->FieldDefs().Add(S("TotaalAanwezig"), TFieldType::ftInteger);
    FCDSScholen = CreateClientDataSet(QString(), S("Scholen"));
    FCDSScholen->FieldDefs().Add(S("LLID"), TFieldType::ftString, 20);
    FCDSScholen->FieldDefs().Add(S("Instellingsnummer"), TFieldType::ftString, 6);
    FCDSScholen->FieldDefs().Add(S("SoortProgramma"), TFieldType::ftString, 30);
    FCDSScholen->FieldDefs().Add(S("Aanwezigheden"), TFieldType::ftInteger);
    auto* dsLeerlingen = CreateDataSource(FCDSLeerlingen);
    auto* dsScholen = CreateDataSource(FCDSScholen);
    // The link between the two tables: LLID occurs in both, and each move to another pupil sets a
    // new filter on the schools.
    FCDSLeerlingen->AfterScroll = [this](TDataSet&) { FilterScholen(); };

    QVBoxLayout* layout = Pagina(this, BodyLayout(), "Aanwezigheden kleuters");
    auto* kop = new QFormLayout();
    FEDSchooljaar = new QLineEdit(this);
    FEDSchooljaar->setObjectName(S("EDSchooljaar"));
    FEDSchooljaar->setReadOnly(true);
    kop->addRow(S("Schooljaar:"), FEDSchooljaar);
    layout->addLayout(kop);
    FGRLeerlingen = new TQumoDBgrid(this);
    FGRLeerlingen->setObjectName(S("GRLeerlingen"));
    FGRLeerlingen->SetDataSource(dsLeerlingen);
    layout->addWidget(FGRLeerlingen, 2);
    FGRScholen = new TQumoDBgrid(this);
    FGRScholen->setObjectName(S("GRScholen"));
    FGRScholen->SetDataSource(dsScholen);
    layout->addWidget(FGRScholen, 1);
    AddReportDef(S("AanwezighedenKleuters"), S("DiscimusAanwezighedenKleuters.arf"), true);
}

QList<TDataSet*> TRaadpleegAanwezighedenKleutersForm::ExtraReportDataSets() const
{
    return {FCDSLeerlingen, FCDSScholen};
}

// Without a current pupil the filter becomes LLID = '', which hides every school row that carries
// an id.
void TRaadpleegAanwezighedenKleutersForm::FilterScholen()
{
    // The pupils can scroll before the schools table has been created.
    if (!FCDSScholen->Active())
        return;
    const QString llID =
        FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty() ? FCDSLeerlingen->FieldByName(S("LLID"))->AsString()
                                                                 : QString();
    // Quotes in the id are doubled so that it stays one literal: a'b gives LLID = 'a''b'.
    FCDSScholen->SetFilter(S("LLID = '") + QString(llID).replace(S("'"), S("''")) + S("'"));
    FCDSScholen->SetFiltered(true);
}

void TRaadpleegAanwezighedenKleutersForm::ShowJobDetails(int, int, const QStringList&, QIODevice& details)
{
    // The whole answer is parsed before the screen is touched, so an invalid one leaves the
    // earlier year and tables standing.
    const QStringList lines = Regels(details);
    const Discimusaanwezigheden::TKleuterAntwoord antwoord = Discimusaanwezigheden::LeesKleuters(lines);
    if (!antwoord.Geldig) {
        // A conversion error: nothing is shown.
        Qumodlg::QumoError(S("'") + lines.first().section(QLatin1Char('|'), 0, 0).trimmed() +
                  S("' is geen geldige gehele waarde voor het schooljaar."));
        return;
    }
    if (!lines.isEmpty())
        FEDSchooljaar->setText(Discimusaanwezigheden::SchooljaarTekst(antwoord.Schooljaar));
    for (TQumoClientDataSet* ds : {FCDSLeerlingen, FCDSScholen}) {
        if (ds->Active())
            ds->Close();
        // The filter still names a pupil of the previous answer and would hide the new rows.
        ds->SetFiltered(false);
        ds->SetReadOnly(false);
        ds->CreateDataSet();
    }
    const bool bezig = FCDSLeerlingen->AfterScroll != nullptr;
    auto scroll = FCDSLeerlingen->AfterScroll;
    // Filling the pupils moves the cursor, and each move would refilter the schools while they are
    // being built. The handler is set aside for both loops and put back before the cursor goes to
    // the first pupil.
    FCDSLeerlingen->AfterScroll = nullptr;
    for (const Discimusaanwezigheden::TKleuter& k : antwoord.Leerlingen) {
        FCDSLeerlingen->Append();
        FCDSLeerlingen->FieldByName(S("LLID"))->SetValue(k.LLID);
        FCDSLeerlingen->FieldByName(S("Voornaam"))->SetValue(k.Voornaam);
        FCDSLeerlingen->FieldByName(S("Familienaam"))->SetValue(k.Familienaam);
        FCDSLeerlingen->FieldByName(S("TotaalAanwezig"))->SetValue(k.TotaalAanwezig);
        FCDSLeerlingen->Post();
    }
    for (const Discimusaanwezigheden::TKleuterSchool& sc : antwoord.Scholen) {
        FCDSScholen->Append();
        FCDSScholen->FieldByName(S("LLID"))->SetValue(sc.LLID);
        FCDSScholen->FieldByName(S("Instellingsnummer"))->SetValue(sc.Instellingsnummer);
        // Stored as readable text, which is why this column is 30 wide against 1 in the attendance
        // table.
        FCDSScholen->FieldByName(S("SoortProgramma"))->SetValue(Discimusaanwezigheden::SoortProgrammaTekst(sc.SoortProgramma));
        FCDSScholen->FieldByName(S("Aanwezigheden"))->SetValue(sc.Aanwezigheden);
        FCDSScholen->Post();
    }
    if (bezig)
        FCDSLeerlingen->AfterScroll = scroll;
    for (TQumoClientDataSet* ds : {FCDSLeerlingen, FCDSScholen}) {
        ds->First();
        ds->SetReadOnly(true);
    }
    FCDSLeerlingen->SetDisplayLabels({{"TotaalAanwezig", "Totaal aantal halve dagen aanwezig"}});
    // Hidden from the user, but FilterScholen still reads the field to match the two tables.
    FCDSLeerlingen->HideFields({"LLID"});
    FCDSScholen->SetDisplayLabels(
        {{"SoortProgramma", "Soort programma"}, {"Aanwezigheden", "Aantal halve dagen aanwezig"}});
    FCDSScholen->HideFields({"LLID"});
    // Called outright, so that the schools match the first pupil whether or not First() fired the
    // scroll event.
    FilterScholen();
}
