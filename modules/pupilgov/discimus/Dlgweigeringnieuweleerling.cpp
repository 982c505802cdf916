/*
 * Finds the pupil of a refused enrolment by register number or birth date, or adds a new one, and
 * leaves the pupil's id in FLeerlingID. GegevensOphalen checks the entries and queries the
 * candidates; it then opens the search dialog or, without a candidate or a choice there, unlocks
 * the entry group through NieuweLeerling. LeerlingToevoegen posts the pupil first and then the
 * address that refers to it. While FLaden is true, text changes made by code leave the two check
 * boxes alone. FGeslacht carries the gender read from the number to the entry group.
 */
#include "Dlgweigeringnieuweleerling.h"

#include "Dlgiwsearchleerling.h"
#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cZoekProvider = "DSPInschrWLeerlingInschrijf";

} // namespace

namespace Weigeringleerling {

// Each default is a line "FIELD=value", split at the first "=", so the value itself may contain
// more of them. Lines without a field name and fields the dataset does not have are skipped, so
// one list can hold settings that are no columns.
void ApplyUserDefaults(TDataSet& dataSet, const QStringList& defaults)
{
    for (const QString& regel : defaults) {
        const int is = regel.indexOf(QLatin1Char('='));
        if (is <= 0)
            continue;
        const QString waarde = regel.mid(is + 1);
        // This marker leaves the field as it is, whereas "-<NULL>-" below empties it. An empty
        // value is different again: it is assigned as an empty string.
        if (waarde == S("-<NONE>-"))
            continue;
        TField* field = dataSet.FindField(regel.left(is).trimmed());
        if (field == nullptr)
            continue;
        if (waarde == S("-<NULL>-"))
            field->Clear();
        else
            field->SetAsString(waarde);
    }
}

} // namespace Weigeringleerling

