/*
 * Manages report forms kept as dataset records: code, description and type, plus a column list and
 * a form file that are both stored as blobs. The main form lets the column dialogs work on a list
 * loaded from its blob, and passes the form blob through a working file on disk to the report
 * designer and back. If a record has no form yet, the start dialog supplies a file to copy. Sample
 * data follows the column list: DefinieerVelden derives the fields, VulVoorbeeld fills the rows,
 * and the result is saved for the designer or the user. Blobs are written with the dataset in
 * insert or edit; column changes and clearing stay pending, while storing a designed form posts
 * the record. The copy dialog stands apart and edits a list of old=new column numbers.
 */
#include "forms/Frmrapportformulieren.h"

#include "Schermdelen.h"
#include "Rapportformulier.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "reportdesigner/Reportdesigner.h"
#include "rtl/Format.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPRapportFormulieren";
// Widths of the KOLOM text fields that DefinieerVelden makes: 30 characters for a points column,
// and for a remark column 255 normally or 2550 in the web variant.
constexpr int cVeldPunt = 30;
constexpr int cVeldOpmerking = 255;
constexpr int cVeldWebOpmerking = 2550;
// Style numbers written to the STIJL fields of the sample rows: 3 on rows with values, 4 on rows
// with column headings.
constexpr int cStijlPunt = 3;
constexpr int cStijlPeriode = 4;

// Opmerking draws an index below 10 from this list, so the array size and that bound must change
// together.
const char* const cOpmerkingen[10] = {"Goed",    "Goed zo",     "Uitstekend", "Harder studeren",
                                      "Slordig", "Je kan beter", "Uitmuntend", "Huiswerk op tijd inleveren",
                                      "Geschrift verzorgen", "Flink"};

// Each form type with its caption.
QString TypeNaam(int type)
{
    // A number outside the table gives an empty caption, so a stored type without a caption shows
    // as blank in the grid and is never used as an index.
    if (type < 0 || type >= int(std::size(Admtypes::TRFStrings)))
        return QString();
    return Admtypes::TRFStrings[type].toString();
}

// The column dialog fills its list with these names and turns the chosen one back into a type with
// GetKolomTypeFromString. A name must therefore equal the enum name, with or without "kt" and in
// any case, or the choice can't be confirmed.
QString KolomTypeNaam(TKolomType type)
{
    const int index = int(type);
    return index >= 0 && index < 3 ? S(Rapportformulier::ColTypeNames[index]) : S("?");
}

// One row of sample data being made: the fields set in order, VOLGORDE
// counted over the file.
class TVoorbeeld
{
public:
    // Holds references to the dataset, the column list and the random generator, so all three must
    // outlive this object. The dataset must already have been created with the fields from
    // DefinieerVelden.
    TVoorbeeld(TDataSet& dataSet, const TKolombeschrijvingen& kolommen, QRandomGenerator& random)
        : FData(dataSet), FKolommen(kolommen), FRandom(random)
    {
    }

    // Starts a row. Each row runs Begin, then Zet, Kolom or Waarden in any order, then Klaar to
    // post it. The three id fields get the same number, and VOLGORDE counts on from 0 over the
    // life of the object, so one object must write the whole file.
    void Begin(int id, int lijnType)
    {
        FData.Append();
        // Opmerking may repeat the previous remark; clearing it here keeps a remark from carrying
        // over into the next row.
        FOpmerking.clear();
        Zet("LL_ID", id);
        Zet("LB_ID", id);
        Zet("IU_ID", id);
        Zet("LIJNTYPE", lijnType);
        Zet("VOLGORDE", FVolgorde++);
    }
    void Zet(const char* veld, const QVariant& waarde) { FData.FieldByName(S(veld))->SetValue(waarde); }
    void Kolom(int n, const QString& tekst, int stijl)
    {
        // Not every column has a KOLOM field: DefinieerVelden leaves it out for an attitude column
        // outside the web variant. The text is then dropped, but the STIJL field exists for every
        // column and is always written.
        if (TField* kolom = FData.FindField(S("KOLOM%1").arg(n)))
            kolom->SetAsString(tekst);
        FData.FieldByName(S("STIJL%1").arg(n))->SetAsInteger(stijl);
    }
    // Every column with a sample value; remarks only when asked.
    void Waarden(int stijl, bool opmerkingen)
    {
        // The list counts from 0 and the field names from 1, so list item 0 fills KOLOM1 and
        // STIJL1. A type without a sample value gets an empty text.
        for (int i = 0; i < FKolommen.Count(); ++i) {
            const TKolomType type = FKolommen.Kolom(i)->KolomType();
            QString tekst;
            if (type == ktPunt)
                tekst = QString::number(Punt());
            else if (type == ktOpmerking && opmerkingen)
                tekst = Opmerking();
            Kolom(i + 1, tekst, stijl);
        }
    }
    void Klaar() { FData.Post(); }

private:
    // Gives a low mark one time in five: 1 + (0..3) is 1 to 4. The other draws give 5 + (0..5), so
    // 5 to 10.
    int Punt()
    {
        if (FRandom.bounded(5) == 0)
            return 1 + int(FRandom.bounded(4));
        return 5 + int(FRandom.bounded(6));
    }
    // Half of the calls draw a new remark, the others return the last one of this row. A row thus
    // starts with empty remarks until the first draw succeeds, and later columns can repeat the
    // same text.
    QString Opmerking()
    {
        if (FRandom.bounded(2) == 0)
            FOpmerking = S(cOpmerkingen[FRandom.bounded(10)]);
        return FOpmerking;
    }

    TDataSet& FData;
    const TKolombeschrijvingen& FKolommen;
    QRandomGenerator& FRandom;
    QString FOpmerking;
    int FVolgorde = 0;
};

} // namespace

// ------------------------------------------------------------------ sample data

