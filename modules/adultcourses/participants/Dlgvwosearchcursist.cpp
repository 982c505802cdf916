#include "Dlgvwosearchcursist.h"

#include "Dlgvwosearchcursistdetails.h"

#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cZoekCursistProvider = "DSPVWOIWZoekCursistExact";
constexpr auto cVorigeCurriculaProvider = "DSPIWVWOVorigeCurricula";

// The text upper-cased in the letters a to z only, as the quick filter
// compares.
QString AsciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

} // namespace

TVWOSearchCursistForm::TVWOSearchCursistForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("VWOSearchCursistForm"));
    setWindowTitle(S("Cursist zoeken"));

    FZoekCursist = FData.CreateClientDataSet(S(cZoekCursistProvider), S("CDSZoekCursist"));
    FZoekCursist->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    FZoekCursist->SetFilterOptions(TFilterOptions(foCaseInsensitive));
    FZoekCursist->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        if (FZoekTekst.isEmpty())
            return;
        accept = AsciiUpper(dataSet.FieldByName(S("LL_NAAMSORT"))->AsString()).contains(FZoekTekst)
                 || AsciiUpper(dataSet.FieldByName(S("LL_VOORNAAMSORT"))->AsString()).contains(FZoekTekst);
    };
    FZoekCursist->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "Id"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"GEBOORTEPOSTNR", "Geboorte postnr"},
                                  {"GEBOORTEGEMEENTE", "Geboorte gemeente"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_BISNUMMER", "Bisnummer"}});
        dataSet.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_SOUNDEXNAAM", "LL_SOUNDEXVOORNAAM"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    DSZoekCursist = FData.CreateDataSource(FZoekCursist);
    FVorigeCurricula = FData.CreateClientDataSet(S(cVorigeCurriculaProvider), S("CDSVorigeCurricula"));
    FVorigeCurricula->SetIDField(S("CU_ID"));
    FVorigeCurricula->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VL_VAN", "Van"},
                                  {"VL_TOT", "Tot"},
                                  {"VOM_CODE", "Module"},
                                  {"VOM_OMSCHRIJVING", "Module omschrijving"},
                                  {"VOO_CODE", "Opleidingsvariant"},
                                  {"VOO_OMSCHRIJVING", "Opleidingsvariant omschrijving"},
                                  {"VWK_CODE", "Klas"},
                                  {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"SC_NAAM", "School"},
                                  {"IS_CODE", "Instelling"},
                                  {"IS_NAAMGEBRUIKER", "Instelling naam"},
                                  {"VL_SCORE", "Score"},
                                  {"VL_SCORETWEEDEZIT", "Score tweede zit"},
                                  {"VL_SCORETEKST", "Score tekst"},
                                  {"VL_EVALUATIERESULTAAT", "Evaluatieresultaat"},
                                  {"LESGEVER", "Lesgever"}});
        dataSet.HideFields({"CU_ID", "SC_ID", "IS_ID", "IU_ID", "VL_ID", "VWK_ID", "IMV_ID", "VWI_ID",
                            "VL_INSCHRIJVINGSGELD"});
        dataSet.FieldByName(S("VL_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("VL_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->SetDisplayWidth(6);
        dataSet.FieldByName(S("VL_INSCHRIJVINGSGELD"))->SetDisplayFormat(S("0.00"));
    };
    DSVorigeCurricula = FData.CreateDataSource(FVorigeCurricula);

    auto* layout = new QVBoxLayout(this);
    LBKop = new QLabel(this);
    LBKop->setObjectName(S("LBKop"));
    layout->addWidget(LBKop);
    auto* uitleg = new QLabel(
        S("In de databank werden een of meerdere personen gevonden wiens personalia\r\n"
          "overeenkomen met de gegevens die door U werden ingegeven\r\n"
          "Gelieve de correcte persoon te kiezen of aan te duiden dat het om een nieuwe persoon gaat."),
        this);
    uitleg->setObjectName(S("LBUitleg"));
    layout->addWidget(uitleg);
    RBNieuw = new QRadioButton(S("Cursist is nieuw"), this);
    RBNieuw->setObjectName(S("RBNieuw"));
    RBBestaand = new QRadioButton(S("Bestaande cursist:"), this);
    RBBestaand->setObjectName(S("RBBestaand"));
    // Both start unchecked: the group lets neither be on.
    FKeuze = new QButtonGroup(this);
    FKeuze->addButton(RBNieuw);
    FKeuze->addButton(RBBestaand);
    layout->addWidget(RBNieuw);
    layout->addWidget(RBBestaand);

    GRCursisten = new TQumoDBgrid(this);
    GRCursisten->setObjectName(S("GRCursisten"));
    GRCursisten->SetReadOnly(true);
    GRCursisten->SetDataSource(DSZoekCursist);
    GRCursisten->OnGetSortField = [this](QString& fieldName) { Dbchecks::DoLeerlingSortField(FZoekCursist, fieldName); };
    GRCursisten->OnDblClick = Guarded([this] { KiesRij(); });
    layout->addWidget(GRCursisten, 1);

    auto* zoekRij = new QHBoxLayout;
    auto* zoekLabel = new QLabel(S("Zoek naam of voornaam:"), this);
    EDZoek = new QLineEdit(this);
    EDZoek->setObjectName(S("EDZoek"));
    zoekLabel->setBuddy(EDZoek);
    zoekRij->addWidget(zoekLabel);
    zoekRij->addWidget(EDZoek, 1);
    layout->addLayout(zoekRij);

    BDetails = AddButton(S("&Details..."), S("BDetails"), [this] { ToonDetails(); });
    AddCancelButton(S("&Annuleren"), S("BAnnuleren"), [this] {
        FLeerlingID = -1;
        reject();
    });
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { Bevestig(); });
    layout->addWidget(ButtonRow());

    connect(RBNieuw, &QRadioButton::clicked, this, Guarded([this] { KiesNieuw(); }));
    connect(RBNieuw, &QRadioButton::toggled, this, [this] { UpdateButtons(); });
    connect(RBBestaand, &QRadioButton::toggled, this, [this] { UpdateButtons(); });
    connect(EDZoek, &QLineEdit::textChanged, this, Guarded([this] { ZoekTekstGewijzigd(); }));
    UpdateButtons();
    resize(760, 460);
    SetPlacement(TDialogPlacement::MainWindow);
}