TWeigeringNieuweLeerlingDialog::TWeigeringNieuweLeerlingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("WeigeringNieuweLeerlingDialog"));
    setWindowTitle(S("Geweigerde inschrijvingen: leerling selecteren of toevoegen"));
    // The datasets are only created here. The search set opens with each query, the look-ups when
    // a new pupil is to be entered, and the pupil and address sets, the two that are written to,
    // when a pupil is added.
    FCDSZoek = FData.CreateClientDataSet(S(cZoekProvider), S("CDSZoek"));
    FCDSZoek->SetReadOnly(true);
    FCDSLanden = FData.CreateClientDataSet(S("DSPLanden"), S("CDSLanden"));
    FCDSLanden->SetReadOnly(true);
    FCDSGemeenten = FData.CreateClientDataSet(S("DSPSelectGemeenteLand"), S("CDSGemeenten"));
    FCDSGemeenten->SetReadOnly(true);
    FCDSNationaliteiten = FData.CreateClientDataSet(S("DSPSelectNationaliteit"), S("CDSNationaliteiten"));
    FCDSNationaliteiten->SetReadOnly(true);
    FCDSDefaultValues = FData.CreateClientDataSet(S("DSPUserDefValues"), S("CDSDefaultValues"));
    FCDSDefaultValues->SetReadOnly(true);
    FCDSLeerling = FData.CreateClientDataSet(S("DSPLeerlingFiche"), S("CDSLeerling"));
    FCDSLeerling->SetIDField(S("LL_ID"));
    FCDSAdressen = FData.CreateClientDataSet(S("DSPLeerlingAdressen"), S("CDSAdressen"));
    FCDSAdressen->SetIDField(S("LA_ID"));

    FRijksregisternummer = Named<QLineEdit>(S("EDRijksregisternummer"), this);
    FRijksregisternummer->setMaxLength(11);
    FGeboortedatum = Named<TQumoDBDateEdit>(S("EDGeboortedatum"), this);
    FGeenRR = Named<QCheckBox>(S("CBGeenRR"), S("Leerling heeft geen RR of weigert RR mee te delen"), this);
    // Agrees with the number, which is still empty; from here on the handler below keeps the two
    // in step.
    FGeenRR->setChecked(true);
    FOngekend = Named<QCheckBox>(S("CBGeboortedatumOngekend"), S("Geboortedatum ongekend"), this);

    // Typing a number unticks the box and emptying it ticks it again. Changes made under FLaden
    // are left out, so code can set the number without moving the tick.
    connect(FRijksregisternummer, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        if (!FLaden && tekst.trimmed().isEmpty())
            FGeenRR->setChecked(true);
        else if (!FLaden)
            FGeenRR->setChecked(false);
    });
    connect(FRijksregisternummer, &QLineEdit::editingFinished, this, [this] {
        // Going from the number straight to the check box skips the check: otherwise a half-typed
        // number would raise an error and take the focus back before the user could tick the box
        // that clears it.
        if (focusWidget() != FGeenRR)
            RunUserAction([this] { RijksregisternummerVerlaten(); });
    });
    // A date typed by the user is a known date. Dates filled in by code run under FLaden, so the
    // first of January set by OngekendGeklikt does not untick the box.
    connect(FGeboortedatum, &QLineEdit::textChanged, this, [this] {
        if (!FLaden)
            FOngekend->setChecked(false);
    });
    // The clicked signal comes only from the user, not from setChecked, so the ticks set in the
    // handlers above do not start these actions.
    connect(FOngekend, &QCheckBox::clicked, this, [this] { RunUserAction([this] { OngekendGeklikt(); }); });
    connect(FGeenRR, &QCheckBox::clicked, this, [this] { RunUserAction([this] { GeenRRGeklikt(); }); });

    auto* zoek = new QFormLayout;
    zoek->addRow(S("Rijksregisternummer"), FRijksregisternummer);
    zoek->addRow(QString(), FGeenRR);
    zoek->addRow(S("Geboortedatum"), FGeboortedatum);
    zoek->addRow(QString(), FOngekend);
    AddButton(S("Gegevens ophalen of aanmaken"), S("BGegevensOphalen"), [this] { GegevensOphalen(); });

    // The entry part of a pupil who is not found.
    FNieuw = Named<QGroupBox>(S("PNNieuweLeerling"), S("Nieuwe leerling"), this);
    // The fields are children of FNieuw, so enabling or disabling the group does the same for all
    // of them at once.
    const auto lijn = [this](const char* naam, int lengte) {
        auto* edit = Named<QLineEdit>(S(naam), FNieuw);
        edit->setMaxLength(lengte);
        return edit;
    };
    FNaam = lijn("EDNaam", 50);
    FVoornaam = lijn("EDVoornaam", 30);
    FGeslachtKeuze = Named<QComboBox>(S("CBGeslacht"), FNieuw);
    FGeslachtKeuze->addItems({S("M"), S("V")});
    FGeslachtKeuze->setCurrentIndex(-1);
    FNationaliteit = Named<TQumoLookupEdit>(S("LENationaliteit"), FNieuw);
    FNationaliteit->SetLookupDataSet(FCDSNationaliteiten, S("NA_ID"), S("NA_NISCODE"));
    FNationaliteit->SetSearchTitle(S("Nationaliteit"));
    FStraat = lijn("EDStraat", 80);
    FHuisnummer = lijn("EDHuisnummer", 10);
    FBus = lijn("EDBus", 10);
    FGemeente = Named<TQumoLookupEdit>(S("LEGemeente"), FNieuw);
    // Municipality and postcode search the same dataset by the same key, GM_ID. That is what lets
    // GemeenteGekozen copy the id from one to the other.
    FGemeente->SetLookupDataSet(FCDSGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
    FGemeente->SetSearchTitle(S("Gemeente"));
    FGemeente->OnChange = [this] { GemeenteGekozen(FGemeente->GetLookupID()); };
    FPostcode = Named<TQumoLookupEdit>(S("LEPostcode"), FNieuw);
    FPostcode->SetLookupDataSet(FCDSGemeenten, S("GM_ID"), S("GM_POSTNUMMER"));
    FPostcode->SetSearchTitle(S("Postcode"));
    FPostcode->OnChange = [this] { GemeenteGekozen(FPostcode->GetLookupID()); };
    FLandcode = lijn("EDLandcode", 5);
    // The country is derived from the municipality and cannot be typed.
    FLandcode->setReadOnly(true);
    FLand = Named<QLabel>(S("LBLand"), FNieuw);
    FTelefoon = lijn("EDTelefoon", 15);
    auto* land = new QHBoxLayout;
    land->addWidget(FLandcode);
    land->addWidget(FLand, 1);
    auto* invoer = new QFormLayout(FNieuw);
    invoer->addRow(S("Naam"), FNaam);
    invoer->addRow(S("Voornaam"), FVoornaam);
    invoer->addRow(S("Geslacht"), FGeslachtKeuze);
    invoer->addRow(S("Nationaliteit"), FNationaliteit);
    invoer->addRow(S("Straat"), FStraat);
    invoer->addRow(S("Huisnummer"), FHuisnummer);
    invoer->addRow(S("Bus"), FBus);
    invoer->addRow(S("Gemeente"), FGemeente);
    invoer->addRow(S("Postcode"), FPostcode);
    invoer->addRow(S("Landcode"), land);
    invoer->addRow(S("Telefoon Ouders"), FTelefoon);
    FToevoegen = Named<QPushButton>(S("BLeerlingToevoegen"), S("Leerling toevoegen"), FNieuw);
    connect(FToevoegen, &QPushButton::clicked, this, [this] { RunUserAction([this] { LeerlingToevoegen(); }); });
    invoer->addRow(QString(), FToevoegen);
    // Stays locked until NieuweLeerling opens it, so a search comes before a new pupil.
    FNieuw->setEnabled(false);

    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoek);
    layout->addWidget(FNieuw);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