namespace Rapportformulieren {

// Replaces the dataset's field definitions, so it must run before CreateDataSet. Overview rows
// carry the pupil's name and number; the other types carry subject and teacher fields.
// VulVoorbeeld sets these fields by name, so both functions must be changed together.
void DefinieerVelden(TDataSet& dataSet, int rfType, const TKolombeschrijvingen& kolommen, bool web)
{
    TFieldDefs& defs = dataSet.FieldDefs();
    defs.Clear();
    for (const char* veld : {"LL_ID", "LB_ID", "IU_ID", "LIJNTYPE", "VOLGORDE"})
        defs.Add(S(veld), TFieldType::ftInteger, 0, true);
    if (rfType == rfOverzicht) {
        defs.Add(S("Naam"), TFieldType::ftString, 50);
        defs.Add(S("Voornaam"), TFieldType::ftString, 30);
        defs.Add(S("Klasnummer"), TFieldType::ftInteger);
    } else {
        defs.Add(S("RIJ"), TFieldType::ftInteger, 0, true);
        defs.Add(S("VAK"), TFieldType::ftString, 128);
        defs.Add(S("VAKCODE"), TFieldType::ftString, 10);
        defs.Add(S("VAKID"), TFieldType::ftInteger);
        defs.Add(S("MA_ID"), TFieldType::ftInteger);
        defs.Add(S("MN_ID"), TFieldType::ftInteger);
        defs.Add(S("PS_ID"), TFieldType::ftInteger);
        defs.Add(S("PS_CODE"), TFieldType::ftString, 5);
        defs.Add(S("PS_NAAM"), TFieldType::ftString, 50);
        defs.Add(S("PS_VOORNAAM"), TFieldType::ftString, 50);
    }
    // Fields are numbered by list position, including columns that get no text field. With the
    // types points, attitude, remark outside the web variant this gives KOLOM1 and KOLOM3, but
    // STIJL1, STIJL2 and STIJL3. Numbering therefore stays equal to the column order, with a gap
    // where there is no text.
    for (int i = 0; i < kolommen.Count(); ++i) {
        const TKolomType type = kolommen.Kolom(i)->KolomType();
        if (type == ktPunt)
            defs.Add(S("KOLOM%1").arg(i + 1), TFieldType::ftString, cVeldPunt);
        else if (type == ktOpmerking || (web && type == ktAttitude))
            defs.Add(S("KOLOM%1").arg(i + 1), TFieldType::ftString, web ? cVeldWebOpmerking : cVeldOpmerking);
        defs.Add(S("STIJL%1").arg(i + 1), TFieldType::ftInteger, 0, true);
    }
}

// Fills a dataset made by DefinieerVelden with the same form type and columns. An overview gets 13
// rows: two heading rows, ten pupils and a closing row with id -1. Each other type gets 31 rows
// for each of ten pupils, 310 in all. The texts and marks are random, the row structure is fixed.
void VulVoorbeeld(TDataSet& dataSet, int rfType, const TKolombeschrijvingen& kolommen, QRandomGenerator& random)
{
    TVoorbeeld rij(dataSet, kolommen, random);
    if (rfType == rfOverzicht) {
        // Two heading rows come first, with line types 0 and 1. For column 3 they read "Per3" and
        // "Vak3".
        for (int lijn : {0, 1}) {
            rij.Begin(-1, lijn);
            rij.Zet("Klasnummer", -1);
            rij.Zet("Naam", S("Leerling -1"));
            rij.Zet("Voornaam", S("Voornaam -1"));
            for (int n = 1; n <= kolommen.Count(); ++n)
                rij.Kolom(n, (lijn == 0 ? S("Per") : S("Vak")) + QString::number(n), cStijlPeriode);
            rij.Klaar();
        }
        // The numbers 1 to 10 become pupil rows with line type 2. The closing -1 gives one extra
        // row with line type 3, filled with values in the same way.
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}) {
            rij.Begin(i, i < 0 ? 3 : 2);
            rij.Zet("Klasnummer", i);
            rij.Zet("Naam", S("Leerling ") + QString::number(i));
            rij.Zet("Voornaam", S("Voornaam ") + QString::number(i));
            rij.Waarden(cStijlPunt, true);
            rij.Klaar();
        }
        return;
    }
    // Starts a row and sets the fields shared by all individual rows. MN_ID and PS_ID begin at -1
    // and are overwritten only by the rows made in deel; the PS text fields stay unset on the
    // other rows.
    const auto lijn = [&](int id, int type, int nr, const QString& code, const QString& vak, int vakID, int maID) {
        rij.Begin(id, type);
        rij.Zet("RIJ", nr);
        rij.Zet("VAKCODE", code);
        rij.Zet("VAK", vak);
        rij.Zet("VAKID", vakID);
        rij.Zet("MA_ID", maID);
        rij.Zet("MN_ID", -1);
        rij.Zet("PS_ID", -1);
    };
    for (int i = 1; i <= 10; ++i) {
        // Each pupil starts with two heading rows: line type 1 with long texts on RIJ 3, and line
        // type 7 with short ones on RIJ 2. A points column 1 reads "Periode1" and "P1", a remark
        // column 2 reads "Opmerking2" and "OP2". VOLGORDE follows the order of writing, so here it
        // runs against RIJ.
        for (int type : {1, 7}) {
            lijn(i, type, type == 1 ? 3 : 2, QString(), QString(), -1, -1);
            for (int n = 1; n <= kolommen.Count(); ++n) {
                const bool punt = kolommen.Kolom(n - 1)->KolomType() == ktPunt;
                const QString tekst = type == 1 ? (punt ? S("Periode") : S("Opmerking")) : (punt ? S("P") : S("OP"));
                rij.Kolom(n, tekst + QString::number(n), cStijlPeriode);
            }
            rij.Klaar();
        }
        lijn(i, 2, 4, S("Tot"), S("Totaal"), -1, -1);
        rij.Waarden(cStijlPunt, false);
        rij.Klaar();
        // RIJ 2 and 3 are the headings and 4 is the total, so the blocks begin at 5. Each of the
        // two blocks writes 1 block row, 5 subject rows and 8 part rows, 14 together, so RIJ ends
        // at 32 for every pupil.
        int nr = 5;
        for (int b = 1; b <= 2; ++b) {
            lijn(i, 3, nr++, S("B%1").arg(b), S("Blok%1").arg(b), b, b);
            rij.Waarden(cStijlPunt, false);
            rij.Klaar();
            for (int s = 1; s <= 5; ++s) {
                // The subject number joins block and position: block 2, subject 3 gives 23. The
                // parts use this number and the number plus 5 as ids, so subject 11 has parts 11
                // and 16. With five subjects in a block, 16 to 18 stay free for the second parts;
                // more subjects would make the ids overlap.
                const int v = 10 * b + s;
                lijn(i, 4, nr++, S("V%1").arg(v), S("Vak %1").arg(v), v, v);
                rij.Waarden(cStijlPunt, false);
                rij.Klaar();
                // Writes one part row below its subject and moves the shared row counter on.
                // Subject position 2 gives PS_ID 202 and PS_CODE "PS002". Of the individual rows
                // only these ask for remarks, so the remark columns of total, block and subject
                // rows stay empty.
                const auto deel = [&](int o, int id) {
                    lijn(i, 5, nr++, S("V%1O%2").arg(v).arg(o), S(" %1 O%2").arg(v).arg(o), id, id);
                    rij.Zet("MN_ID", id);
                    rij.Zet("PS_ID", 101 * s);
                    rij.Zet("PS_CODE", Sysutils::Format(S("PS%.3d"), {s}));
                    rij.Zet("PS_NAAM", Sysutils::Format(S("Naam%.3d"), {s}));
                    rij.Zet("PS_VOORNAAM", Sysutils::Format(S("Vooraam%.3d"), {s}));
                    rij.Waarden(cStijlPunt, true);
                    rij.Klaar();
                };
                deel(1, v);
                // Only the first three subjects of a block get a second part, so the sample shows
                // subjects with one part as well as with two.
                if (s <= 3)
                    deel(2, v + 5);
            }
        }
    }
}

