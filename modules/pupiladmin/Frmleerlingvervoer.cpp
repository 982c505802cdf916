/*
 * Edits the transport records of a pupil, with a memo on special arrangements and lookups for
 * addresses and bus routes. Opening or scrolling the records runs RecordGetoond, which sets the
 * equal-times box, remembers the times per day and reopens the memo. While FGelijk is ticked,
 * Tuesday, Thursday and Friday follow Monday's time; FKopieren marks the writes that do so, to
 * keep them apart from times the user typed. The memo is found by pupil and start date, so
 * VanChanged moves it along when that date changes.
 */
#include "Frmleerlingvervoer.h"

#include "Fichevelden.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cVervoerProvider = "DSPLeerlingVervoer";
constexpr auto cAdressenProvider = "DSPSelectAdressenExtra";
constexpr auto cBusritProvider = "DSPSelectBusrit";
constexpr auto cMemoProvider = "DSPLLMemoSpecRegeling";

// Both arrays start at Monday, in the order of the day bits in VR_TIJDSTIPPEN: index 0 goes with
// bit 0 for the morning and bit 7 for the evening.
constexpr const char* cDagCodes[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
constexpr const char* cDagNamen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};

} // namespace

TLeerlingVervoerForm::TLeerlingVervoerForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Vervoer"));
    SetTabCaption(S("Vervoer"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));

    FCDSLeerlingVervoer = CreateClientDataSet(S(cVervoerProvider), S("CDSLeerlingVervoer"));
    FCDSLeerlingVervoer->SetIDField(S("VR_ID"));
    FCDSLeerlingVervoer->SetChangedByField(S("VR_VERANDERDDOOR"));
    FCDSLeerlingVervoer->SetChangedOnField(S("VR_VERANDERDOP"));
    // The width of 21 covers the longest text Dagen returns: with no day set that is seven times
    // three spaces.
    FCDSLeerlingVervoer->AddCalcField(S("VR_Ochtend"), TFieldType::ftString, 21);
    FCDSLeerlingVervoer->AddCalcField(S("VR_Avond"), TFieldType::ftString, 21);
    FCDSLeerlingVervoer->OnCalcFields = [](TDataSet& dataSet) {
        // Bits 0 to 6 are the mornings and bits 7 to 13 the evenings. A value of 129 is 1 + 128,
        // bits 0 and 7, and so shows Monday in both columns.
        const int tijdstippen = dataSet.FieldByName(S("VR_TIJDSTIPPEN"))->AsInteger();
        dataSet.FieldByName(S("VR_Ochtend"))->SetAsString(Dagen(tijdstippen, 0));
        dataSet.FieldByName(S("VR_Avond"))->SetAsString(Dagen(tijdstippen, 7));
    };
    FDSLeerlingVervoer = CreateDataSource(FCDSLeerlingVervoer);
    SetMainDataSource(FDSLeerlingVervoer);
    SetMasterKey(FCDSLeerlingVervoer, S("LL_ID"));
    FCDSLeerlingVervoer->BeforeOpen = [this](TDataSet&) {
        // The events are set before BuildControls has made the box, hence the test. Clearing it
        // keeps the state of the previous pupil from influencing the records that are about to
        // open.
        if (FGelijk != nullptr)
            FGelijk->setChecked(false);
    };
    FCDSLeerlingVervoer->AfterOpen = [this](TDataSet& dataSet) {
        // The field handlers are attached at each opening, before RecordGetoond reads the first
        // record.
        BindFields(dataSet);
        const QVariant leerling = FCDSLeerlingVervoer->ParamByName(S("LL_ID"))->Value();
        // The addresses belong to the pupil, so they are fetched again only when they are not open
        // yet or the pupil differs. Refreshing the records of the same pupil leaves them as they
        // are.
        if (!FCDSAdressen->Active() || FCDSAdressen->ParamByName(S("LL_ID"))->Value() != leerling)
            FCDSAdressen->RefreshParam(S("LL_ID"), leerling);
        RecordGetoond();
    };
    FCDSLeerlingVervoer->AfterScroll = [this](TDataSet&) { RecordGetoond(); };
    FCDSLeerlingVervoer->OnNewRecord = [this](TDataSet& dataSet) {
        // The new record goes to the pupil the list was opened for, taken from the parameter,
        // since the record itself has no pupil yet. Both bit fields start at 0, so that the check
        // boxes work on a number and not on null.
        dataSet.FieldByName(S("VR_LEERLING_FK"))->SetValue(FCDSLeerlingVervoer->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S("VR_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("VR_TIJDSTIPPEN"))->SetAsInteger(0);
        dataSet.FieldByName(S("VR_ACTIEF"))->SetAsString(S("+"));
    };
    FCDSLeerlingVervoer->BeforePost = [this](TDataSet& dataSet) {
        // The box is also ticked for a record with a time on Monday and three empty days. Without
        // this copy such a record would be saved with those days still empty, although the screen
        // shows them as equal.
        if (!FGelijk->isChecked())
            return;
        const QVariant maandag = dataSet.FieldByName(S("VR_AFSTAPUUR"))->Value();
        FKopieren = true;
        for (const char* dag : {"VR_AFSTAPUURDINSDAG", "VR_AFSTAPUURDONDERDAG", "VR_AFSTAPUURVRIJDAG"})
            dataSet.FieldByName(S(dag))->SetValue(maandag);
        FKopieren = false;
    };
    // A saved record can have a new start date or be new itself, so the memo is looked up again by
    // the saved values.
    FCDSLeerlingVervoer->AfterPost = [this](TDataSet&) { OpenMemo(); };

    FCDSAdressen = CreateClientDataSet(S(cAdressenProvider), S("CDS_VR_OPSTAPPLAATS_FK"));
    FCDSAdressen->SetIDField(S("LA_ID"));
    FCDSAdressen->SetReadOnly(true);
    FCDSAdressen->AddCalcField(S("omschrijving"), TFieldType::ftString, 250);
    FCDSAdressen->OnCalcFields = [](TDataSet& dataSet) {
        // Type "Thuis", street "Kerkstraat", number 5, box 2, postcode 9000 and place "Gent" give
        // "Thuis: Kerkstraat 5/2, 9000 Gent". Without a box number the slash is left out as well.
        QString text = S("%1: %2 %3")
                           .arg(dataSet.FieldByName(S("LA_TYPEADRES"))->AsString(),
                                dataSet.FieldByName(S("LA_STRAAT"))->AsString(),
                                dataSet.FieldByName(S("LA_STRAATNR"))->AsString());
        if (!dataSet.FieldByName(S("LA_STRAATBUS"))->AsString().isEmpty())
            text += S("/") + dataSet.FieldByName(S("LA_STRAATBUS"))->AsString();
        dataSet.FieldByName(S("omschrijving"))
            ->SetAsString(S("%1, %2 %3")
                              .arg(text, dataSet.FieldByName(S("GM_POSTNUMMER"))->AsString(),
                                   dataSet.FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
    };
    FCDSAdressen->AfterOpen = [this](TDataSet&) { FCDSAdressen->Sort(S("LA_TYPEADRES;LA_STRAAT;GM_POSTNUMMER")); };
    FCDSBusrit = CreateClientDataSet(S(cBusritProvider), S("CDS_VR_BUSRIT_FK"));
    FCDSBusrit->SetReadOnly(true);

    FCDSSpecialeRegeling = CreateClientDataSet(S(cMemoProvider), S("CDSSpecialeRegeling"));
    FCDSSpecialeRegeling->SetIDField(S("LM_ID"));
    FCDSSpecialeRegeling->OnNewRecord = [this](TDataSet& dataSet) { MemoNewRecord(dataSet); };
    FCDSSpecialeRegeling->BeforePost = [](TDataSet& dataSet) {
        // OpenMemo asks for pupil -1 without a date when there is no transport record, and
        // MemoNewRecord copies those values. This test keeps such a memo from being saved, as no
        // transport record could find it again.
        if (dataSet.FieldByName(S("LM_LEERLING_FK"))->AsInteger() <= 0 || dataSet.FieldByName(S("LM_DATUM"))->IsNull())
            Qumoutils::RaiseClientError(S("Bewaar eerst het vervoer, met zijn begindatum."));
        // One memo per transport record: its code carries its own id.
        if (dataSet.FieldByName(S("LM_CODE"))->AsString().isEmpty())
            dataSet.FieldByName(S("LM_CODE"))->SetAsString(S("VR") + dataSet.FieldByName(S("LM_ID"))->AsString());
    };
    FDSSpecialeRegeling = CreateDataSource(FCDSSpecialeRegeling);
    FMemoTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLMM")));

    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("LL_ID=%1").arg(FCDSLeerlingVervoer->ParamByName(S("LL_ID"))->Value().toString());
    };
    // Comes last, because the controls bind to the data sets and sources made above.
    BuildControls();
}

TLeerlingVervoerForm::~TLeerlingVervoerForm() = default;

QString TLeerlingVervoerForm::Dagen(int tijdstippen, int eersteBit)
{
    QString text;
    // The first bit chooses the part of the day: 0 reads the mornings, 7 the evenings. For the
    // value 5, bits 0 and 2, the mornings read "Ma", three spaces, "Wo" and twelve more spaces.
    for (int dag = 0; dag < 7; ++dag)
        text += (tijdstippen & (1 << (eersteBit + dag))) != 0 ? S(cDagCodes[dag]) : S("   ");
    return text;
}

void TLeerlingVervoerForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    const TFicheEditors velden(this, FDSLeerlingVervoer);
    // The three address fields share one list of the pupil's addresses and differ only in the
    // field they write. The stored value is LA_ID, the text shown is the calculated description.
    const auto plaats = [&](QFormLayout* form, const char* field, const char* name) {
        auto* lookup = Named<TQumoLookupEdit>(S(name), this);
        lookup->SetLookupDataSet(FCDSAdressen, S("LA_ID"), S("omschrijving"));
        lookup->Bind(FDSLeerlingVervoer, S(field));
        lookup->SetRecordForm(S("TLeerlingAdresForm"));
        velden.Rij(form, field, lookup);
    };

    auto* links = new QFormLayout;
    velden.Datum(links, "VR_VAN", "EDVan");
    velden.Datum(links, "VR_TOT", "EDTot");
    auto* actief = Named<TQumoDBCheckBox>(S("CBActief"), this);
    actief->setText(S("Actief"));
    // VR_ACTIEF holds a plus or a minus sign instead of a boolean. OnNewRecord writes the same
    // "+", so a new record starts out ticked.
    actief->SetValueChecked(S("+"));
    actief->SetValueUnchecked(S("-"));
    actief->Bind(FDSLeerlingVervoer, S("VR_ACTIEF"));
    links->addRow(QString(), actief);
    velden.Code(links, "VR_SOORTVERVOER_FKP", "STVV", "LCSoortVervoer");
    velden.Code(links, "VR_RECHTHEBBEND_FKP", "RVRV", "LCRechthebbend");
    velden.Code(links, "VR_TERUGBETALING_FKP", "TGBT", "LCTerugbetaling");
    velden.Code(links, "VR_TYPEVOERTUIG_FKP", "VERV", "LCTypeVoertuig");
    velden.Edit(links, "VR_BEDRAG", "EDBedrag");
    velden.Edit(links, "VR_AANTALKM", "EDAantalKm");
    velden.Datum(links, "VR_ABONNEMENTGELDIGVAN", "EDAbonnementVan");
    velden.Datum(links, "VR_ABONNEMENTGELDIGTOT", "EDAbonnementTot");
    velden.Edit(links, "VR_ABONNEMENTNUMMER", "EDAbonnementNummer");
    velden.Code(links, "VR_ABONNEMENTTYPE_FKP", "VRAB", "LCAbonnementType");
    velden.Edit(links, "VR_VOLGNNUMMER", "EDVolgnummer");
    auto* busrit = Named<TQumoLookupEdit>(S("LEBusrit"), this);
    busrit->SetLookupDataSet(FCDSBusrit, S("BR_ID"), S("BR_CODE"));
    busrit->Bind(FDSLeerlingVervoer, S("VR_BUSRIT_FK"));
    velden.Rij(links, "VR_BUSRIT_FK", busrit);

    auto* rechts = new QFormLayout;
    plaats(rechts, "VR_OPSTAPPLAATS_FK", "LEOpstapplaats");
    plaats(rechts, "VR_AFSTAPPLAATS_FK", "LEAfstapplaats");
    plaats(rechts, "VR_AFSTAPPLAATSAFWEZIG_FK", "LEAfstapplaatsAfwezig");
    velden.Edit(rechts, "VR_OPSTAPUUR", "EDOpstapuur");
    velden.Edit(rechts, "VR_AFSTAPUUR", "EDAfstapuur");
    FGelijk = Named<QCheckBox>(S("CBAfstapuurGelijk"),
                               S("Afstapuur maandag = Afstapuur dinsdag, donderdag en vrijdag"), this);
    // Qt emits clicked when the user clicks and not on setChecked. RecordGetoond can therefore set
    // the box for a record without GelijkClick changing that record.
    connect(FGelijk, &QCheckBox::clicked, this, [this](bool checked) {
        RunUserAction([this, checked] { GelijkClick(checked); });
    });
    rechts->addRow(QString(), FGelijk);
    // The editors of Tuesday, Thursday and Friday are kept, because they are disabled while the
    // box is ticked. Wednesday has a time of its own and takes no part in the copying.
    FDinsdag = velden.Edit(rechts, "VR_AFSTAPUURDINSDAG", "EDAfstapuurDinsdag");
    velden.Edit(rechts, "VR_AFSTAPUURWOENSDAG", "EDAfstapuurWoensdag");
    FDonderdag = velden.Edit(rechts, "VR_AFSTAPUURDONDERDAG", "EDAfstapuurDonderdag");
    FVrijdag = velden.Edit(rechts, "VR_AFSTAPUURVRIJDAG", "EDAfstapuurVrijdag");
    // The three boxes share the one field VR_FLAGS, each with its own bit number, so a number that
    // is in use must not be given to another box.
    for (const auto& [bit, caption, name] : {std::tuple{1, "Mag alleen afstappen", "CBAlleenAfstappen"},
                                             std::tuple{2, "Mag alleen in woning", "CBAlleenInWoning"},
                                             std::tuple{3, "Heeft sleutel", "CBHeeftSleutel"}}) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), this);
        box->setText(S(caption));
        box->Bind(FDSLeerlingVervoer, S("VR_FLAGS"), bit);
        rechts->addRow(QString(), box);
    }

    auto* tijden = new QGroupBox(S("Tijdstippen"), this);
    auto* tijdenGrid = new QGridLayout(tijden);
    for (int dag = 0; dag < 7; ++dag)
        for (int avond = 0; avond < 2; ++avond) {
            auto* box = Named<TQumoDBCheckFlags>(S("CBTijdstip%1").arg(dag + 7 * avond), this);
            box->setText(S(cDagNamen[dag]) + (avond == 0 ? S(" morgen") : S(" avond")));
            // The same numbering as Dagen reads: Wednesday evening is 2 + 7 * 1 = 9. Changing it
            // here alone would make the grid columns disagree with the boxes.
            box->Bind(FDSLeerlingVervoer, S("VR_TIJDSTIPPEN"), dag + 7 * avond);
            tijdenGrid->addWidget(box, dag, avond);
        }

    auto* memo = Named<TQumoDBMemo>(S("MESpecialeRegeling"), this);
    // The memo has its own data source, so it is edited and saved apart from the transport record.
    memo->Bind(FDSSpecialeRegeling, S("LM_MEMO"));

    auto* grid = Named<TQumoDBgrid>(S("GRVervoer"), this);
    grid->SetDataSource(FDSLeerlingVervoer);

    auto* boven = new QHBoxLayout;
    boven->addLayout(links);
    boven->addLayout(rechts);
    boven->addWidget(tijden);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(boven);
    layout->addWidget(new QLabel(S("Speciale regelingen"), this));
    layout->addWidget(memo);
    layout->addWidget(grid, 1);
    resize(1000, 700);
}

void TLeerlingVervoerForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"VR_VAN", "Van"},
                              {"VR_TOT", "Tot"},
                              {"VR_SOORTVERVOER_FKP", "Soort vervoer"},
                              {"VR_RECHTHEBBEND_FKP", "Rechthebbend"},
                              {"VR_TERUGBETALING_FKP", "Terugbetaling"},
                              {"VR_TYPEVOERTUIG_FKP", "Type voertuig"},
                              {"VR_BEDRAG", "Bedrag"},
                              {"VR_AANTALKM", "Aantal km"},
                              {"VR_ABONNEMENTGELDIGVAN", "Abonnement geldig van"},
                              {"VR_ABONNEMENTGELDIGTOT", "Abonnement geldig tot"},
                              {"VR_ABONNEMENTNUMMER", "Abonnementnummer"},
                              {"VR_ABONNEMENTTYPE_FKP", "Type abonnement"},
                              {"VR_VOLGNNUMMER", "Volgnummer"},
                              {"VR_BUSRIT_FK", "Busrit"},
                              {"VR_BUSRITCODE", "Busrit"},
                              {"VR_OPSTAPPLAATS_FK", "Opstapplaats"},
                              {"VR_AFSTAPPLAATS_FK", "Afstapplaats"},
                              {"VR_AFSTAPPLAATSAFWEZIG_FK", "Afstapplaats bij afwezigheid"},
                              {"VR_OPSTAPUUR", "Opstapuur"},
                              {"VR_AFSTAPUUR", "Afstapuur maandag"},
                              {"VR_AFSTAPUURDINSDAG", "Afstapuur dinsdag"},
                              {"VR_AFSTAPUURWOENSDAG", "Afstapuur woensdag"},
                              {"VR_AFSTAPUURDONDERDAG", "Afstapuur donderdag"},
                              {"VR_AFSTAPUURVRIJDAG", "Afstapuur vrijdag"},
                              {"VR_Ochtend", "Ochtend"},
                              {"VR_Avond", "Avond"}});
    // The keys have a label but are hidden here. For the bus route VR_BUSRITCODE stays visible in
    // place of the key VR_BUSRIT_FK, which is why both carry the label "Busrit".
    dataSet.HideFields({"VR_ID", "VR_LEERLING_FK", "VR_FLAGS", "VR_TIJDSTIPPEN", "VR_VERANDERDDOOR", "VR_VERANDERDOP",
                        "VR_BUSRIT_FK", "VR_OPSTAPPLAATS_FK", "VR_AFSTAPPLAATS_FK", "VR_AFSTAPPLAATSAFWEZIG_FK",
                        "VR_SOORTVERVOER_FKP", "VR_RECHTHEBBEND_FKP", "VR_TERUGBETALING_FKP", "VR_TYPEVOERTUIG_FKP",
                        "VR_ABONNEMENTTYPE_FKP"});
    for (const char* name : {"VR_VAN", "VR_TOT", "VR_ABONNEMENTGELDIGVAN", "VR_ABONNEMENTGELDIGTOT"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("VR_AFSTAPUUR"))->OnChange = [this](TField& f) { MaandagChanged(f); };
    // Remembers a time the user gives one of the three days while the box is not ticked. A copy of
    // Monday's time must not be remembered, or unticking the box could no longer bring back the
    // day's own time. The pointers go to members of the form, so they remain valid after this
    // method returns.
    const auto eigen = [this, &dataSet](const char* field, QString* onthouden) {
        dataSet.FieldByName(S(field))->OnChange = [this, onthouden](TField& f) {
            if (!FGelijk->isChecked() && !FKopieren)
                *onthouden = f.AsString();
        };
    };
    eigen("VR_AFSTAPUURDINSDAG", &FAfstapuurDinsdag);
    eigen("VR_AFSTAPUURDONDERDAG", &FAfstapuurDonderdag);
    eigen("VR_AFSTAPUURVRIJDAG", &FAfstapuurVrijdag);
    dataSet.FieldByName(S("VR_VAN"))->OnChange = [this](TField& f) { VanChanged(f); };
}