TWeigeringNieuweLeerlingDialog::~TWeigeringNieuweLeerlingDialog() = default;

void TWeigeringNieuweLeerlingDialog::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    // Kept beside FData because the search dialog, the code tables and the user id of the defaults
    // need the connection itself.
    FConnection = connection;
    FData.SetConnection(connection);
}

void TWeigeringNieuweLeerlingDialog::OngekendGeklikt()
{
    // An unknown birth date keeps its year: 1 January of it.
    const QDate datum = FGeboortedatum->Date();
    // 14 May 2012 becomes 1 January 2012. Without a valid date nothing changes here, and
    // Controleer deals with the missing year.
    if (FOngekend->isChecked() && datum.isValid()) {
        FLaden = true;
        // The guard resets FLaden on every way out, also when an exception passes; a flag left
        // true would stop the check boxes from following the text.
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        FGeboortedatum->SetDate(QDate(datum.year(), 1, 1));
    }
}

void TWeigeringNieuweLeerlingDialog::GeenRRGeklikt()
{
    if (!FGeenRR->isChecked())
        return;
    FLaden = true;
    const auto klaar = qScopeGuard([this] { FLaden = false; });
    FRijksregisternummer->clear();
    // The gender came from the number and goes with it, so NieuweLeerling leaves the choice to the
    // user again. Unticking the box does not bring the number back: Controleer then insists on
    // one.
    FGeslacht.clear();
}