void TVWOSearchCursistForm::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
}

bool TVWOSearchCursistForm::DoSearch()
{
    FZoekCursist->Close();
    FZoekCursist->ParamByName(S("WEIGERTRR"))->SetValue(Qumoutils::Boolchars(FWeigertRR));
    FZoekCursist->ParamByName(S("GEBOORTEDATUM"))->SetValue(FGeboorteDatum);
    FRRNR.clear();
    QVariant rijksregnr;
    if (FRijksRegisterNr != OnbekendRijksregisterNr && FRijksRegisterNr != GeenRijksregisterNr) {
        FRRNR = Dbchecks::AddZero(QString::number(FRijksRegisterNr), 11);
        rijksregnr = FRRNR;
    }
    // Every parameter of that name carries the one value.
    TParams& params = FZoekCursist->Params();
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->Name().compare(S("Rijksregnr"), Qt::CaseInsensitive) == 0)
            params.Items(i)->SetValue(rijksregnr);
    FZoekCursist->Open();
    MaybeFilterLL();
    UpdateButtons();
    return !FZoekCursist->IsEmpty();
}

void TVWOSearchCursistForm::MaybeFilterLL()
{
    FGevondenOpRR = false;
    const QString naamSort = Dbchecks::MakeSortName(FFamilieNaam);
    const QString voornaamSort = Dbchecks::MakeSortName(FVoorNaam);
    const int soundexNaam = Admtypes::GetSoundEx(FFamilieNaam);
    const int soundexVoornaam = Admtypes::GetSoundEx(FVoorNaam);
    const bool beideNamen = !FFamilieNaam.isEmpty() && !FVoorNaam.isEmpty();
    const QString soundexVelden = S("LL_SOUNDEXNAAM;LL_SOUNDEXVOORNAAM");
    const QVariantList soundex{soundexNaam, soundexVoornaam};
    // A search again starts from the rows as read.
    if (!FBasisFilter.isEmpty()) {
        FBasisFilter.clear();
        ApplyFilter();
    }
    QString filter;
    if (FRRNR.size() == 11) {
        if (FZoekCursist->Locate(S("LL_RIJKSREGISTERNR"), FRRNR) || FZoekCursist->Locate(S("LL_BISNUMMER"), FRRNR)) {
            // The number text holds digits only.
            filter = S("(LL_RIJKSREGISTERNR = '%1') OR (LL_BISNUMMER = '%1')").arg(FRRNR);
            RBBestaand->setChecked(true);
            FGevondenOpRR = true;
        } else {
            filter = S("(LL_RIJKSREGISTERNR IS NULL OR LL_RIJKSREGISTERNR = '') "
                       "AND (LL_BISNUMMER IS NULL OR LL_BISNUMMER = '')");
        }
        FBasisFilter = filter;
        ApplyFilter();
        if (!FGevondenOpRR && beideNamen) {
            SetBestaand(FZoekCursist->Locate(soundexVelden, soundex));
        }
    } else if (beideNamen) {
        const bool gevonden = FZoekCursist->Locate(soundexVelden, soundex)
                              || FZoekCursist->Locate(S("LL_NAAMSORT;LL_VOORNAAMSORT"),
                                                      QVariantList{naamSort, voornaamSort});
        SetBestaand(gevonden);
    }
    FBasisFilter = filter;
}