void TLeerlingVervoerForm::InitDataModule()
{
    FMemoTypes->SetConnection(GetConnection());
    FCDSBusrit->Open();
    // Without a master browser nothing else supplies a pupil, so the records are opened here. With
    // one, the opening is left to the link with that browser.
    if (!FCDSLeerlingVervoer->Active() && MasterBrowserSource() == nullptr)
        FCDSLeerlingVervoer->Open();
    // Returns at once while the transport records are still closed.
    OpenMemo();
}

void TLeerlingVervoerForm::RecordGetoond()
{
    if (!FCDSLeerlingVervoer->Active())
        return;
    const auto waarde = [this](const char* field) { return FCDSLeerlingVervoer->FieldByName(S(field))->AsString(); };
    const QString maandag = waarde("VR_AFSTAPUUR");
    const QString dinsdag = waarde("VR_AFSTAPUURDINSDAG");
    const QString donderdag = waarde("VR_AFSTAPUURDONDERDAG");
    const QString vrijdag = waarde("VR_AFSTAPUURVRIJDAG");
    // The times of the record just shown become the ones that unticking the box restores. They are
    // set anew for each record, so that times of the previous one cannot be written into this one.
    FAfstapuurDinsdag = dinsdag;
    FAfstapuurDonderdag = donderdag;
    FAfstapuurVrijdag = vrijdag;
    // Monday must be filled and the other three either all equal to it or all empty. Monday 15:30
    // with three empty days ticks the box; Monday 15:30 with Tuesday 16:00 does not, nor does an
    // empty Monday.
    const bool gelijk = !maandag.isEmpty()
                        && ((dinsdag == maandag && donderdag == maandag && vrijdag == maandag)
                            || (dinsdag.isEmpty() && donderdag.isEmpty() && vrijdag.isEmpty()));
    FGelijk->setChecked(gelijk);
    for (QWidget* editor : std::initializer_list<QWidget*>{FDinsdag, FDonderdag, FVrijdag})
        editor->setEnabled(!gelijk);
    OpenMemo();
}