void TWeigeringNieuweLeerlingDialog::RijksregisternummerVerlaten()
{
    const QString nummer = FRijksregisternummer->text().trimmed();
    if (nummer.isEmpty())
        return;
    const TInszresult resultaat = TINSZ::ControleINSZNummer(nummer);
    if (!resultaat.ValidINSZNummer) {
        // The focus is set before the raise, since nothing after the raise runs. Birth date and
        // gender keep their earlier values.
        FRijksregisternummer->setFocus();
        Qumoutils::RaiseClientError(resultaat.Foutcode.trimmed());
    }
    FLaden = true;
    const auto klaar = qScopeGuard([this] { FLaden = false; });
    // A number that yields no birth date leaves the typed date in place.
    if (resultaat.GeboorteDatum.isValid())
        FGeboortedatum->SetDate(resultaat.GeboorteDatum);
    FGeslacht = resultaat.Geslacht;
    FOngekend->setChecked(false);
}

// Raises at the first rule that is broken, so returning means the entries can be searched with. It
// can also change them: with an unknown birth date and an empty date field, date and gender are
// taken from the number.
void TWeigeringNieuweLeerlingDialog::Controleer()
{
    const QString nummer = FRijksregisternummer->text().trimmed();
    if (nummer.isEmpty() && !FGeenRR->isChecked())
        Qumoutils::RaiseClientError(S("Het rijksregisternummer moet ingevuld worden of het vinkje 'Heeft geen RR of "
                                      "weigert RR mee te delen' moet aangevinkt zijn."));
    if (nummer.isEmpty() && !FOngekend->isChecked() && !FGeboortedatum->Date().isValid())
        Qumoutils::RaiseClientError(S("Er moet een geboortedatum ingegeven worden"));
    if (FOngekend->isChecked() && !FGeboortedatum->Date().isValid()) {
        if (nummer.isEmpty())
            Qumoutils::RaiseClientError(S("Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven "
                                          "worden (1/1 van het jaar)"));
        const TInszresult uitNummer = TINSZ::ControleINSZNummer(nummer);
        FLaden = true;
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        FGeboortedatum->SetDate(uitNummer.GeboorteDatum);
        FGeslacht = uitNummer.Geslacht;
    }
    if (!nummer.isEmpty()) {
        // Here the number is checked together with the date on the screen, so a date changed after
        // the number was entered is compared as well.
        const TInszresult resultaat = TINSZ::ControleINSZNummer(nummer, FGeboortedatum->Date());
        if (!resultaat.Foutcode.trimmed().isEmpty())
            Qumoutils::RaiseClientError(resultaat.Foutcode.trimmed());
    }
}

void TWeigeringNieuweLeerlingDialog::GegevensOphalen()
{
    Controleer();
    const QString nummer = FRijksregisternummer->text().trimmed();
    FCDSZoek->Close();
    FCDSZoek->SetFiltered(false);
    FCDSZoek->ParamByName(S("Geboortedatum"))->SetValue(FGeboortedatum->Date());
    FCDSZoek->ParamByName(S("WeigertRR"))->SetValue(Qumoutils::Boolchars(nummer.isEmpty()));
    // An absent number goes to the query as null, not as an empty text, and WeigertRR tells the
    // query that there is none.
    FCDSZoek->ParamByName(S("Rijksregnr"))->SetValue(nummer.isEmpty() ? QVariant() : QVariant(nummer));
    FCDSZoek->Open();
    QString filter;
    // The number enters the filter only as eleven digits, a plain literal.
    if (QRegularExpression(S("^\\d{11}$")).match(nummer).hasMatch()
        && (FCDSZoek->Locate(S("LL_RIJKSREGISTERNR"), nummer) || FCDSZoek->Locate(S("LL_BISNUMMER"), nummer)))
        filter = S("(LL_RIJKSREGISTERNR = '%1') OR (LL_BISNUMMER = '%1')").arg(nummer);
    if (FCDSZoek->IsEmpty()) {
        NieuweLeerling();
        return;
    }
    // Even one match is confirmed in the search dialog.
    TIWSearchLeerlingDialog zoeken(this);
    zoeken.setWindowFlag(Qt::Window);
    zoeken.InitConnection(FConnection ? FConnection : FCDSZoek->GetConnection());
    TQumoClientDataSet* lijst = zoeken.cdsLeerling();
    // The search dialog has its own dataset; with the same three parameters it is asked the same
    // question as FCDSZoek.
    for (const char* param : {"WeigertRR", "Geboortedatum", "Rijksregnr"})
        lijst->ParamByName(S(param))->SetValue(FCDSZoek->ParamByName(S(param))->Value());
    lijst->Open();
    lijst->SetFilter(filter);
    lijst->SetFiltered(!filter.isEmpty());
    zoeken.UpdateOK();
    // Cancelling the search returns to this dialog with its entries intact.
    if (zoeken.ShowModal() != mrOk)
        return;
    // OK without a pupil, an id below 1, means that none of the candidates is the right one.
    if (zoeken.LeerlingID() < 1) {
        NieuweLeerling();
        return;
    }
    FLeerlingID = zoeken.LeerlingID();
    accept();
}