// Reduces a stored name to its last path part, so that EditFormulier can join it to the local
// report folder. "C:\rap\klas.arf" becomes "klas.arf". Backslashes are turned first because the
// split looks only for forward slashes. A name that ends up empty, "." or ".." is replaced by one
// built from the record's code, such as "Rapport-R1.arf".
QString WerkBestandsnaam(const QString& bewaardeNaam, const QString& code)
{
    QString naam = bewaardeNaam;
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    naam = naam.section(QLatin1Char('/'), -1).trimmed();
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String(".."))
        naam = Qumoutils::MakeValidfileName(S("Rapport-") + code + S(".arf"));
    return naam;
}

// Accepts the enum name with or without "kt", ignoring case: "punt" fails as it stands, then
// matches as "ktpunt". The index in the table is cast to the enum, so the table must keep the
// enum's order. Any other text, an empty one included, raises an error.
TKolomType GetKolomTypeFromString(const QString& text)
{
    static const char* const namen[3] = {"ktPunt", "ktOpmerking", "ktAttitude"};
    for (const QString& kandidaat : {text, S("kt") + text})
        for (int i = 0; i < 3; ++i)
            if (kandidaat.compare(S(namen[i]), Qt::CaseInsensitive) == 0)
                return TKolomType(i);
    Qumoutils::RaiseClientError(S("Invalid input (%s) for GetKolomTypeFromString"), {text});
}

} // namespace Rapportformulieren

// ------------------------------------------------------------------ start dialog

TStartRapportFormulierForm::TStartRapportFormulierForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Nieuw rapportformulier aanmaken"));
    setObjectName(S("StartRapportFormulierForm"));
    FStandaard = Named<QRadioButton>(S("RBStandaard"), S("&Standaard formulier"), this);
    FStandaard->setChecked(true);
    FEigen = Named<QRadioButton>(S("RBEigen"), S("&Eigen formulier"), this);
    FForm = Named<QComboBox>(S("CBForm"), this);
    FDescr = Named<QLabel>(S("LDescr"), this);
    FCustom = Named<QLineEdit>(S("FECustom"), this);
    FBladeren = Named<QPushButton>(S("BBladeren"), S("..."), this);
    auto* bestand = new QLabel(S("&Bestand"), this);
    bestand->setBuddy(FCustom);
    AddOkButton();
    AddCancelButton();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FStandaard);
    layout->addWidget(FForm);
    layout->addWidget(FDescr);
    layout->addWidget(FEigen);
    auto* rij = new QHBoxLayout;
    rij->addWidget(bestand);
    rij->addWidget(FCustom, 1);
    rij->addWidget(FBladeren);
    layout->addLayout(rij);
    layout->addWidget(ButtonRow());

    // The two radio buttons share a parent and exclude each other, so this one signal covers a
    // switch in either direction.
    connect(FStandaard, &QRadioButton::toggled, this, [this] { ToonKeuze(); });
    connect(FForm, &QComboBox::currentIndexChanged, this, [this] { ToonOmschrijving(); });
    connect(FBladeren, &QPushButton::clicked, this, TQumoDlg::Guarded([this] {
        QString start = FCustom->text();
        // Browsing starts at the path already typed, or else in the local report folder if there
        // is a print manager. A cancelled dialog or a file that doesn't exist leaves the text as
        // it was.
        if (start.isEmpty())
            if (TPrintManager* pm = Printmanager::PrintManager())
                start = pm->LocalReportDir();
        const QString naam =
            Qumodlg::OpenFileName(S("Selecteer een formulierbestand"), start, S("Formulierbestanden (*.arf)"));
        if (!naam.isEmpty() && QFileInfo::exists(naam))
            FCustom->setText(naam);
    }));
    ToonKeuze();
}

TStartRapportFormulierForm::~TStartRapportFormulierForm() = default;

// Loading waits for the show because the list depends on the web setting and the shipped folder,
// which NewFormulier sets after construction. It runs again on every show.
void TStartRapportFormulierForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    TQumoForm::RunUserAction([this] { LaadStandaardFormulieren(); });
}

void TStartRapportFormulierForm::LaadStandaardFormulieren()
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    FStdReps = std::make_unique<TStandardRapportFormulieren>();
    const QString lijst = FShowWebRaps ? S("stdwebraps.ini") : S("stdraps.ini");
    const QString gevonden = pm->ReportFileOrShipped(lijst, FShippedFolder);
    // A result equal to the bare file name still lacks a folder and is completed by
    // ReportFilePath; anything else is used as the path it is.
    FStdReps->LoadFromFile(gevonden == lijst ? pm->ReportFilePath(lijst) : gevonden, S("Rapporten"));
    // The codes are sorted for display while FStdReps keeps its own order, so each entry takes its
    // original index along as item data. GetFileName and ToonOmschrijving look the form up by that
    // data, not by its place in the list.
    QList<std::pair<QString, int>> codes;
    for (int i = 0; i < FStdReps->Count(); ++i)
        codes.append({FStdReps->Formulieren(i)->Code(), i});
    std::sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FForm->clear();
    for (const auto& [code, index] : codes)
        FForm->addItem(code, index);
    // A combo box selects its first item by itself when it is filled, so -1 must be set explicitly
    // while the own form is chosen. The description is refreshed by hand afterwards, since setting
    // an unchanged index sends no signal.
    FForm->setCurrentIndex(FForm->count() > 0 && FStandaard->isChecked() ? 0 : -1);
    ToonOmschrijving();
}

// Gives the file name of the selected standard form, or the text typed for an own form. An empty
// result means that nothing was chosen, and NewFormulier then stops without an error.
QString TStartRapportFormulierForm::GetFileName() const
{
    if (FStandaard->isChecked()) {
        if (FForm->currentIndex() < 0 || !FStdReps)
            return QString();
        return FStdReps->Formulieren(FForm->currentData().toInt())->FileName();
    }
    return FCustom->text();
}