void TLeerlingVervoerForm::OpenMemo()
{
    if (!FCDSLeerlingVervoer->Active())
        return;
    // A memo that is being edited stays open, because the Close below would end that edit. It is
    // looked up again at the next scroll or save of a transport record.
    if (FCDSSpecialeRegeling->State() == dsEdit || FCDSSpecialeRegeling->State() == dsInsert)
        return;
    // With no transport record the memo is still reopened, for pupil -1 and without a date, so
    // that the text of an earlier record does not stay on screen.
    const bool leeg = FCDSLeerlingVervoer->IsEmpty();
    const QVariant leerling = leeg ? QVariant(-1) : FCDSLeerlingVervoer->FieldByName(S("VR_LEERLING_FK"))->Value();
    const QVariant van = leeg ? QVariant() : QVariant(FCDSLeerlingVervoer->FieldByName(S("VR_VAN"))->AsDate());
    FCDSSpecialeRegeling->Close();
    FCDSSpecialeRegeling->ParamByName(S("VR_LEERLING_FK"))->SetValue(leerling);
    FCDSSpecialeRegeling->ParamByName(S("VR_VAN"))->SetValue(van);
    FCDSSpecialeRegeling->Open();
}

void TLeerlingVervoerForm::MemoNewRecord(TDataSet& dataSet)
{
    // Pupil and date come from the parameters the memo was opened with, so the new memo is found
    // again by the same search.
    dataSet.FieldByName(S("LM_LEERLING_FK"))->SetValue(FCDSSpecialeRegeling->ParamByName(S("VR_LEERLING_FK"))->Value());
    dataSet.FieldByName(S("LM_DATUM"))->SetValue(FCDSSpecialeRegeling->ParamByName(S("VR_VAN"))->Value());
    dataSet.FieldByName(S("LM_OMSCHRIJVING"))->SetAsString(S("Speciale regelingen"));
    // The type list needs a connection before its default can be asked; it is set here if
    // InitDataModule has not done so yet.
    if (FMemoTypes->OwnConnection() == nullptr)
        FMemoTypes->SetConnection(GetConnection());
    const qint64 type = FMemoTypes->GetDefaultID();
    // -1 means that there is no default type, and the field is then left unset.
    if (type != -1)
        dataSet.FieldByName(S("LM_TYPE_FKP"))->SetAsLargeInt(type);
}