void TWeigeringNieuweLeerlingDialog::NieuweLeerling()
{
    // The sets stay open once opened, so a second search that ends here does not fetch them again.
    for (TQumoClientDataSet* ds : {FCDSLanden, FCDSGemeenten, FCDSNationaliteiten})
        if (!ds->Active())
            ds->Open();
    FNieuw->setEnabled(true);
    // The gender of the number is the pupil's.
    const int geslacht = FGeslachtKeuze->findText(FGeslacht);
    // With gender "V" from the number, index 1 is chosen and the box is locked. With no gender the
    // user's earlier choice stays, and a text that is not in the list gives -1; in both cases the
    // box is open for a choice.
    FGeslachtKeuze->setCurrentIndex(FGeslacht.isEmpty() ? FGeslachtKeuze->currentIndex() : geslacht);
    FGeslachtKeuze->setEnabled(FGeslacht.isEmpty() || geslacht < 0);
    FNaam->setFocus();
}

// Serves both look-ups. The comparisons matter: if setting one look-up calls its OnChange, that
// call finds both ids equal and sets nothing more, so the two cannot keep calling each other.
void TWeigeringNieuweLeerlingDialog::GemeenteGekozen(qint64 gmID)
{
    // Municipality and postcode are one choice; the country follows it.
    if (FGemeente->GetLookupID() != gmID)
        FGemeente->SetLookupID(gmID);
    if (FPostcode->GetLookupID() != gmID)
        FPostcode->SetLookupID(gmID);
    // Without a municipality the value is null, which clears both country fields instead of
    // leaving those of the previous choice.
    const QVariant lnID = gmID > 0 ? FCDSGemeenten->Lookup(S("GM_ID"), gmID, S("LN_ID")) : QVariant();
    const bool land = !lnID.isNull() && FCDSLanden->Active();
    FLandcode->setText(land ? FCDSLanden->Lookup(S("LN_ID"), lnID, S("LN_NISCODE")).toString() : QString());
    FLand->setText(land ? FCDSLanden->Lookup(S("LN_ID"), lnID, S("LN_NAAM")).toString() : QString());
}

void TWeigeringNieuweLeerlingDialog::LeerlingToevoegen()
{
    if (!FNieuw->isEnabled())
        return;
    // The raise ends LeerlingToevoegen, so only the first missing entry is reported, with the
    // focus already on it. Nothing has been written by then.
    const auto fout = [](QWidget* veld, const char* tekst) {
        veld->setFocus();
        Qumoutils::RaiseClientError(S(tekst));
    };
    if (FNaam->text().trimmed().isEmpty())
        fout(FNaam, "Gelieve de familienaam in te vullen.");
    if (FVoornaam->text().trimmed().isEmpty())
        fout(FVoornaam, "Gelieve de voornaam in te vullen.");
    if (FGeslachtKeuze->currentIndex() < 0)
        fout(FGeslachtKeuze, "Gelieve het geslacht in te vullen.");
    if (FNationaliteit->GetLookupID() < 1)
        fout(FNationaliteit, "Gelieve de nationaliteit in te vullen.");
    if (!FGeboortedatum->Date().isValid())
        fout(FGeboortedatum, "Gelieve de geboortedatum in te vullen.");
    if (FStraat->text().trimmed().isEmpty())
        fout(FStraat, "Gelieve de straatnaam in te vullen.");
    if (FHuisnummer->text().trimmed().isEmpty())
        fout(FHuisnummer, "Gelieve het huisnummer in te vullen.");
    if (FGemeente->GetLookupID() < 1)
        fout(FGemeente, "Gelieve een geldig adres te selecteren.");
    // The pupil is posted first because the address row needs its id.
    const int llID = MaakLeerling();
    FLeerlingID = llID;
    MaakAdres(llID);
    accept();
}