// Enables the inputs of the chosen option. Choosing the own form also drops the standard
// selection, which clears the description through the index signal. Going back does not restore
// it: the user has to pick a form again.
void TStartRapportFormulierForm::ToonKeuze()
{
    const bool standaard = FStandaard->isChecked();
    FForm->setEnabled(standaard);
    if (!standaard)
        FForm->setCurrentIndex(-1);
    FCustom->setEnabled(!standaard);
    FBladeren->setEnabled(!standaard);
}

void TStartRapportFormulierForm::ToonOmschrijving()
{
    if (FForm->currentIndex() < 0 || !FStdReps)
        FDescr->clear();
    else
        FDescr->setText(FStdReps->Formulieren(FForm->currentData().toInt())->Omschrijving());
}

// ------------------------------------------------------------------ single column

TKolomBeschrijvingForm::TKolomBeschrijvingForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Type voor kolom"));
    setObjectName(S("KolomBeschrijvingForm"));
    FLabel = Named<QLabel>(S("LType"), S("Type voor kolom"), this);
    FType = Named<QComboBox>(S("CBtype"), this);
    // Bevestig raises an error when no type is selected, and accept then isn't reached, so the
    // dialog can't end with OK without a valid type.
    AddOkButton(S("&OK"), S("BOK"), [this] {
        Bevestig();
        accept();
    });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLabel);
    layout->addWidget(FType);
    layout->addWidget(ButtonRow());
}

TKolomBeschrijvingForm::~TKolomBeschrijvingForm() = default;

// Must run before SetKolom, which looks up the current type among these items. The set puts them
// in enum order.
void TKolomBeschrijvingForm::Init()
{
    FType->clear();
    for (TKolomType type : AllowedKolomTypes())
        FType->addItem(KolomTypeNaam(type));
}

std::set<TKolomType> TKolomBeschrijvingForm::AllowedKolomTypes() const
{
    return {ktPunt, ktOpmerking};
}

// Takes the column to edit and its 1-based place for the caption. The column is not changed before
// Bevestig. Without a column the selection is cleared and the captions stay as they were.
void TKolomBeschrijvingForm::SetKolom(TKolombeschrijving* kolom, int positie)
{
    FKolom = kolom;
    if (!kolom) {
        FType->setCurrentIndex(-1);
        return;
    }
    const QString titel = Sysutils::Format(S("Type voor kolom %d:"), {positie});
    FLabel->setText(titel);
    setWindowTitle(titel);
    // A type that is not among the allowed ones, such as attitude, isn't found and leaves the list
    // without a selection; the user must then choose one before OK works.
    FType->setCurrentIndex(FType->findText(KolomTypeNaam(kolom->KolomType())));
}

void TKolomBeschrijvingForm::Bevestig()
{
    const TKolomType type = Rapportformulieren::GetKolomTypeFromString(FType->currentText());
    if (FKolom)
        FKolom->SetKolomType(type);
}

// ------------------------------------------------------------------ columns

TKolomBeschrijvingenForm::TKolomBeschrijvingenForm(QWidget* parent)
    : TQumoDlg(parent), FKolommen(std::make_unique<TKolombeschrijvingen>())
{
    setWindowTitle(S("Kolommen in rapportfomulier"));
    setObjectName(S("KolomBeschrijvingenForm"));
    FGrid = Named<QTableWidget>(S("GKolommen"), 2, 1, this);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectColumns);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Dragging a column by its header moves its description.
    FGrid->horizontalHeader()->setSectionsMovable(true);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int van, int naar) { Verplaats(van, naar); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { Wijzigen(); });
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActies(); });

    const auto actie = [this](const char* tekst, const char* hint, const char* naam, std::function<void()> stap) {
        auto* a = new QAction(S(tekst), this);
        a->setToolTip(S(hint));
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, TQumoForm::Guarded(std::move(stap)));
        return a;
    };
    FAToevoegen = actie("Kolom &Toevoegen", "Nieuwe kolom", "AToevoegen", [this] { Toevoegen(); });
    FAWijzigen = actie("&Kolomtype wijzigen", "Kolom bewerken", "AWijzigen", [this] { Wijzigen(); });
    FAVerwijderen = actie("Kolom &verwijderen", "Kolom", "AVerwijderen", [this] { Verwijderen(); });
    auto* tools = new QToolBar(this);
    tools->addActions({FAToevoegen, FAWijzigen, FAVerwijderen});
    // All edits so far were made in the dialog's own list. Only here do they reach the caller's
    // list, so Cancel leaves that one untouched.
    AddOkButton(S("&OK"), S("BOK"), [this] {
        if (FData)
            FData->Assign(*FKolommen);
        accept();
    });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(ButtonRow());
    // Drawing ends in UpdateActies, which uses the actions, so this first call has to come after
    // they are made.
    Toon();
}

TKolomBeschrijvingenForm::~TKolomBeschrijvingenForm() = default;

// Keeps the pointer for OK and works on a copy. The caller keeps ownership and its list must live
// until the dialog has closed, as the local list in EditKolommen does. Null shows an empty list,
// and OK then writes nothing back.
void TKolomBeschrijvingenForm::SetKolommen(TKolombeschrijvingen* kolommen)
{
    FData = kolommen;
    FKolommen->Clear();
    if (kolommen)
        FKolommen->Assign(*kolommen);
    Toon();
}

// Returns a factory instead of a dialog, so BewerkKolom creates its column dialog without naming
// the class.
TKolomBeschrijvingFormClass TKolomBeschrijvingenForm::KolomBeschrijvingFormClass() const
{
    return [](QWidget* parent) { return std::make_unique<TKolomBeschrijvingForm>(parent); };
}

void TKolomBeschrijvingenForm::Toon()
{
    // Moving sections below sends sectionMoved, which would make Verplaats reorder the list; it
    // returns at once while this flag is set.
    FToont = true;
    // Read before the grid is rebuilt, because shrinking it can change the current column. The
    // value is capped afterwards: with column index 2 current and only two columns left, index 1
    // becomes current.
    const int huidig = FGrid->currentColumn();
    // The header goes back to its natural order: the list holds the order.
    QHeaderView* header = FGrid->horizontalHeader();
    // Going from left to right, each section is put in its natural place. Sections before i are
    // already right, so a move never disturbs them.
    for (int i = 0; i < header->count(); ++i)
        if (header->logicalIndex(i) != i)
            header->moveSection(header->visualIndex(i), i);
    FGrid->clearContents();
    // An empty list still shows one blank column. A current grid column therefore doesn't prove
    // that a description exists, which is why the actions test the index against the list's count.
    FGrid->setColumnCount(std::max(1, FKolommen->Count()));
    for (int i = 0; i < FKolommen->Count(); ++i) {
        FGrid->setItem(0, i, new QTableWidgetItem(Sysutils::Format(S("Kolom %d"), {i + 1})));
        FGrid->setItem(1, i, new QTableWidgetItem(KolomTypeNaam(FKolommen->Kolom(i)->KolomType())));
    }
    if (huidig >= 0)
        FGrid->setCurrentCell(0, std::min(huidig, FGrid->columnCount() - 1));
    FToont = false;
    UpdateActies();
}