void TLeerlingVervoerForm::VanChanged(TField& field)
{
    // Without an open memo there is no date to move along.
    if (!FCDSSpecialeRegeling->Active() || FCDSSpecialeRegeling->IsEmpty())
        return;
    // If the user is already editing the memo, the new date joins that edit and is saved with it.
    // Otherwise an edit is started and posted here, so the memo does not stay behind in edit
    // state.
    const bool bewerkt = FCDSSpecialeRegeling->State() == dsEdit || FCDSSpecialeRegeling->State() == dsInsert;
    if (!bewerkt)
        FCDSSpecialeRegeling->Edit();
    FCDSSpecialeRegeling->FieldByName(S("LM_DATUM"))->SetAsDate(field.AsDate());
    // The parameter moves along with the field, so the open memo still matches the date it is
    // looked up by.
    FCDSSpecialeRegeling->ParamByName(S("VR_VAN"))->SetValue(field.AsDate());
    if (!bewerkt)
        FCDSSpecialeRegeling->Post();
}

void TLeerlingVervoerForm::GelijkClick(bool checked)
{
    // Done even without a record, so that box and editors agree in every case.
    for (QWidget* editor : std::initializer_list<QWidget*>{FDinsdag, FDonderdag, FVrijdag})
        editor->setEnabled(!checked);
    if (!FCDSLeerlingVervoer->Active() || FCDSLeerlingVervoer->IsEmpty())
        return;
    TField* maandag = FCDSLeerlingVervoer->FieldByName(S("VR_AFSTAPUUR"));
    const std::pair<const char*, QString*> dagen[] = {{"VR_AFSTAPUURDINSDAG", &FAfstapuurDinsdag},
                                                      {"VR_AFSTAPUURDONDERDAG", &FAfstapuurDonderdag},
                                                      {"VR_AFSTAPUURVRIJDAG", &FAfstapuurVrijdag}};
    // Marks the writes below as copies, so that the handlers from BindFields leave the remembered
    // times alone.
    FKopieren = true;
    try {
        if (checked) {
            // An empty Monday copies nothing, so ticking the box does not wipe the times of the
            // other days.
            if (!maandag->AsString().isEmpty()) {
                // Edit is called from the browse state only; a record in edit or insert already
                // accepts changes.
                if (FCDSLeerlingVervoer->State() == dsBrowse)
                    FCDSLeerlingVervoer->Edit();
                for (const auto& [dag, eigen] : dagen)
                    FCDSLeerlingVervoer->FieldByName(S(dag))->SetAsString(maandag->AsString());
            }
        } else {
            // Brings back the remembered times. If Monday is 15:30 and Tuesday was 16:00, ticking
            // the box writes 15:30 to Tuesday and unticking it writes 16:00 again.
            for (const auto& [dag, eigen] : dagen) {
                TField* field = FCDSLeerlingVervoer->FieldByName(S(dag));
                // A day that already has its own time is skipped, so unticking does not put the
                // record in edit when nothing changes.
                if (field->AsString() == *eigen)
                    continue;
                if (FCDSLeerlingVervoer->State() == dsBrowse)
                    FCDSLeerlingVervoer->Edit();
                field->SetAsString(*eigen);
            }
        }
    } catch (...) {
        // The mark has to go on an error too: if it stayed set, times typed later would no longer
        // be remembered. The error itself is passed on.
        FKopieren = false;
        throw;
    }
    FKopieren = false;
}

void TLeerlingVervoerForm::MaandagChanged(TField& field)
{
    // Without the tick each day keeps its own time. With it, the three days follow while Monday is
    // being changed, so the screen shows the values that will be saved.
    if (!FGelijk->isChecked())
        return;
    // No Edit is needed here, since a change of Monday's field brought the control here and the
    // record is thus already being edited.
    FKopieren = true;
    for (const char* dag : {"VR_AFSTAPUURDINSDAG", "VR_AFSTAPUURDONDERDAG", "VR_AFSTAPUURVRIJDAG"})
        FCDSLeerlingVervoer->FieldByName(S(dag))->SetAsString(field.AsString());
    FKopieren = false;
}