QStringList TWeigeringNieuweLeerlingDialog::UserDefaults(const QString& formName)
{
    const std::shared_ptr<TCustomQumoConnection> connection = FConnection ? FConnection : FCDSZoek->GetConnection();
    FCDSDefaultValues->Close();
    // The form name is upper-cased here, so callers need not care about its case; -1 stands in as
    // the user id when there is no connection.
    FCDSDefaultValues->ParamByName(S("S_NAAM"))->SetValue(formName.toUpper());
    FCDSDefaultValues->ParamByName(S("CDSName"))->SetValue(S("CDSDefaultValues"));
    FCDSDefaultValues->ParamByName(S("UID"))->SetValue(connection ? connection->GetUID() : -1);
    FCDSDefaultValues->Open();
    QStringList defaults;
    for (FCDSDefaultValues->First(); !FCDSDefaultValues->Eof(); FCDSDefaultValues->Next())
        defaults << FCDSDefaultValues->FieldByName(S("UP_IDENT"))->AsString() + S("=")
                        + FCDSDefaultValues->FieldByName(S("UP_VALUE"))->AsString();
    // Closed again because the set is shared: the pupil and the address each ask for the defaults
    // of another form.
    FCDSDefaultValues->Close();
    return defaults;
}

qint64 TWeigeringNieuweLeerlingDialog::CodeID(const char* type, const char* code)
{
    // A code the table does not have gives 0.
    TQumoParamClientDataset codes(S(type), FConnection ? FConnection : FCDSZoek->GetConnection());
    const qint64 id = codes.IDFromCode(S(code));
    return id > 0 ? id : 0;
}

int TWeigeringNieuweLeerlingDialog::MaakLeerling()
{
    const QStringList defaults = UserDefaults(S("TLEERLINGFICHEFORM"));
    FCDSLeerling->Close();
    // The id -1 is no pupil's, so the set is opened to receive a new row and not to change an
    // existing one.
    FCDSLeerling->ParamByName(S("LL_ID"))->SetValue(-1);
    FCDSLeerling->Open();
    TDataSet& ll = *FCDSLeerling;
    try {
        ll.Insert();
        // The defaults go in first, so that the entered values and fixed codes below overwrite
        // them. A default survives only in a column that is not set here.
        Weigeringleerling::ApplyUserDefaults(ll, defaults);
        const auto zet = [&ll](const char* veld, const QVariant& waarde) { ll.FieldByName(S(veld))->SetValue(waarde); };
        const QString nummer = FRijksregisternummer->text().trimmed();
        zet("LL_NAAM", FNaam->text().trimmed());
        zet("LL_VOORNAAM", FVoornaam->text().trimmed());
        zet("LL_GEBOORTEDATUM", FGeboortedatum->Date());
        zet("LL_GEBOORTEDATUMONGEKEND", Qumoutils::Boolchars(FOngekend->isChecked()));
        zet("LL_RIJKSREGISTERNR", nummer.isEmpty() ? QVariant() : QVariant(nummer));
        zet("LL_GESLACHT", FGeslachtKeuze->currentText());
        zet("LL_MOEDERTAAL_FKP", CodeID("MOET", "?"));
        zet("LL_THUISTAAL_FKP", CodeID("MOET", "?"));
        zet("LL_BURGERLIJKESTAAT_FKP", CodeID("BURG", "?"));
        zet("LL_NOODTELEFOONBIJ_FKP", CodeID("PLAA", "?"));
        zet("LL_HERKOMST_FKP", CodeID("ETNH", "0001"));
        zet("LL_LEVENSBESCHOUWING_FKP", CodeID("LVBS", "?"));
        // No municipality of birth: the column refers to a municipality, so
        // it stays empty rather than pointing at a row 0 that is not there.
        zet("LL_GEBOORTEGEMEENTE_FK", QVariant());
        zet("LL_NATIONALITEIT_FK", FNationaliteit->GetLookupID());
        zet("LL_FLAGS", 0);
        zet("LL_FLAGS2", 0);
        ll.Post();
    } catch (...) {
        // The unfinished row is cancelled, so the dataset is not left in insert state; the
        // exception goes on, so no address is made and the dialog stays open.
        if (ll.State() == dsInsert || ll.State() == dsEdit)
            ll.Cancel();
        throw;
    }
    return ll.FieldByName(S("LL_ID"))->AsInteger();
}