void TKolomBeschrijvingenForm::UpdateActies()
{
    const int kolom = FGrid->currentColumn();
    const bool heeft = kolom >= 0 && kolom < FKolommen->Count();
    FAWijzigen->setEnabled(heeft);
    FAVerwijderen->setEnabled(heeft);
}

bool TKolomBeschrijvingenForm::BewerkKolom(int index)
{
    std::unique_ptr<TKolomBeschrijvingForm> dialoog = KolomBeschrijvingFormClass()(this);
    dialoog->Init();
    dialoog->SetKolom(FKolommen->Kolom(index), index + 1);
    return dialoog->exec() == QDialog::Accepted;
}

// The column is added first because the dialog edits an existing one, and is removed again on
// Cancel. With two columns the new index is 2; after Cancel the count is 2 again, so the last test
// fails and the selection stays where it was.
void TKolomBeschrijvingenForm::Toevoegen()
{
    FKolommen->AddKolom();
    const int index = FKolommen->Count() - 1;
    if (!BewerkKolom(index))
        FKolommen->Delete(index);
    Toon();
    if (index < FKolommen->Count())
        FGrid->setCurrentCell(0, index);
}

void TKolomBeschrijvingenForm::Wijzigen()
{
    const int kolom = FGrid->currentColumn();
    if (kolom < 0 || kolom >= FKolommen->Count())
        return;
    if (BewerkKolom(kolom))
        Toon();
}

void TKolomBeschrijvingenForm::Verwijderen()
{
    const int kolom = FGrid->currentColumn();
    if (kolom < 0 || kolom >= FKolommen->Count())
        return;
    FKolommen->Delete(kolom);
    Toon();
}

// Moves the types and leaves the description objects in place: points, remark, attitude moved from
// 0 to 2 becomes remark, attitude, points. Places outside the list, such as the blank column of an
// empty list, are ignored. Redrawing then resets the header, so that grid and list positions agree
// again.
void TKolomBeschrijvingenForm::Verplaats(int van, int naar)
{
    if (FToont || van == naar || van < 0 || naar < 0 || van >= FKolommen->Count() || naar >= FKolommen->Count())
        return;
    QList<TKolomType> types;
    for (int i = 0; i < FKolommen->Count(); ++i)
        types.append(FKolommen->Kolom(i)->KolomType());
    types.move(van, naar);
    for (int i = 0; i < types.size(); ++i)
        FKolommen->Kolom(i)->SetKolomType(types.at(i));
    Toon();
    FGrid->setCurrentCell(0, naar);
}

// ------------------------------------------------------------------ copy dialog

TMapReportColsForm::TMapReportColsForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Formulier kopieren"));
    setObjectName(S("MapReportColsForm"));
    FCode = Named<QLineEdit>(S("ECode"), this);
    FOmschrijving = Named<QLineEdit>(S("EOmschrijving"), this);
    FGrid = Named<QTableWidget>(S("DGMap"), 1, 2, this);
    FGrid->setHorizontalHeaderLabels({S("Oude kolom"), S("Nieuwe kolom")});
    FGrid->verticalHeader()->hide();
    auto* form = new QFormLayout;
    form->addRow(S("&Code"), FCode);
    form->addRow(S("&Omschrijving"), FOmschrijving);
    FOK = AddOkButton(S("O&K"));
    AddCancelButton();
    connect(FCode, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FGrid, 1);
    layout->addWidget(ButtonRow());
    UpdateOK();
}

TMapReportColsForm::~TMapReportColsForm() = default;

// Names and ids are parallel lists: the name at an index belongs to the id at the same index. This
// and SetMap both redraw, so they can be called in either order.
void TMapReportColsForm::SetCols(const QStringList& namen, const QList<int>& ids)
{
    FColNamen = namen;
    FColIDs = ids;
    Toon();
}

void TMapReportColsForm::SetMap(const QStringList& map)
{
    FMap = map;
    Toon();
}

// Turns one side of a map line into a column name. "003" is read as the decimal number 3 and
// looked up among the ids. Text that is no number, an unknown id or an id without a name gives an
// empty string.
QString TMapReportColsForm::NaamVan(const QString& deel) const
{
    bool ok = false;
    const int id = deel.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    const int index = FColIDs.indexOf(id);
    return index >= 0 && index < FColNamen.size() ? FColNamen.at(index) : QString();
}

// Builds one grid row for each map line "old=new"; a line without "=" counts as an old column with
// no new one. The old name is read-only, the new one is a combo box.
void TMapReportColsForm::Toon()
{
    FGrid->setRowCount(std::max<qsizetype>(1, FMap.size()));
    FGrid->clearContents();
    for (int r = 0; r < FMap.size(); ++r) {
        const QString& regel = FMap.at(r);
        const int is = regel.indexOf(QLatin1Char('='));
        const QString oud = is < 0 ? regel : regel.left(is);
        const QString nieuw = is < 0 ? QString() : regel.mid(is + 1);
        auto* oudItem = new QTableWidgetItem(NaamVan(oud));
        oudItem->setFlags(oudItem->flags() & ~Qt::ItemIsEditable);
        FGrid->setItem(r, 0, oudItem);
        auto* keuze = new QComboBox(FGrid);
        keuze->addItems(FColNamen);
        // Filling the box selects its first name, so the index is set explicitly: an unknown or
        // missing new column gives -1 and shows blank instead of a wrong name.
        keuze->setCurrentIndex(keuze->findText(NaamVan(nieuw)));
        // Only a choice by the user sends this signal, so filling the boxes doesn't write to the
        // map. The row number is captured and stays valid because a new map rebuilds the rows and
        // their boxes.
        connect(keuze, &QComboBox::textActivated, this, [this, r](const QString& naam) { KiesNieuweKolom(r, naam); });
        FGrid->setCellWidget(r, 1, keuze);
    }
}