void TVWOSearchCursistForm::SetBestaand(bool checked)
{
    // An exclusive group keeps its checked button: unchecking goes around it.
    FKeuze->setExclusive(false);
    RBBestaand->setChecked(checked);
    FKeuze->setExclusive(true);
}

void TVWOSearchCursistForm::ApplyFilter()
{
    // The quick filter (OnFilterRecord) and the base filter hold together.
    FZoekCursist->DisableControls();
    const auto enable = qScopeGuard([this] { FZoekCursist->EnableControls(); });
    FZoekCursist->SetFiltered(false);
    FZoekCursist->SetFilter(FBasisFilter);
    FZoekCursist->SetFiltered(!FBasisFilter.isEmpty() || !FZoekTekst.isEmpty());
}

void TVWOSearchCursistForm::ZoekTekstGewijzigd()
{
    if (!FZoekCursist->Active())
        return;
    FZoekTekst = AsciiUpper(EDZoek->text());
    ApplyFilter();
    UpdateButtons();
}

void TVWOSearchCursistForm::UpdateButtons()
{
    const bool zichtbaar = FZoekCursist->Active() && !FZoekCursist->IsEmpty();
    BOK->setEnabled(RBNieuw->isChecked() || (RBBestaand->isChecked() && zichtbaar));
    BDetails->setEnabled(zichtbaar);
}

void TVWOSearchCursistForm::KiesNieuw()
{
    if (!FGevondenOpRR)
        return;
    RBBestaand->setChecked(true);
    Qumoutils::RaiseClientError(
        S("Er is een cursist gevonden met dit INSZ nummer.\r\nEr moet gekozen worden voor bestaande cursist"));
}

void TVWOSearchCursistForm::Bevestig()
{
    if (RBNieuw->isChecked())
        FLeerlingID = -1;
    else
        FLeerlingID = FZoekCursist->FieldByName(S("LL_ID"))->AsInteger();
    accept();
}

void TVWOSearchCursistForm::KiesRij()
{
    if (!FZoekCursist->Active() || FZoekCursist->IsEmpty())
        return;
    RBBestaand->setChecked(true);
    FLeerlingID = FZoekCursist->FieldByName(S("LL_ID"))->AsInteger();
    accept();
}

void TVWOSearchCursistForm::ToonDetails()
{
    if (!FZoekCursist->Active() || FZoekCursist->IsEmpty())
        return;
    FVorigeCurricula->Close();
    FVorigeCurricula->ParamByName(S("LL_ID"))->SetValue(FZoekCursist->FieldByName(S("LL_ID"))->AsInteger());
    FVorigeCurricula->Open();
    if (FVorigeCurricula->IsEmpty()) {
        Qumodlg::ShowMessage(S("Geen cursusgegevens beschikbaar voor deze persoon."));
        return;
    }
    TVWOSearchCursistDetailsForm details(this);
    details.SetCursist(FZoekCursist->FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                       + FZoekCursist->FieldByName(S("LL_NAAM"))->AsString() + S(" (")
                       + FZoekCursist->FieldByName(S("LL_GEBOORTEDATUM"))->DisplayText() + S(")"));
    details.SetDataSource(DSVorigeCurricula);
    details.exec();
}

int TVWOSearchCursistForm::ShowModal()
{
    return exec();
}

void TVWOSearchCursistForm::showEvent(QShowEvent* event)
{
    MaakKop();
    TQumoDlg::showEvent(event);
}

void TVWOSearchCursistForm::MaakKop()
{
    QString kop = S("Geboortedatum: %1").arg(Sysutils::FormatDateTime(S("ddddd"), FGeboorteDatum));
    if (!FRRNR.isEmpty())
        kop += S(", ") + S("INSZ nummer: ") + FRRNR;
    QString tweede;
    if (!FFamilieNaam.isEmpty())
        tweede = S("Familienaam: ") + FFamilieNaam;
    if (!FVoorNaam.isEmpty())
        tweede += (tweede.isEmpty() ? QString() : S(", Voornaam: ")) + FVoorNaam;
    LBKop->setText(kop + S("\n") + tweede);
}