void TWeigeringNieuweLeerlingDialog::MaakAdres(int llID)
{
    FCDSAdressen->Close();
    // Opens the addresses of this pupil only, so the search for an official one below cannot hit
    // another pupil's.
    FCDSAdressen->ParamByName(S("LL_ID"))->SetValue(llID);
    FCDSAdressen->Open();
    const qint64 officieel = CodeID("TPAD", "O");
    // A pupil with an official address keeps it.
    if (FCDSAdressen->Locate(S("LA_TYPEADRES_FKP"), officieel))
        return;
    const QStringList defaults = UserDefaults(S("TLEERLINGADRESFORM"));
    TDataSet& la = *FCDSAdressen;
    try {
        la.Insert();
        // As with the pupil, the defaults come before the entered values and give way to them.
        Weigeringleerling::ApplyUserDefaults(la, defaults);
        const auto zet = [&la](const char* veld, const QVariant& waarde) { la.FieldByName(S(veld))->SetValue(waarde); };
        zet("LA_LEERLING_FK", llID);
        zet("LA_TYPEADRES_FKP", officieel);
        zet("LA_MAILING", S("+"));
        zet("LA_AANSPREKING_FKP", CodeID("AANS", "?"));
        zet("LA_ADRESBIJ_FKP", CodeID("PLAA", "?"));
        zet("LA_TELEFOONBIJ_FKP", CodeID("PLAA", "?"));
        zet("LA_TELEFOON", FTelefoon->text().trimmed());
        zet("LA_STRAAT", FStraat->text().trimmed());
        zet("LA_GEMEENTE_FK", FGemeente->GetLookupID());
        zet("LA_STRAATNR", FHuisnummer->text().trimmed());
        zet("LA_STRAATBUS", FBus->text().trimmed());
        // The address carries the pupil's own name, family name first.
        zet("LA_NAAM", FNaam->text().trimmed() + S(" ") + FVoornaam->text().trimmed());
        la.Post();
    } catch (...) {
        // Post may fail after the row was inserted; cancelling drops the pending row before the
        // error goes on to the caller.
        if (la.State() == dsInsert || la.State() == dsEdit)
            la.Cancel();
        throw;
    }
}

void TWeigeringNieuweLeerlingDialog::reject()
{
    // Closing the dialog drops a row still being inserted or edited. The state is asked first, as
    // a set that is closed or only browsing has nothing to cancel.
    for (TQumoClientDataSet* ds : {FCDSLeerling, FCDSAdressen})
        if (ds->Active() && (ds->State() == dsInsert || ds->State() == dsEdit))
            ds->Cancel();
    FCDSZoek->Close();
    TQumoDlg::reject();
}