// Keeps the part before "=" and replaces the rest with the id in at least three digits: choosing
// the column with id 7 turns "002=005" into "002=007". An unknown name or row leaves the map
// unchanged.
void TMapReportColsForm::KiesNieuweKolom(int regel, const QString& naam)
{
    const int index = FColNamen.indexOf(naam);
    if (regel < 0 || regel >= FMap.size() || index < 0)
        return;
    const QString& oudeRegel = FMap.at(regel);
    const int is = oudeRegel.indexOf(QLatin1Char('='));
    const QString oud = is < 0 ? oudeRegel : oudeRegel.left(is);
    FMap[regel] = oud + S("=") + Sysutils::Format(S("%.3d"), {FColIDs.at(index)});
}

void TMapReportColsForm::UpdateOK()
{
    FOK->setEnabled(!FCode->text().isEmpty() && !FOmschrijving->text().isEmpty());
}

// ------------------------------------------------------------------ the screen

TRapportFormulierenForm::TRapportFormulierenForm(QWidget* parent)
    : TRapportFormulierenForm(parent, {cProvider, "IS_ID", "RF_INSTELLING_FK", "Rapport Rapportformulieren", "Rapporten",
                                       "Rapportformulieren", "TRapBrowseInstellingForm", false})
{
}

// Sets up the screen from a variant that supplies the provider, captions, master key and owner
// field, and tells whether web forms are handled. The dataset comes first, then the data source
// that the grid and edit fields bind to, and last the first UpdateActies, which needs both the
// dataset and the actions.
TRapportFormulierenForm::TRapportFormulierenForm(QWidget* parent, const TRapportFormulierenVariant& variant)
    : TQumoDBForm(parent), FRandom(QRandomGenerator::securelySeeded()), FVariant(variant)
{
    SetCaption(S(variant.Caption));
    SetGroup(S(variant.Group));
    SetTabCaption(S(variant.TabCaption));
    SetDefaultBrowserForm(S(variant.Browser));

    FFormulieren = CreateClientDataSet(S(variant.Provider));
    FFormulieren->SetIDField(S("RF_ID"));
    FFormulieren->SetChangedByField(S("RF_VERANDERDDOOR"));
    FFormulieren->SetChangedOnField(S("RF_VERANDERDOP"));
    FFormulieren->Sort(S("RF_CODE"));
    FFormulieren->AddCalcField(S("RF_TYPE_OMSCHRIJVING"), TFieldType::ftString, 50);
    // The grid shows this calculated caption in place of the stored type number. A record without
    // a type gets an empty caption.
    FFormulieren->OnCalcFields = [](TDataSet& dataSet) {
        TField* type = dataSet.FieldByName(S("RF_TYPE"));
        dataSet.FieldByName(S("RF_TYPE_OMSCHRIJVING"))->SetAsString(type->IsNull() ? QString() : TypeNaam(type->AsInteger()));
    };
    FFormulieren->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // The web variant accepts only the individual type. The error is raised before the post, so a
    // record of another type, or without one, isn't saved.
    if (variant.Web)
        FFormulieren->BeforePost = [](TDataSet& dataSet) {
            if (dataSet.FieldByName(S("RF_TYPE"))->AsInteger() != Rapportformulieren::rfIndividueel)
                Qumoutils::RaiseClientError(S("Enkel individuele afdruk is momenteel geïplementeerd"));
        };
    FFormulieren->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RF_CODE", "Code"}, {"RF_OMSCHRIJVING", "Omschrijving"},
                                  {"RF_TYPE_OMSCHRIJVING", "Type"}, {"RF_TYPE", "Type"}});
        // Of the fields only code, description and the calculated type caption are visible.
        // RF_OPTIES is required but hidden, so the user can't fill it in; NewRecord gives it a
        // value.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            const QString naam = dataSet.Fields(i)->FieldName();
            dataSet.Fields(i)->SetVisible(naam == S("RF_CODE") || naam == S("RF_OMSCHRIJVING")
                                          || naam == S("RF_TYPE_OMSCHRIJVING"));
        }
        for (const char* veld : {"RF_CODE", "RF_OMSCHRIJVING", "RF_TYPE", "RF_OPTIES"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    FDSFormulieren = CreateDataSource(FFormulieren);
    SetMainDataSource(FDSFormulieren);
    SetMasterKey(FFormulieren, S(variant.MasterVeld));
    SetStatusFields({S("RF_CODE"), S("RF_OMSCHRIJVING")});

    const auto actie = [this](const char* tekst, const char* hint, const char* naam, std::function<void()> stap) {
        auto* a = new QAction(S(tekst), this);
        a->setToolTip(S(hint));
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, Guarded(std::move(stap)));
        return a;
    };
    FAKolommen = actie("&Kolommen...", "Kolommen in formulier definieren", "AKolommen", [this] { EditKolommen(); });
    FAFormulier = actie("&Formulier...", "Formulier bewerken", "AFormulier", [this] { EditFormulier(); });
    FAGenData = actie("&Gegevens...", "Voorbeeld gegevens aanmaken", "AGenData", [this] { GenData(); });
    FAClear = actie("&Leegmaken...", "Leegmaken", "AClear", [this] { ClearFormulier(); });

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    tools->addSeparator();
    tools->addActions({FAKolommen, FAFormulier, FAGenData, FAClear});
    auto* grid = Schermdelen::Grid(this, "GRRapportFormulieren", FDSFormulieren);
    grid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(S("ERF_CODE"), fiche);
    code->setMaxLength(5);
    code->Bind(FDSFormulieren, S("RF_CODE"));
    form->addRow(S("&Code"), code);
    auto* omschrijving = Named<TQumoDBEdit>(S("ERF_OMSCHRIJVING"), fiche);
    omschrijving->setMaxLength(50);
    omschrijving->Bind(FDSFormulieren, S("RF_OMSCHRIJVING"));
    form->addRow(S("&Omschrijving"), omschrijving);
    auto* type = Named<TQumoDBComboBox>(S("CBRF_TYPE"), fiche);
    for (const QStringView naam : Admtypes::TRFStrings)
        type->addItem(naam.toString());
    // The item's index is what gets stored in RF_TYPE, so the items must stay in the order of
    // TRFStrings. TypeNaam reads the number back through the same table.
    type->SetStoreIndex(true);
    type->Bind(FDSFormulieren, S("RF_TYPE"));
    form->addRow(S("&Type"), type);

    FDSFormulieren->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FDSFormulieren->OnStateChange = [this](TDataSource&) { UpdateActies(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    UpdateActies();
}

TRapportFormulierenForm::~TRapportFormulierenForm() = default;

void TRapportFormulierenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
    UpdateActies();
}

// Links a new record to the current master by copying the master key parameter into the owner
// field; without that parameter the field is left alone. RF_OPTIES starts at 0 because it is
// required.
void TRapportFormulierenForm::NewRecord(TDataSet& dataSet)
{
    if (TParam* eigenaar = FFormulieren->FindParam(S(FVariant.MasterVeld)))
        dataSet.FieldByName(S(FVariant.EigenaarVeld))->SetValue(eigenaar->Value());
    dataSet.FieldByName(S("RF_OPTIES"))->SetAsInteger(0);
}

// A first record being inserted counts as well, even if the dataset is still empty, so its columns
// and form can be edited before it is posted.
bool TRapportFormulierenForm::HeeftRecord() const
{
    return FFormulieren->Active() && (!FFormulieren->IsEmpty() || FFormulieren->State() == dsInsert);
}

// Gives -1 while no type has been chosen. UpdateActies and SchrijfVoorbeeld treat that as neither
// attitude nor overview, so such a record gets the individual sample layout.
int TRapportFormulierenForm::FormType() const
{
    const TField* type = FFormulieren->FieldByName(S("RF_TYPE"));
    return type->IsNull() ? -1 : type->AsInteger();
}

void TRapportFormulierenForm::UpdateActies()
{
    // The later tests read fields of the current record, so they are evaluated only when there is
    // one. Attitude forms have no column list or sample data here, and clearing needs a stored
    // form.
    const bool record = HeeftRecord();
    const bool geenAttitude = record && FormType() != Rapportformulieren::rfAttitude;
    FAKolommen->setEnabled(geenAttitude);
    FAFormulier->setEnabled(record);
    FAGenData->setEnabled(geenAttitude);
    FAClear->setEnabled(record && !FFormulieren->FieldByName(S("RF_FORMULIER"))->IsNull());
}

// Loads the column blob into a local list, or starts with an empty one, and saves it back only
// after OK. The record is put in edit first if needed and is not posted here, so the change can
// still be cancelled along with the record.
void TRapportFormulierenForm::EditKolommen()
{
    TKolombeschrijvingen kolommen;
    TField* blob = FFormulieren->FieldByName(S("RF_KOLOMBESCHRIJVING"));
    if (!blob->IsNull())
        kolommen.LoadFromBlobField(*blob);
    const std::unique_ptr<TKolomBeschrijvingenForm> dialoog = MaakKolomBeschrijvingen();
    dialoog->SetKolommen(&kolommen);
    if (dialoog->exec() != QDialog::Accepted)
        return;
    if (FFormulieren->State() != dsInsert && FFormulieren->State() != dsEdit)
        FFormulieren->Edit();
    kolommen.SaveToBlobField(*blob);
}

// After confirmation both the form and its column list are emptied, without posting. With the form
// blob empty, EditFormulier asks for a new form the next time.
void TRapportFormulierenForm::ClearFormulier()
{
    if (Qumodlg::MessageDlg(S("Deze actie maakt de formulierdefinitie leeg. Bent U zeker ?"), mtWarning, mbYesNo)
        != mrYes)
        return;
    if (FFormulieren->State() != dsInsert && FFormulieren->State() != dsEdit)
        FFormulieren->Edit();
    FFormulieren->FieldByName(S("RF_FORMULIER"))->Clear();
    FFormulieren->FieldByName(S("RF_KOLOMBESCHRIJVING"))->Clear();
}

// Lets the user choose a form, copies it to a file of their choice and returns that path for the
// designer. Cancelling either dialog or choosing nothing returns an empty string, which
// EditFormulier takes as a stop; a missing file or failed copy raises an error.
QString TRapportFormulierenForm::NewFormulier()
{
    TStartRapportFormulierForm start(this);
    start.SetShowWebRaps(FVariant.Web);
    const QString shipped = FVariant.Shipped ? S(FVariant.Shipped) : QString();
    start.SetShippedFolder(shipped);
    if (start.exec() != QDialog::Accepted)
        return QString();
    QString gekozen = start.GetFileName();
    if (gekozen.isEmpty())
        return QString();
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    const QString lokaal = pm->LocalReportDir();
    QDir().mkpath(lokaal);
    // Only a bare name is searched for, first in the local folder, then in the report folder and
    // then among the shipped forms. A name with a path is taken as it stands, so a file the user
    // picked by browsing is never swapped for one of the same name elsewhere.
    if (QFileInfo(gekozen).fileName() == gekozen) {
        gekozen = QDir(lokaal).filePath(gekozen);
        if (!QFileInfo::exists(gekozen))
            gekozen = QDir(pm->ReportDir()).filePath(QFileInfo(gekozen).fileName());
        // The program's own standard form while neither folder has one.
        if (!QFileInfo::exists(gekozen) && !shipped.isEmpty()
            && QFileInfo::exists(QDir(shipped).filePath(QFileInfo(gekozen).fileName())))
            gekozen = QDir(shipped).filePath(QFileInfo(gekozen).fileName());
    }
    if (!QFileInfo::exists(gekozen))
        Qumoutils::RaiseClientError(S("Kon het gekozen bestand \"%s\" niet vinden."), {gekozen});

    QString doel = Qumodlg::SaveFileName(S("Kopij van het bestand opslaan in"),
                                         QDir(lokaal).filePath(QFileInfo(gekozen).fileName()),
                                         S("Formulierbestanden (*.arf)"));
    if (doel.isEmpty())
        return QString();
    // The extension is added before the test for an existing file, so that the test looks at the
    // name that will really be written: "klas" is checked as "klas.arf".
    if (QFileInfo(doel).suffix().isEmpty())
        doel += S(".arf");
    if (QFileInfo::exists(doel)) {
        const QFileInfo info(doel);
        const QString reserve = info.dir().filePath(info.completeBaseName() + S(".~arf"));
        // QFile::rename refuses a target that exists, so an older backup has to go first. For
        // "klas.arf" the backup is "klas.~arf".
        if (QFileInfo::exists(reserve) && !QFile::remove(reserve))
            Qumoutils::RaiseClientError(S("Kon het bestaande bestand \"%s\" niet verwijderen."), {reserve});
        if (!QFile::rename(doel, reserve))
            Qumoutils::RaiseClientError(S("Kon geen reserverkopij maken van het bestaande bestand \"%s\"."), {doel});
    }
    if (!QFile::copy(gekozen, doel))
        Qumoutils::RaiseClientError(S("Kon het geselecteerde bestand niet naar \"%s\" kopiëren."), {doel});
    // A copy of a shipped form is read-only like its resource; the designer writes it.
    QFile(doel).setPermissions(QFile(doel).permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return doel;
}

void TRapportFormulierenForm::EditFormulier()
{
    if (!HeeftRecord())
        return;
    TField* blob = FFormulieren->FieldByName(S("RF_FORMULIER"));
    QString bestand;
    // An empty blob counts as no form, like a null one. Otherwise the stored form is written over
    // any working file of that name, so the designer starts from the database contents and not
    // from an older file.
    if (blob->IsNull() || blob->AsBytes().isEmpty()) {
        bestand = NewFormulier();
    } else {
        Appqumoglue::MaybeInitAppPrint();
        const QString lokaal = Printmanager::PrintManager()->LocalReportDir();
        QDir().mkpath(lokaal);
        bestand = QDir(lokaal).filePath(
            Rapportformulieren::WerkBestandsnaam(FFormulieren->FieldByName(S("RF_BESTANDSNAAM"))->AsString(),
                                                 FFormulieren->FieldByName(S("RF_CODE"))->AsString()));
        // This file object closes at the end of the block, so all bytes are on disk before the
        // time stamp is read and the designer opens the file.
        QFile uit(bestand);
        if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate) || uit.write(blob->AsBytes()) != blob->AsBytes().size())
            Qumoutils::RaiseClientError(S("Kon het formulier niet naar \"%s\" schrijven."), {bestand});
    }
    if (bestand.isEmpty())
        return;
    // Taken after the working file was written, so that only a save in the designer makes the time
    // differ. A new form that wasn't changed also leads to the question, and answering yes stores
    // the copy as it is.
    const QDateTime voor = QFileInfo(bestand).lastModified();
    Ontwerp(bestand);
    if (QFileInfo(bestand).lastModified() == voor
        && Qumodlg::MessageDlg(S("Het formulierbestand is niet gewijzigd.\r\nWilt U het formulier toch nog in de "
                                 "databank opslaan ?"),
                               mtConfirmation, mbYesNo)
               != mrYes)
        return;
    QFile in(bestand);
    if (!in.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Kon het formulier \"%s\" niet lezen."), {bestand});
    const QByteArray inhoud = in.readAll();
    // The designer may have asked for sample data, and that can have opened the column dialog and
    // put the record in edit already; Edit is called only if it hasn't. The post below then saves
    // those column changes too.
    if (FFormulieren->State() != dsInsert && FFormulieren->State() != dsEdit)
        FFormulieren->Edit();
    blob->SetAsBytes(inhoud);
    // Only the file name is stored. The next edit places it in the local report folder through
    // WerkBestandsnaam, wherever the copy was first saved.
    FFormulieren->FieldByName(S("RF_BESTANDSNAAM"))->SetAsString(QFileInfo(bestand).fileName());
    FFormulieren->Post();
}

