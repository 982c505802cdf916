/*
 * Leads from a few identity details to a new staff member or to an employment for a person already
 * stored. OKClick acts on the page in view; Search, HandleExisting and PrepareGeenDienstverband
 * choose the next page or close the form. The result mrOk means that the caller can go on with the
 * new person in FLid, while an existing person ends in mrCancel, even after CreateDienstverband
 * has stored an employment. FPSID keeps the two apart: HandleExisting sets it, and -1 stands for a
 * new person. Reading an identity card fills FLid and the edits and then takes the same OK step.
 */
#include "Dlgnewpersoneelslid.h"

#include "Adminprefs.h"
#include "Dlgnewhandtekening.h"
#include "Psnummers.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "staff/Personeelslid.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cSearchByRRProvider = "DSPSelectPersoneelMetRR";
constexpr auto cSearchByNameProvider = "DSPSelectPersoneelNVG";
constexpr auto cGemeenteProvider = "DSPSelectGemeenteLand";
constexpr auto cDienstverbandProvider = "DSPSelectDienstVerband";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cNewDVProvider = "DSPDienstVerband";
constexpr auto cBelgie = "00150";
// Used both to read and to write dates, so a text set by the form can be read back by DateOf. The
// capitals matter: in Qt, mm stands for minutes.
constexpr auto cDatumFormaat = "dd/MM/yyyy";

// The gender list: "Man", "Vrouw", "Genderneutraal".
constexpr char cGeslachten[] = {'M', 'V', 'X'};

QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TNewPersoneelslidForm::TNewPersoneelslidForm(QWidget* parent)
    : TQumoDBForm(parent), FToday(QDate::currentDate())
{
    SetCaption(S("Personeel : Nieuw personeelslid"));
    SetTabCaption(S("Nieuw personeelslid"));
    SetGroup(S("Personeel"));
    SetRightsKey(S("TPersoneelFicheForm"));
    FSearchByRR = CreateClientDataSet(S(cSearchByRRProvider), S("CDSSearchByRR"));
    FSearchByName = CreateClientDataSet(S(cSearchByNameProvider), S("CDSSearchByName"));
    FSelectGemeente = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cGemeenteProvider)));
    FSelectGemeente->SetName(S("CDSSelectGemeente"));
    FDienstverband = CreateClientDataSet(S(cDienstverbandProvider), S("CDSDienstverband"));
    FSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FNewDV = CreateClientDataSet(S(cNewDVProvider), S("CDSNewDV"));
    FNewDV->SetIDField(S("DV_ID"));
    FNewDV->SetParamToFields(false);
    // FNewDV is left out because CreateDienstverband appends a record to it.
    for (TQumoClientDataSet* cds : {FSearchByRR, FSearchByName, FSelectGemeente, FDienstverband, FSelectInstelling})
        cds->SetReadOnly(true);

    // Page() casts the index of this stack to TPage, so the pages must be added below in the order
    // of that enumeration.
    FPages = Named<QStackedWidget>(S("PCPages"), this);

    // Identificatie
    auto* identificatie = Named<QWidget>(S("TSIdentificatie"), FPages);
    auto* idForm = new QFormLayout(identificatie);
    auto* eid = Named<QPushButton>(S("BEID"), S("E-ID"), identificatie);
    eid->setToolTip(S("Lees E-ID gegevens in"));
    connect(eid, &QPushButton::clicked, this, Guarded([this] { ReadEID(); }));
    auto* eidRow = new QHBoxLayout;
    eidRow->addWidget(eid);
    eidRow->addStretch();
    idForm->addRow(QString(), eidRow);
    FNaam = Named<QLineEdit>(S("EDNaam"), identificatie);
    FVoornaam = Named<QLineEdit>(S("EDVoornaam"), identificatie);
    FGeboortedatum = Named<QLineEdit>(S("EDGeboortedatum"), identificatie);
    FGeboortedatum->setPlaceholderText(S("dd/mm/jjjj"));
    FRijksregisternummer = Named<QLineEdit>(S("EDRijksregisternummer"), identificatie);
    FRijksregisternummer->setMaxLength(11);
    FGeslacht = Named<QComboBox>(S("CBGeslacht"), identificatie);
    // The order is tied to cGeslachten, which is read with the index of this list: index 1,
    // "Vrouw", gives 'V'. ReadEID sets the same indexes, so a change here must be made in all
    // three places.
    FGeslacht->addItems({S("Man"), S("Vrouw"), S("Genderneutraal")});
    // Starts without a choice, so the user has to pick a gender before OK becomes available.
    FGeslacht->setCurrentIndex(-1);
    const auto addRow = [idForm](const char* caption, QWidget* editor) {
        auto* label = new QLabel(S(caption), editor->parentWidget());
        label->setBuddy(editor);
        idForm->addRow(label, editor);
    };
    addRow("&Naam", FNaam);
    addRow("&Voornaam", FVoornaam);
    addRow("&Geboortedatum", FGeboortedatum);
    addRow("Rijksregistern&ummer", FRijksregisternummer);
    addRow("Geslacht", FGeslacht);
    FPages->addWidget(identificatie);

    // The pages that explain what was found: the text, then what follows.
    const auto textPage = [this](const char* name, const QString& text) {
        // Builds a page with its text and returns the layout, so the caller can put a grid, radio
        // buttons or a stretch below it. The page itself is reached through parentWidget() of that
        // layout.
        auto* page = Named<QWidget>(S(name), FPages);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(WrappedLabel(text, page));
        FPages->addWidget(page);
        return layout;
    };
    const auto grid = [this](QVBoxLayout* layout, const char* name, TQumoClientDataSet* dataSet) {
        auto* grid = Named<TQumoDBgrid>(S(name), layout->parentWidget());
        grid->SetDataSource(CreateDataSource(dataSet));
        layout->addWidget(grid);
        return grid;
    };
    QVBoxLayout* selectie = textPage(
        "TSSelectie",
        S("In de databank werden een of meerdere personen gevonden wiens personalia\r\novereenkomen met de gegevens die "
          "werden ingegeven.\r\nGelieve de correcte persoon te kiezen of aan te duiden dat het om een nieuwe persoon "
          "gaat."));
    FNieuw = Named<QRadioButton>(S("RBNieuw"), S("Personeelslid is nieuw"), selectie->parentWidget());
    FBestaand = Named<QRadioButton>(S("RBBestaand"), S("Bestaand personeelslid:"), selectie->parentWidget());
    selectie->addWidget(FNieuw);
    selectie->addWidget(FBestaand);
    FSelectieGrid = grid(selectie, "DBGSelectie", FSearchByName);
    grid(textPage("TSDienstverband",
                  S("Het personeelslid is reeds aanwezig in de databank, en is in dienst in een van de volgende "
                    "instellingen:\r\nGelieve een administratieve kracht van een van deze instellingen te vragen een "
                    "dienstverband aan te maken in uw school.")),
         "DBGDienstverband", FDienstverband);
    textPage("TSSollicitant", S("Het personeelslid is reeds aanwezig in de databank als sollicitant. \r\nGelieve de "
                                "verantwoordelijke te verzoeken het personeelslid in dienst te nemen in uw school."))
        ->addStretch();

    // Geen dienstverband
    auto* geenDV = Named<QWidget>(S("TSGeenDienstverband"), FPages);
    auto* geenForm = new QFormLayout(geenDV);
    FGeenDVLabel = WrappedLabel(S("Er bestaat reeds een fiche voor deze persoon.\r\nEr is geen dienstverband in een "
                                  "bestaande school. \r\nGelieve een school te kiezen, zodat een dienstverband kan "
                                  "worden aangemaakt"),
                                geenDV);
    FGeenDVLabel->setObjectName(S("LBGeenDienstverband"));
    geenForm->addRow(FGeenDVLabel);
    FInstelling = Named<QComboBox>(S("LUInstelling"), geenDV);
    FVan = Named<QLineEdit>(S("EDVan"), geenDV);
    FTot = Named<QLineEdit>(S("EDTot"), geenDV);
    auto* instellingLabel = new QLabel(S("&Instelling"), geenDV);
    instellingLabel->setBuddy(FInstelling);
    geenForm->addRow(instellingLabel, FInstelling);
    geenForm->addRow(S("Van"), FVan);
    geenForm->addRow(S("Tot"), FTot);
    FPages->addWidget(geenDV);

    FOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    FOK->setDefault(true);
    connect(FOK, &QPushButton::clicked, this, Guarded([this] { OKClick(); }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);

    for (QLineEdit* edit : {FNaam, FVoornaam, FGeboortedatum, FRijksregisternummer, FTot})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    // An incomplete or impossible start date leaves the end as it is. An end typed by hand is
    // replaced as soon as the start changes to another valid date.
    connect(FVan, &QLineEdit::textChanged, this, [this] {
        // A new start proposes the end of its school year.
        const QDate van = DateOf(FVan);
        if (van.isValid())
            FTot->setText(Dbchecks::GetSchooljaarEndFrom(van).toString(S(cDatumFormaat)));
        UpdateOK();
    });
    connect(FGeslacht, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    connect(FInstelling, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    for (QRadioButton* button : {FNieuw, FBestaand})
        connect(button, &QRadioButton::toggled, this, [this] { UpdateOK(); });
    // Comes last because it also sets the state of the OK button, for which all editors and the
    // button itself must exist.
    ShowPage(pgIdentificatie);
    resize(620, 420);
}

TNewPersoneelslidForm::~TNewPersoneelslidForm() = default;

void TNewPersoneelslidForm::InitDataModule()
{
    FNaam->setFocus();
    UpdateOK();
}

TNewPersoneelslidForm::TPage TNewPersoneelslidForm::Page() const
{
    return TPage(FPages->currentIndex());
}

void TNewPersoneelslidForm::ShowPage(TPage page)
{
    FPages->setCurrentIndex(int(page));
    UpdateOK();
}

QDate TNewPersoneelslidForm::DateOf(const QLineEdit* edit) const
{
    // Gives an invalid date for an empty or half-typed text and for a day that does not exist,
    // such as 31/02/2024; callers test isValid().
    return QDate::fromString(edit->text().trimmed(), S(cDatumFormaat));
}

bool TNewPersoneelslidForm::OKEnabled() const
{
    switch (Page()) {
    case pgIdentificatie:
        // Two ways to search are enough by themselves: a national number of 11 characters, or a
        // name, first name and valid birth date together. The gender is needed in both cases,
        // since it is not a search term but goes into a new record.
        return (FRijksregisternummer->text().size() == 11
                || (!FNaam->text().trimmed().isEmpty() && !FVoornaam->text().trimmed().isEmpty()
                    && DateOf(FGeboortedatum).isValid()))
               && FGeslacht->currentIndex() >= 0;
    case pgSelectie:
        return FNieuw->isChecked() || FBestaand->isChecked();
    case pgGeenDienstverband: {
        const QDate van = DateOf(FVan);
        const QDate tot = DateOf(FTot);
        // The same day for start and end is allowed, so an employment can last a single day.
        return FInstelling->currentIndex() >= 0 && van.isValid() && tot.isValid() && tot >= van;
    }
    case pgDienstverband:
    case pgSollicitant:
        return true;
    }
    // Reached when the index matches no page, as with -1 for an empty stack; OK is then disabled.
    return false;
}

void TNewPersoneelslidForm::UpdateOK()
{
    if (FOK)
        FOK->setEnabled(OKEnabled());
}

void TNewPersoneelslidForm::OKClick()
{
    // The button is disabled in this case, but ReadEID calls this method directly, and a card may
    // leave required fields empty.
    if (!OKEnabled())
        return;
    switch (Page()) {
    case pgIdentificatie:
        Search();
        break;
    case pgSelectie:
        if (FNieuw->isChecked()) {
            // With an employment in FLid the school and dates are still to be confirmed; without
            // one the form is finished here. FPSID is not set on this path, which is how the next
            // page knows that the person is new.
            if (FLid && FLid->Indienst())
                PrepareGeenDienstverband(true);
            else {
                SetModalResult(mrOk);
                close();
            }
        } else if (FSearchByName->Active() && !FSearchByName->IsEmpty())
            HandleExisting(FSearchByName->FieldByName(S("PS_ID"))->AsInteger(),
                           FSearchByName->FieldByName(S("PS_CODE"))->AsString());
        break;
    case pgGeenDienstverband:
        // For a new person nothing is stored here: the dates go into FLid and mrOk hands it to the
        // caller. An existing person gets an employment record straight away.
        if (FPSID == -1) {
            if (FLid && FLid->Indienst()) {
                FLid->Indienst()->SetVan(DateOf(FVan));
                FLid->Indienst()->SetTot(DateOf(FTot));
            }
            SetModalResult(mrOk);
            close();
        } else
            CreateDienstverband();
        break;
    case pgDienstverband:
    case pgSollicitant:
        // These pages only tell the user whom to turn to. There is no new person, so OK ends like
        // Annuleren.
        SetModalResult(mrCancel);
        close();
        break;
    }
}

void TNewPersoneelslidForm::Search()
{
    int psID = -1;
    QString code;
    const QString rr = FRijksregisternummer->text().trimmed();
    // The national number is tried first. With exactly one hit, psID is set, the name search is
    // skipped and HandleExisting takes over at the end.
    if (!rr.isEmpty()) {
        FSearchByRR->Close();
        FSearchByRR->ParamByName(S("PS_RIJKSREGISTERNUMMER"))->SetValue(rr);
        FSearchByRR->Open();
        // Two records with one national number: found by neither.
        if (FSearchByRR->RecordCount() == 1) {
            psID = FSearchByRR->FieldByName(S("PS_ID"))->AsInteger();
            code = FSearchByRR->FieldByName(S("PS_CODE"))->AsString();
        }
        FSearchByRR->Close();
    }
    if (psID == -1) {
        const QDate geboren = DateOf(FGeboortedatum);
        // Reached without a number, or with one that gave no single hit. A name search needs all
        // three details; if one is missing, the user is asked for them and stays on this page.
        if (!FNaam->text().trimmed().isEmpty() && !FVoornaam->text().trimmed().isEmpty() && geboren.isValid()) {
            FSearchByName->Close();
            // Name and first name are compared in their sort form, not as typed. The birth date
            // must match as well.
            FSearchByName->ParamByName(S("PS_NAAMSORT"))->SetValue(Dbchecks::MakeSortName(FNaam->text()));
            FSearchByName->ParamByName(S("PS_VOORNAAMSORT"))->SetValue(Dbchecks::MakeSortName(FVoornaam->text()));
            FSearchByName->ParamByName(S("PS_GEBOORTEDATUM"))->SetValue(geboren);
            FSearchByName->Open();
            FSearchByName->SetDisplayLabels({{"PS_CODE", "Code"},
                                             {"PS_NAAM", "Naam"},
                                             {"PS_VOORNAAM", "Voornaam"},
                                             {"PS_GESLACHT", "Geslacht"},
                                             {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                             {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                             {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer"}});
            FSearchByName->HideFields({"PS_ID"});
            if (!FSearchByName->IsEmpty()) {
                // Qt does not let the checked button of an exclusive pair be unchecked. Taking
                // FNieuw out of the pair for a moment allows both to be cleared, so the user must
                // make a fresh choice before OK is enabled.
                FNieuw->setAutoExclusive(false);
                FNieuw->setChecked(false);
                FBestaand->setChecked(false);
                FNieuw->setAutoExclusive(true);
                ShowPage(pgSelectie);
                // A match on name is not proof of identity, so even a single hit is put before the
                // user; a hit on the national number is followed at once.
                return;
            }
        } else {
            Qumodlg::QumoMessage(S("Geen personeelslid met rijksregisternummer \"%1\" gevonden.\r\nGelieve nogmaals te "
                                   "zoeken met naam, voornaam en geboortedatum")
                                     .arg(rr));
            return;
        }
    }
    // Both searches ran dry. If the user answers No, the form stays open with the details still
    // filled in, ready for another try.
    if (psID == -1) {
        if (Qumodlg::MessageDlg(S("Er werd geen personeelslid met de ingegeven criteria gevonden.\r\nWenst U een "
                                  "nieuwe personeelsfiche aan te maken ?"),
                                mtConfirmation, mbYesNo)
            != mrYes)
            return;
        CopySearchData();
        if (FLid && FLid->Indienst())
            PrepareGeenDienstverband(true);
        else {
            SetModalResult(mrOk);
            close();
        }
        return;
    }
    HandleExisting(psID, code);
}

void TNewPersoneelslidForm::CopySearchData()
{
    // Data from a card take precedence: ReadEID gives FLid all first names, while the edit shows
    // just the first part, and copying the edits would lose the rest.
    if (!FLid || FCardData)
        return;
    FLid->SetNaam(FNaam->text().trimmed());
    FLid->SetVoorNaam(FVoornaam->text().trimmed());
    FLid->SetGeboorteDatum(DateOf(FGeboortedatum));
    FLid->SetRijksregisterNr(FRijksregisternummer->text().trimmed());
    if (FGeslacht->currentIndex() >= 0)
        FLid->SetGeslacht(QChar::fromLatin1(cGeslachten[FGeslacht->currentIndex()]));
}

void TNewPersoneelslidForm::HandleExisting(int psID, const QString& code)
{
    // Set before anything else, because OKClick and CreateDienstverband use it to tell whom the
    // employment is for.
    FPSID = psID;
    // A code that starts with "$" marks an applicant. This is settled before the employments are
    // looked up, so an applicant does not reach the page where an employment can be made.
    if (code.startsWith(QLatin1Char('$'))) {
        ShowPage(pgSollicitant);
        return;
    }
    FDienstverband->Close();
    FDienstverband->ParamByName(S("PS_ID"))->SetValue(psID);
    FDienstverband->Open();
    // No employment at all: the user may create one here. Otherwise the page lists the schools
    // that have the person, and no employment is made from this form.
    if (FDienstverband->IsEmpty()) {
        PrepareGeenDienstverband(false);
        return;
    }
    FDienstverband->SetDisplayLabels({{"IS_CODE", "Code"},
                                      {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                      {"IS_NAAMGEBRUIKER", "Instelling"},
                                      {"DV_VAN", "Van"},
                                      {"DV_TOT", "Tot"},
                                      {"SC_NAAM", "Naam"}});
    FDienstverband->HideFields({"DV_ID", "SC_ID", "IS_ID"});
    ShowPage(pgDienstverband);
}

void TNewPersoneelslidForm::PrepareGeenDienstverband(bool nieuw)
{
    // The list passed in by the caller is preferred; the form's own dataset is opened only without
    // one. The loop below leaves the list used at its end, so its current record changes.
    TDataSet* lijst = FInstellingen;
    if (!lijst) {
        if (!FSelectInstelling->Active())
            FSelectInstelling->Open();
        lijst = FSelectInstelling;
    }
    // Filling the list would fire a check of the OK button for each change of index. The signals
    // are held back, and ShowPage does the check once at the end.
    FInstelling->blockSignals(true);
    FInstelling->clear();
    const int isID = FLid && FLid->Indienst() ? FLid->Indienst()->ISID() : 0;
    int gekozen = -1;
    for (lijst->First(); !lijst->Eof(); lijst->Next()) {
        // The item carries the school id, SC_ID, which CreateDienstverband stores. The institution
        // id, IS_ID, serves only to find the preset entry.
        FInstelling->addItem(lijst->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString(),
                             lijst->FieldByName(S("SC_ID"))->AsInteger());
        if (isID > 0 && lijst->FieldByName(S("IS_ID"))->AsInteger() == isID)
            gekozen = FInstelling->count() - 1;
    }
    FInstelling->setCurrentIndex(gekozen);
    // An institution already fixed in FLid is selected and locked. When there is none, or it is
    // not in the list, the index stays -1 and the user has to choose.
    FInstelling->setEnabled(gekozen < 0);
    FInstelling->blockSignals(false);
    if (nieuw)
        FGeenDVLabel->setText(S("Het nieuwe personeelslid wordt in dienst genomen in de volgende instelling:"));
    QDate van;
    QDate tot;
    Psnummers::VoorgesteldeDatums(FToday, van, tot);
    // Both dates are proposed together, so the handler that derives an end from a new start is
    // kept silent. FTot keeps its signals, which are harmless here as its handler just checks the
    // OK button.
    FVan->blockSignals(true);
    FVan->setText(van.toString(S(cDatumFormaat)));
    FVan->blockSignals(false);
    FTot->setText(tot.toString(S(cDatumFormaat)));
    ShowPage(pgGeenDienstverband);
}

void TNewPersoneelslidForm::CreateDienstverband()
{
    FNewDV->Close();
    FNewDV->ParamByName(S("PS_ID"))->SetValue(FPSID);
    FNewDV->Open();
    try {
        FNewDV->Append();
        FNewDV->FieldByName(S("DV_PERSONEEL_FK"))->SetAsInteger(FPSID);
        // currentData() is the school id attached to the item; OKEnabled has made sure that an
        // item is selected.
        FNewDV->FieldByName(S("DV_SCHOOL_FK"))->SetAsInteger(FInstelling->currentData().toInt());
        FNewDV->FieldByName(S("DV_VAN"))->SetAsDate(DateOf(FVan));
        FNewDV->FieldByName(S("DV_TOT"))->SetAsDate(DateOf(FTot));
        FNewDV->FieldByName(S("DV_FLAGS"))->SetAsInteger(0);
        FNewDV->FieldByName(S("DV_FLAGS2"))->SetAsInteger(0);
        FNewDV->FieldByName(S("DV_HOOFDINSTELLING"))->SetAsString(S("+"));
        FNewDV->FieldByName(S("DV_ACTIEF"))->SetAsString(S("+"));
        FNewDV->Post();
    } catch (const std::exception& error) {
        // Post can fail with the new record still pending. Cancel drops it, the user sees the
        // reason, and the form then closes in the same way as after success.
        if (FNewDV->State() != dsBrowse)
            FNewDV->Cancel();
        Qumodlg::QumoMessage(S("Kon geen dienstverband aanmaken : ") + QString::fromUtf8(error.what()));
    }
    FNewDV->Close();
    // The caller takes mrOk as a new person to be created. This person exists already, so the
    // answer is mrCancel even when the employment was stored.
    SetModalResult(mrCancel);
    close();
}

void TNewPersoneelslidForm::ReadEID()
{
    TEIDCardDialog kaart(this);
    if (!kaart.Execute())
        return;
    if (kaart.GetHaveID() && FLid) {
        const TEIDID& id = kaart.GetEID();
        // From here on CopySearchData leaves FLid alone, and the caller learns through CardData()
        // that the details came from a card.
        FCardData = true;
        FLid->SetNaam(id.Surname);
        FLid->SetVoorNaam(id.FirstNames);
        FLid->SetGeboorteDatum(id.BirthDate);
        FLid->SetGeslacht(id.Gender.isEmpty() ? QLatin1Char('M') : id.Gender.at(0).toUpper());
        FLid->SetRijksregisterNr(id.NationalNumber);
        if (!FSelectGemeente->Active())
            FSelectGemeente->Open();
        // Cleared first, so a birthplace that is not found leaves 0 and not the place of an
        // earlier card. Only Belgian municipalities are compared, without regard to case.
        FLid->SetGeboorteGemeente(0);
        bool gevonden = false;
        for (FSelectGemeente->First(); !FSelectGemeente->Eof(); FSelectGemeente->Next())
            if (FSelectGemeente->FieldByName(S("LN_NISCODE"))->AsString() == S(cBelgie)
                && FSelectGemeente->FieldByName(S("GM_DEELGEMEENTE"))->AsString().compare(id.BirthPlace, Qt::CaseInsensitive)
                       == 0) {
                FLid->SetGeboorteGemeente(FSelectGemeente->FieldByName(S("GM_ID"))->AsInteger());
                gevonden = true;
                break;
            }
        if (!gevonden)
            Qumodlg::QumoMessage(
                S("Geboortegemeente %1 niet gevonden in België, gelieve dit na te kijken").arg(id.BirthPlace));
        FNaam->setText(id.Surname);
        // The edit gets the first part of the first names, which is what the name search uses;
        // FLid received them all above.
        FVoornaam->setText(id.GetFirstnamePartOne());
        FGeboortedatum->setText(id.BirthDate.toString(S(cDatumFormaat)));
        FRijksregisternummer->setText(id.NationalNumber);
        const QString geslacht = id.Gender.left(1).toUpper();
        FGeslacht->setCurrentIndex(geslacht == S("V") ? 1 : geslacht == S("X") ? 2 : 0);
    }
    if (kaart.GetHaveAddress() && FLid) {
        const TEIDAddress& adres = kaart.GETEIDAddress();
        Dbchecks::TAdres delen;
        Dbchecks::SplitAdres(adres.StreetAndNumber, delen);
        FLid->SetStraat(delen.Straat);
        FLid->SetStraatNR(delen.Nummer);
        FLid->SetStraatBus(delen.Bus);
        if (!FSelectGemeente->Active())
            FSelectGemeente->Open();
        int gemeente = 0;
        // The postal code is tried over the whole list before the name gets a turn. Where several
        // municipalities share a code, the first row of the list is taken. With no match either
        // way, 0 is stored and the user is told.
        for (const char* veld : {"GM_POSTNUMMER", "GM_DEELGEMEENTE"}) {
            const QString waarde = QLatin1String(veld) == QLatin1String("GM_POSTNUMMER") ? adres.Zip : adres.Municipality;
            for (FSelectGemeente->First(); !FSelectGemeente->Eof() && gemeente == 0; FSelectGemeente->Next())
                if (FSelectGemeente->FieldByName(S("LN_NISCODE"))->AsString() == S(cBelgie)
                    && FSelectGemeente->FieldByName(S(veld))->AsString().compare(waarde, Qt::CaseInsensitive) == 0)
                    gemeente = FSelectGemeente->FieldByName(S("GM_ID"))->AsInteger();
            if (gemeente != 0)
                break;
        }
        FLid->SetGemeente(gemeente);
        if (gemeente == 0)
            Qumodlg::QumoMessage(
                S("Adres gemeente %1 niet gevonden in België, gelieve dit na te kijken").arg(adres.Municipality));
    }
    // The card's photo is taken only when it is a picture.
    if (kaart.GetHavePicture() && TNewHandtekeningForm::IsPngOrJpeg(kaart.GetPictureData()) && FLid
        && FLid->FotoFile().isEmpty()) {
        const QString map = QDir(Adminprefs::FotoMap()).filePath(S("personeel"));
        if (!QDir().mkpath(map))
            Qumodlg::QumoMessage(S("Kon de map voor fotos \"%1\" niet aanmaken.").arg(map));
        else {
            QTemporaryFile tijdelijk(QDir(map).filePath(S("psXXXXXX.jpg")));
            // The temporary file serves to get a free name in the photo folder. It must outlive
            // this object, as FLid refers to it by path afterwards.
            tijdelijk.setAutoRemove(false);
            if (tijdelijk.open()) {
                const QString bestand = tijdelijk.fileName();
                // Closed before SavePictureToFile writes to the same path, so the file is not held
                // open twice.
                tijdelijk.close();
                if (kaart.SavePictureToFile(bestand))
                    FLid->SetFotoFile(bestand);
            }
        }
    }
    // Must stay last: the OK step may change the page or close the form, and the address and photo
    // have to be in FLid by then.
    if (kaart.GetHaveID())
        OKClick();
}

namespace Dlgnewpersoneelslid {

// Returns true when the user has confirmed a new person, whose details are then in lid. The card
// reader writes into lid at once, so lid can have changed when the answer is false too. If the
// form cannot be created as the expected class, cardData keeps the value it had.
bool AllowNewPersoneelslid(TPersoneelsLid& lid, TDataSet* instellingen, bool& cardData, QWidget* owner)
{
    std::unique_ptr<TQumoForm> form(FormManager().CreateForm(owner, TNewPersoneelslidForm::StaticClassName()));
    // The unique_ptr owns the form. Deleting it on close as well would free it twice, and
    // CardData() is still read after ShowModal returns.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* dialog = dynamic_cast<TNewPersoneelslidForm*>(form.get());
    if (!dialog)
        return false;
    dialog->SetPersoneelsLid(&lid);
    dialog->SetInstellingen(instellingen);
    const bool ok = dialog->ShowModal() == mrOk;
    cardData = dialog->CardData();
    return ok;
}

} // namespace Dlgnewpersoneelslid