// EditFormulier compares the file's time as soon as this returns, so a handler set in OnDesign
// must have finished with the file by then. If one is set, it replaces the designer entirely.
void TRapportFormulierenForm::Ontwerp(const QString& fileName)
{
    if (OnDesign) {
        OnDesign(fileName);
        return;
    }
    TReport report(fileName);
    report.DataNames = {S("punten")};
    report.OnGetReportDataFile = [this](const QString& dataName, QString& file) { GetReportDataFile(dataName, file); };
    report.Edit(this);
}

// Called for a data set of the report; only "punten" is supplied, in any case. The file name works
// both ways: an empty one comes back filled with the default path where the data was written.
void TRapportFormulierenForm::GetReportDataFile(const QString& dataName, QString& fileName)
{
    if (dataName.compare(S("punten"), Qt::CaseInsensitive) != 0)
        return;
    fileName = SchrijfVoorbeeld(fileName);
}

// Writes sample data for the current record and returns the path. A record without columns opens
// the column dialog first, and the blob is checked again afterwards because the user can cancel;
// it then raises an error and writes no file.
QString TRapportFormulierenForm::SchrijfVoorbeeld(const QString& fileName)
{
    const int type = FormType();
    if (FFormulieren->FieldByName(S("RF_KOLOMBESCHRIJVING"))->IsNull())
        EditKolommen();
    TField* blob = FFormulieren->FieldByName(S("RF_KOLOMBESCHRIJVING"));
    if (blob->IsNull())
        Qumoutils::RaiseClientError(S("Het formulier heeft geen kolommen: er werden geen gegevens aangemaakt."));
    TKolombeschrijvingen kolommen;
    kolommen.LoadFromBlobField(*blob);
    TDataSet data;
    data.SetName(S("punten"));
    // Fields must be defined before the dataset is created, and it must be created before rows can
    // be added. The same type and column list go to both functions, so every field that is filled
    // exists.
    Rapportformulieren::DefinieerVelden(data, type, kolommen, FVariant.Web);
    data.CreateDataSet();
    // The generator belongs to the form and carries on between calls, so making the data again
    // gives other marks and remarks.
    Rapportformulieren::VulVoorbeeld(data, type, kolommen, FRandom);
    QString naam = fileName;
    if (naam.isEmpty()) {
        Appqumoglue::MaybeInitAppPrint();
        const QString map = Printmanager::PrintManager()->DataDir();
        QDir().mkpath(map);
        naam = QDir(map).filePath(VoorbeeldNaam(FFormulieren->FieldByName(S("RF_CODE"))->AsString()));
    }
    data.SaveToFile(naam);
    return naam;
}

std::unique_ptr<TKolomBeschrijvingenForm> TRapportFormulierenForm::MaakKolomBeschrijvingen()
{
    return std::make_unique<TKolomBeschrijvingenForm>(this);
}

// For code "R1" this gives "R1Data.cds", or "DataR1.cds" in the web variant. The name is made
// valid because a code may hold characters that a file name can't.
QString TRapportFormulierenForm::VoorbeeldNaam(const QString& code) const
{
    return Qumoutils::MakeValidfileName(FVariant.Web ? S("Data") + code + S(".cds") : code + S("Data.cds"));
}

// Proposes the same default path that the designer's data request uses, so accepting it replaces
// that file. Cancelling stops before any data is made; the column dialog, if needed, comes only
// after a name was chosen.
void TRapportFormulierenForm::GenData()
{
    Appqumoglue::MaybeInitAppPrint();
    const QString map = Printmanager::PrintManager()->DataDir();
    QDir().mkpath(map);
    const QString naam =
        Qumodlg::SaveFileName(S("Kopij van het bestand opslaan in"),
                              QDir(map).filePath(VoorbeeldNaam(FFormulieren->FieldByName(S("RF_CODE"))->AsString())),
                              S("Gegevensbestanden (*.cds);;XML bestanden (*.xml)"));
    if (naam.isEmpty())
        return;
    SchrijfVoorbeeld(naam);
}
