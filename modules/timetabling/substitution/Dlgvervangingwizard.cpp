/*
 * Leads the user through replacing a staff member in three pages: person and period, the
 * substitute for each line, and execution. Openen connects the look-ups to their datasets and
 * needs the school year from SetSJ. Leaving page 1 fills two lists, FOpdrachten with the person's
 * own tasks and FVervangingen with existing substitutions that overlap the period. FHuidigeStap
 * decides which of the two page 2 shows: FLijst points at it and FGrid holds its rows. Assigning
 * substitutes and hours changes the details, after which the grid is refilled. Uitvoeren tidies
 * both lists and closes the form with mrOk.
 */
#include "Dlgvervangingwizard.h"

#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

constexpr auto cUitleg = "Opgelet! Deze lijnen zullen overschreven worden indien er op regelmatige tijdstippen een "
                         "import wordt uitgevoerd vanuit een roosterpakket. Als er regelmatig een import gebeurt, "
                         "laat dit vinkje dan uit staan.";
// The captions by column number. Step 1 shows the first eight and step 2 all eleven, so the last
// three belong to existing substitutions only.
constexpr const char* cKoppen[] = {"?",    "Vervanger",  "U verv", "IS",           "VP", "Vak",
                                   "Leerlingen", "U opdr", "Vervangen PS", "Van", "Tot"};

// A null reference gives a default-constructed value, so the drawing code can read Code without a
// test.
TVervangingReferentie Referentie(const TReference* ref)
{
    TVervangingReferentie r;
    if (ref) {
        r.ID = ref->ID();
        r.Code = ref->Code();
        r.Description = ref->Description();
    }
    return r;
}

// The value 0 stands for no date and gives an empty text instead of the day on which TDateTime
// starts counting.
QString Datum(TDateTime waarde)
{
    return waarde == 0 ? QString() : Sysutils::DateTimeToQDateTime(waarde).date().toString(S("dd/MM/yyyy"));
}

} // namespace

TVervangingWizardDialog::TVervangingWizardDialog(QWidget* parent) : TQumoForm(parent)
{
    setObjectName(S("VervangingWizardDialog"));
    SetCaption(S("Vervanging wizard"));
    // Made before Bouw, which hands it to the look-up of the substitute.
    CDSSelectVervanger = CreateClientDataSet(QString(), S("CDSSelectVervanger"));
    FOpdrachten.OnMelding = [](const QString& tekst) { Qumodlg::ShowMessage(tekst); };
    FVervangingen.OnMelding = FOpdrachten.OnMelding;
    Bouw();
}

void TVervangingWizardDialog::Bouw()
{
    auto* layout = new QVBoxLayout(this);
    FPaginas = Named<QStackedWidget>(S("PCWizard"), this);
    layout->addWidget(FPaginas);
    const auto knop = [this](QWidget* parent, const char* naam, const char* caption,
                             std::function<void()> actie) {
        auto* b = Named<QPushButton>(S(naam), S(caption), parent);
        connect(b, &QPushButton::clicked, this, Guarded(std::move(actie)));
        return b;
    };

    // Page 1: who and when.
    auto* pers = Named<QWidget>(S("TSPersoneel"), FPaginas);
    auto* persLayout = new QVBoxLayout(pers);
    persLayout->addWidget(new QLabel(S("Kies het te vervangen personeelslid en de data waartussen hij/zij vervangen "
                                       "wordt"),
                                     pers));
    auto* form = new QFormLayout;
    LUPersoneel = new TQumoLookupEdit(pers);
    LUPersoneel->setObjectName(S("LUPersoneel"));
    LUDienstonderbreking = new TQumoLookupEdit(pers);
    LUDienstonderbreking->setObjectName(S("LUDienstonderbreking"));
    EVan = new QDateEdit(pers);
    EVan->setObjectName(S("EVan"));
    EVan->setCalendarPopup(true);
    EVan->setDisplayFormat(S("dd/MM/yyyy"));
    ETot = new QDateEdit(pers);
    ETot->setObjectName(S("ETot"));
    ETot->setCalendarPopup(true);
    ETot->setDisplayFormat(S("dd/MM/yyyy"));
    form->addRow(S("Personeelslid"), LUPersoneel);
    form->addRow(S("Dienstonderbreking"), LUDienstonderbreking);
    form->addRow(S("Vanaf"), EVan);
    form->addRow(S("Tot"), ETot);
    persLayout->addLayout(form);
    persLayout->addStretch(1);
    auto* persKnoppen = new QHBoxLayout;
    persKnoppen->addStretch(1);
    BVolgendePers = knop(pers, "BVolgendePers", "Volgende", [this] { VolgendePers(); });
    persKnoppen->addWidget(BVolgendePers);
    persLayout->addLayout(persKnoppen);
    FPaginas->addWidget(pers);

    // Page 2: the substitutes of the lines.
    auto* verv = Named<QWidget>(S("TSVervangingen"), FPaginas);
    auto* vervLayout = new QVBoxLayout(verv);
    LTitel = new QLabel(verv);
    LTitel->setObjectName(S("LTitel"));
    vervLayout->addWidget(LTitel);
    auto* keuze = new QHBoxLayout;
    EVervanger = Schermdelen::Keuze(verv, "EVervanger", CDSSelectVervanger, "PS_ID", "PS_CODE");
    // Key presses arrive at the inner editor and not at the look-up around it, so the filter is
    // set there; eventFilter accepts both objects.
    EVervanger->Editor()->installEventFilter(this);
    EUren = new QLineEdit(verv);
    EUren->setObjectName(S("EUren"));
    EUren->installEventFilter(this);
    BToekennen = knop(verv, "BToekennen", "Toekennen vervanger", [this] { Toekennen(); });
    BUrenAanpassen = knop(verv, "BUrenAanpassen", "Uren aanpassen", [this] { UrenAanpassen(); });
    keuze->addWidget(new QLabel(S("Vervanger"), verv));
    keuze->addWidget(EVervanger);
    keuze->addWidget(BToekennen);
    keuze->addWidget(new QLabel(S("Uren"), verv));
    keuze->addWidget(EUren);
    keuze->addWidget(BUrenAanpassen);
    keuze->addWidget(knop(verv, "BSelecteerAlles", "Selecteer alles", [this] {
        for (int i = 0; i < FGrid.Count(); ++i)
            FGrid.Lijn(i)->FSelected = true;
        GVervangingen->InvalidateGrid();
        UpdateActies();
    }));
    keuze->addWidget(knop(verv, "BSelecteerNiets", "Selecteer niets", [this] {
        for (int i = 0; i < FGrid.Count(); ++i)
            FGrid.Lijn(i)->FSelected = false;
        GVervangingen->InvalidateGrid();
        UpdateActies();
    }));
    keuze->addStretch(1);
    vervLayout->addLayout(keuze);
    GVervangingen = new TQumoDrawGrid(verv);
    GVervangingen->setObjectName(S("GVervangingen"));
    GVervangingen->SetFixedCols(0);
    GVervangingen->SetFixedRows(1);
    GVervangingen->SetColCount(8);
    GVervangingen->SetRowCount(2);
    GVervangingen->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
        TekenCel(p, col, row, rect);
    };
    GVervangingen->OnMouseUp = [this](Qt::MouseButton button, Qt::MouseButtons, const QPoint& pos) {
        int col = -1;
        int row = -1;
        GVervangingen->MouseToCell(pos, col, row);
        if (button == Qt::LeftButton && col == 0 && row > 0)
            RunUserAction([this, row] { ToggleRij(row - 1); });
    };
    // Moving the current cell changes the current line but not the ticks. Row 0 gives -1, which
    // SelecteerRij takes as no line.
    connect(GVervangingen->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                RunUserAction([this] { SelecteerRij(GVervangingen->Row() - 1); });
            });
    vervLayout->addWidget(GVervangingen, 1);
    auto* vervKnoppen = new QHBoxLayout;
    vervKnoppen->addStretch(1);
    vervKnoppen->addWidget(knop(verv, "BVorige", "Vorige", [this] { Vorige(); }));
    BVolgendeVervanging = knop(verv, "BVolgendeVervanging", "Volgende", [this] { VolgendeVervanging(); });
    vervKnoppen->addWidget(BVolgendeVervanging);
    vervLayout->addLayout(vervKnoppen);
    FPaginas->addWidget(verv);

    // Page 3: execute.
    auto* uitvoeren = Named<QWidget>(S("TSUitvoeren"), FPaginas);
    auto* uitLayout = new QVBoxLayout(uitvoeren);
    CBUurrooster = new QCheckBox(S("Lijnen die volledig vervangen worden door dezelfde persoon in het uurrooster "
                                   "inbrengen"),
                                 uitvoeren);
    CBUurrooster->setObjectName(S("CBUurrooster"));
    uitLayout->addWidget(CBUurrooster);
    auto* uitleg = Named<QLabel>(S("LUitleg"), S(cUitleg), uitvoeren);
    uitleg->setWordWrap(true);
    uitLayout->addWidget(uitleg);
    uitLayout->addStretch(1);
    auto* uitKnoppen = new QHBoxLayout;
    uitKnoppen->addStretch(1);
    uitKnoppen->addWidget(knop(uitvoeren, "BVorigeUitvoeren", "Vorige", [this] { Vorige(); }));
    uitKnoppen->addWidget(knop(uitvoeren, "BUitvoeren", "Uitvoeren", [this] { Uitvoeren(); }));
    uitLayout->addLayout(uitKnoppen);
    FPaginas->addWidget(uitvoeren);

    // The handlers come after the three pages are built, because UpdateActies uses the buttons and
    // edits of page 2 as well as those of page 1.
    LUPersoneel->OnChange = [this] {
        OpenPersoneelDO();
        UpdateActies();
    };
    EVervanger->OnChange = [this] {
        MapVervangerFields();
        UpdateActies();
    };
    LUDienstonderbreking->OnChange = [this] {
        if (!CDSDO || LUDienstonderbreking->GetLookupID() < 0)
            return;
        // A begin or end date of 0 leaves the date in the form as it was, so an interruption
        // without an end date replaces Vanaf only.
        if (CDSDO->Locate(S("DO_ID"), LUDienstonderbreking->GetLookupID())) {
            SetVan(CDSDO->FieldByName(S("DO_BEGINDATUM"))->AsDateTime() != 0
                       ? Sysutils::DateTimeToQDateTime(CDSDO->FieldByName(S("DO_BEGINDATUM"))->AsDateTime()).date()
                       : GetVan());
            SetTot(CDSDO->FieldByName(S("DO_EINDDATUM"))->AsDateTime() != 0
                       ? Sysutils::DateTimeToQDateTime(CDSDO->FieldByName(S("DO_EINDDATUM"))->AsDateTime()).date()
                       : GetTot());
        }
    };
    connect(EVan, &QDateEdit::dateChanged, this, [this] { UpdateActies(); });
    connect(ETot, &QDateEdit::dateChanged, this, [this] { UpdateActies(); });
    FPaginas->setCurrentIndex(0);
    UpdateActies();
}

// The year is named by its start: for 2023 the limit is 31 August 2024, 00:00, and past that
// moment the error is raised. Openen derives its dates from FSJ, so this call comes first.
void TVervangingWizardDialog::SetSJ(int jaar)
{
    FSJ = jaar;
    if (QDateTime::currentDateTime() > QDateTime(QDate(jaar + 1, 8, 31), QTime(0, 0)))
        Qumoutils::RaiseClientError(S("Het schooljaar %d is reeds voorbij."), {jaar});
}

void TVervangingWizardDialog::SetPSID(int id)
{
    LUPersoneel->SetLookupID(id);
}

int TVervangingWizardDialog::GetPSID() const
{
    return int(LUPersoneel->GetLookupID());
}

void TVervangingWizardDialog::SetVan(const QDate& datum)
{
    if (EVan->date() != datum)
        EVan->setDate(datum);
}

QDate TVervangingWizardDialog::GetVan() const
{
    return EVan->date();
}

void TVervangingWizardDialog::SetTot(const QDate& datum)
{
    if (ETot->date() != datum)
        ETot->setDate(datum);
}

QDate TVervangingWizardDialog::GetTot() const
{
    return ETot->date();
}

void TVervangingWizardDialog::SetUurrooster(bool value)
{
    CBUurrooster->setChecked(value);
}

bool TVervangingWizardDialog::GetUurrooster() const
{
    return CBUurrooster->isChecked();
}

int TVervangingWizardDialog::Pagina() const
{
    return FPaginas->currentIndex() + 1;
}

void TVervangingWizardDialog::Openen()
{
    TDataSet* personeel = FDSPers ? FDSPers->DataSet() : nullptr;
    LUPersoneel->SetLookupDataSet(personeel, S("PS_ID"), S("PS_NAAM"));
    // The substitute look-up gets its own copy of the staff data, so that Locate in
    // MapVervangerFields moves the cursor of the copy and not that of the list behind LUPersoneel.
    if (auto* bron = dynamic_cast<TQumoClientDataSet*>(personeel))
        CDSSelectVervanger->LoadFromPacket(bron->ToPacket());
    EVervanger->SetLookupDataSet(CDSSelectVervanger, S("PS_ID"), S("PS_CODE"));
    CDSDO = FDSDO ? dynamic_cast<TQumoClientDataSet*>(FDSDO->DataSet()) : nullptr;
    if (!CDSDO)
        Qumoutils::RaiseQumoError(S("Datasource dienstonderbreking heeft geen QumoClientDataset"));
    // The period asked for starts on 1 September or today, whichever is later. With FSJ 2024 and
    // today 15 January 2025 it runs from 15 January to 30 June 2025.
    QDate begin(FSJ, 9, 1);
    if (begin < QDate::currentDate())
        begin = QDate::currentDate();
    CDSDO->Close();
    CDSDO->ParamByName(S("begindatum"))->SetValue(begin);
    CDSDO->ParamByName(S("einddatum"))->SetValue(QDate(FSJ + 1, 6, 30));
    LUDienstonderbreking->SetLookupDataSet(CDSDO, S("DO_ID"), S("DO_BEGINDATUM"));
    // OpenPersoneelDO does nothing while CDSDO is null, so a person set before this point still
    // needs the interruptions opened here.
    if (GetPSID() > 0)
        OpenPersoneelDO();
    UpdateActies();
}

// Closes and reopens the dataset so that the new PS_ID takes effect. The look-up is disabled when
// no interruptions are found; the dates can then still be entered by hand.
void TVervangingWizardDialog::OpenPersoneelDO()
{
    if (!CDSDO)
        return;
    CDSDO->Close();
    CDSDO->ParamByName(S("PS_ID"))->SetAsInteger(GetPSID());
    CDSDO->Open();
    LUDienstonderbreking->setEnabled(!CDSDO->IsEmpty());
}

// Clears the fields first, so a look-up that is empty or not found leaves FVervID at -1 and
// Toekennen then does nothing, instead of assigning the previous choice.
void TVervangingWizardDialog::MapVervangerFields()
{
    FVervID = -1;
    FVervNaam.clear();
    FVervVoornaam.clear();
    FVervCode.clear();
    const qint64 id = EVervanger->GetLookupID();
    if (id < 0 || !CDSSelectVervanger->Locate(S("PS_ID"), id))
        return;
    FVervID = CDSSelectVervanger->FieldByName(S("PS_ID"))->AsInteger();
    FVervNaam = CDSSelectVervanger->FieldByName(S("PS_Naam"))->AsString();
    FVervVoornaam = CDSSelectVervanger->FieldByName(S("PS_voornaam"))->AsString();
    FVervCode = CDSSelectVervanger->FieldByName(S("PS_Code"))->AsString();
}

QString TVervangingWizardDialog::PersoneelTekst() const
{
    return LUPersoneel->Text();
}

// Copies what the grid shows, and keeps the ID of the line in FLTDID as the link back to it. FVan,
// FTot and FLTVID are left alone; FillLijsten sets them for existing substitutions.
void TVervangingWizardDialog::CopyLijn(const TLesVerdelingDetail& lijn, TDetaillijn& detail) const
{
    detail.FInstelling = Referentie(lijn.Instelling());
    detail.FVestiging = Referentie(lijn.Vestigingsplaats());
    detail.FVak = Referentie(lijn.IngVak());
    detail.FLeerlingen = lijn.GroepTypeDisplay() + QLatin1Char(' ') + lijn.GroepOmschrijving();
    // Both parts are added before RondUren is applied, because rounding each part separately could
    // give another total: with ordinary rounding 1.4 + 1.4 gives 3, but 1 + 1 gives 2.
    detail.SetUren(Vervangingsmodel::RondUren((lijn.UrenTeller() + lijn.UrenExtra()).ToDouble()));
    detail.FPers = Referentie(lijn.PersoneelsLid());
    detail.FLTDID = lijn.ID();
}

// Rebuilds both lists from scratch, so assignments made earlier on page 2 are gone once page 1 is
// left again. Without FLesverdeling both stay empty, which VolgendePers reports to the user.
void TVervangingWizardDialog::FillLijsten()
{
    FOpdrachten.Clear();
    FVervangingen.Clear();
    if (!FLesverdeling)
        return;
    const int ps = GetPSID();
    for (int i = 0; i < FLesverdeling->Count(); ++i) {
        const TLesVerdelingDetail& lijn = *FLesverdeling->Details(i);
        if (lijn.PersoneelsLid()->ID() == ps)
            CopyLijn(lijn, *FOpdrachten.Add());
    }
    auto* vervangingen = FDSVerv ? dynamic_cast<TQumoClientDataSet*>(FDSVerv->DataSet()) : nullptr;
    if (!vervangingen)
        return;
    vervangingen->Close();
    // Closes the dataset on every way out of the method, also when Open or a field access throws.
    struct TSluit
    {
        TDataSet& Data;
        ~TSluit() { Data.Close(); }
    } sluit{*vervangingen};
    vervangingen->ParamByName(S("PS_ID"))->SetAsInteger(ps);
    vervangingen->Open();
    const QDate van = GetVan();
    const QDate tot = GetTot();
    for (vervangingen->First(); !vervangingen->Eof(); vervangingen->Next()) {
        const QDate rijVan = vervangingen->FieldByName(S("LTV_Van"))->AsDate();
        const QDate rijTot = vervangingen->FieldByName(S("LTV_Tot"))->AsDate();
        // Skips rows that lie wholly outside the period; a missing date counts as open-ended. For
        // 10 to 20 March a row ending on 9 March is skipped and one ending on 10 March is kept.
        if ((rijVan.isValid() && rijVan > tot) || (rijTot.isValid() && rijTot < van))
            continue;
        const TLesVerdelingDetail* lijn = FLesverdeling->FindID(vervangingen->FieldByName(S("LTD_ID"))->AsInteger());
        if (!lijn)
            continue;
        TDetaillijn* detail = FVervangingen.Add();
        CopyLijn(*lijn, *detail);
        // Must follow CopyLijn, which filled in the hours of the whole line; here they are
        // replaced by those of the substitution.
        detail->SetUren(Vervangingsmodel::RondUren(vervangingen->FieldByName(S("LTV_AantalUren"))->AsFloat()));
        detail->FVan = vervangingen->FieldByName(S("LTV_Van"))->AsDateTime();
        detail->FTot = vervangingen->FieldByName(S("LTV_Tot"))->AsDateTime();
        detail->FLTVID = vervangingen->FieldByName(S("LTV_ID"))->AsInteger();
    }
}

// The person's own tasks come first; without them the wizard starts straight at the substitutions,
// and with neither it raises an error. FHuidigeStap must be set before PrepareVervangingen, which
// reads it.
void TVervangingWizardDialog::VolgendePers()
{
    FillLijsten();
    if (FOpdrachten.Count() > 0)
        FHuidigeStap = 1;
    else if (FVervangingen.Count() > 0)
        FHuidigeStap = 2;
    else
        Qumoutils::RaiseClientError(S("%s heeft geen opdrachten of vervangingen in deze lesverdeling van %s tot %s"),
                                    {PersoneelTekst(), EVan->text(), ETot->text()});
    PrepareVervangingen();
    FPaginas->setCurrentIndex(1);
}

// Steps 1 and 2 use the same page and grid. FLijst has to be switched before RefreshGrid, which
// fills the grid from it; UrenAanpassen later changes hours through it as well.
void TVervangingWizardDialog::PrepareVervangingen()
{
    const QString wie = PersoneelTekst();
    if (FHuidigeStap == 1) {
        FLijst = &FOpdrachten;
        GVervangingen->SetColCount(8);
        LTitel->setText(Sysutils::Format(S("Opdrachten waar %s vervangen wordt van %s tot %s door:"),
                                         {wie, EVan->text(), ETot->text()}));
    } else {
        FLijst = &FVervangingen;
        GVervangingen->SetColCount(11);
        LTitel->setText(Sysutils::Format(S("Opdrachten die %s vervangt en die van %s tot %s worden vervangen door:"),
                                         {wie, EVan->text(), ETot->text()}));
    }
    SetKolomWidths();
    RefreshGrid();
}

void TVervangingWizardDialog::SetKolomWidths()
{
    static const int breedtes[] = {20, 120, 40, 60, 40, 60, 150, 40};
    if (FHuidigeStap == 1) {
        for (int c = 0; c < 8; ++c)
            GVervangingen->SetColWidths(c, breedtes[c]);
    } else {
        GVervangingen->SetColWidths(8, 120);
        GVervangingen->SetColWidths(9, 60);
        GVervangingen->SetColWidths(10, 60);
    }
}

void TVervangingWizardDialog::RefreshGrid()
{
    FGrid.FillFromDetails(*FLijst, false);
    // One header row and at least one row below it, even for an empty list; TekenCel leaves that
    // spare row blank.
    GVervangingen->SetRowCount(std::max(2, FGrid.Count() + 1));
    // The same row stays current if it still exists, else the last one: row 5 with three lines
    // left becomes 2. From -1 it becomes 0 as soon as there are lines.
    FCurrentRow = FGrid.Count() > 0 ? std::clamp(FCurrentRow, 0, FGrid.Count() - 1) : -1;
    GVervangingen->InvalidateGrid();
    SelecteerRij(FCurrentRow);
}

void TVervangingWizardDialog::TekenCel(QPainter& painter, int col, int row, const QRect& rect)
{
    if (row == 0) {
        if (col < int(std::size(cKoppen)))
            TQumoDrawGrid::DrawCellText(painter, rect, S(cKoppen[col]), Qt::AlignLeft);
        return;
    }
    if (row - 1 >= FGrid.Count())
        return;
    const TGridLijn& lijn = *FGrid.Lijn(row - 1);
    const TDetaillijn& detail = *lijn.FDetail;
    QString tekst;
    switch (col) {
    case 0: {
        QStyleOptionButton optie;
        optie.rect = QRect(rect.center().x() - 8, rect.center().y() - 8, 16, 16);
        optie.state = QStyle::State_Enabled | (lijn.FSelected ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &optie, &painter, GVervangingen);
        return;
    }
    case 1:
        if (lijn.HeeftVervanger())
            tekst = Sysutils::Format(S("%s, %s %s"),
                                     {lijn.FVervanger->FCode, lijn.FVervanger->FVoornaam, lijn.FVervanger->FNaam});
        break;
    case 2:
        // Tests the pointer alone, unlike the name column above, so the hours appear for each line
        // that has an FVervanger, even where HeeftVervanger is false.
        tekst = lijn.FVervanger ? QString::number(lijn.FVervanger->FUren) : QString();
        break;
    case 3:
        tekst = detail.FInstelling.Code;
        break;
    case 4:
        tekst = detail.FVestiging.Code;
        break;
    case 5:
        tekst = detail.FVak.Code;
        break;
    case 6:
        tekst = detail.FLeerlingen;
        break;
    case 7:
        tekst = QString::number(detail.FUren);
        break;
    case 8:
        tekst = detail.FPers.Code + QLatin1Char(' ') + detail.FPers.Description;
        break;
    case 9:
        tekst = Datum(detail.FVan);
        break;
    case 10:
        tekst = Datum(detail.FTot);
        break;
    default:
        break;
    }
    TQumoDrawGrid::DrawCellText(painter, rect, tekst, Qt::AlignLeft);
}

// A row outside the list, such as -1 for the header, means no current line. The hours edit is
// loaded from the line or emptied, so it does not keep the hours of the row just left.
void TVervangingWizardDialog::SelecteerRij(int rij)
{
    FCurrentRow = rij >= 0 && rij < FGrid.Count() ? rij : -1;
    const TGridLijn* lijn = FCurrentRow >= 0 ? FGrid.Lijn(FCurrentRow) : nullptr;
    if (lijn && lijn->HeeftVervanger())
        EUren->setText(QString::number(lijn->FVervanger->FUren));
    else
        EUren->clear();
    UpdateActies();
}

void TVervangingWizardDialog::ToggleRij(int rij)
{
    if (rij < 0 || rij >= FGrid.Count())
        return;
    FGrid.Lijn(rij)->FSelected = !FGrid.Lijn(rij)->FSelected;
    GVervangingen->InvalidateGrid();
    UpdateActies();
}

bool TVervangingWizardDialog::SelectionMetVervanger() const
{
    for (int i = 0; i < FGrid.Count(); ++i)
        if (FGrid.Lijn(i)->FSelected && FGrid.Lijn(i)->HeeftVervanger())
            return true;
    return false;
}

void TVervangingWizardDialog::Toekennen()
{
    if (FVervID <= 0)
        return;
    bool geselecteerd = false;
    for (int i = FGrid.Count() - 1; i >= 0; --i) {
        TGridLijn* lijn = FGrid.Lijn(i);
        if (!lijn->FSelected)
            continue;
        geselecteerd = true;
        lijn->FSelected = false;
        lijn->FDetail->ChangeVervanger(lijn->FVervanger, FVervID, FVervVoornaam, FVervNaam, FVervCode);
    }
    if (!geselecteerd && FCurrentRow >= 0) {
        TGridLijn* lijn = FGrid.Lijn(FCurrentRow);
        lijn->FDetail->ChangeVervanger(lijn->FVervanger, FVervID, FVervVoornaam, FVervNaam, FVervCode);
    }
    // Comes after the loop, because filling FGrid anew inside it could shift the lines that the
    // index still has to reach.
    RefreshGrid();
}

// Acts on the current line, not on the ticked ones. Spaces around the number are allowed; an empty
// text or anything but a whole number raises the error.
void TVervangingWizardDialog::UrenAanpassen()
{
    const TGridLijn* lijn = FCurrentRow >= 0 ? FGrid.Lijn(FCurrentRow) : nullptr;
    if (!lijn || !lijn->HeeftVervanger())
        return;
    bool ok = false;
    const int uren = EUren->text().trimmed().toInt(&ok);
    if (!ok)
        Qumoutils::RaiseClientError(S("Gelieve een aantal uren op te geven"));
    FLijst->ChangeUren(lijn->FDetail, lijn->FVervanger, uren);
    RefreshGrid();
}

// From step 1 the same page is filled again with the substitutions, if there are any; otherwise,
// and from step 2, the wizard goes on to execution.
void TVervangingWizardDialog::VolgendeVervanging()
{
    if (FHuidigeStap == 1 && FVervangingen.Count() > 0) {
        FHuidigeStap = 2;
        PrepareVervangingen();
        return;
    }
    FHuidigeStap = 3;
    FPaginas->setCurrentIndex(2);
    UpdateActies();
}

// Mirrors the way forward: the execute page returns to step 2 if there are substitutions and else
// to step 1, and step 2 returns to step 1 if there are tasks. With substitutions only, page 3 goes
// back to step 2 and then directly to page 1.
void TVervangingWizardDialog::Vorige()
{
    if (FPaginas->currentIndex() == 2) {
        FHuidigeStap = FVervangingen.Count() > 0 ? 2 : 1;
        PrepareVervangingen();
        FPaginas->setCurrentIndex(1);
    } else if (FHuidigeStap == 2 && FOpdrachten.Count() > 0) {
        FHuidigeStap = 1;
        PrepareVervangingen();
    } else {
        FPaginas->setCurrentIndex(0);
    }
    UpdateActies();
}

// Handles both lists, whichever one was shown last. It writes nothing to a dataset itself: the
// result stays in the two lists when the form closes with mrOk.
void TVervangingWizardDialog::Uitvoeren()
{
    for (TDetails* lijst : {&FOpdrachten, &FVervangingen})
        for (int i = 0; i < lijst->Count(); ++i)
            lijst->GetDetail(i)->VerwijderVrijeUren();
    // The grid lines hold pointers into the details, which VerwijderVrijeUren has just changed, so
    // they go before the form can draw or select them again.
    FGrid.Clear();
    SetModalResult(mrOk);
}

void TVervangingWizardDialog::UpdateActies()
{
    if (!BVolgendePers)
        return;
    // A person is required and the end must lie after the start; two equal dates keep the button
    // disabled.
    BVolgendePers->setEnabled(GetPSID() > 0 && GetTot() > GetVan());
    const TGridLijn* lijn = FCurrentRow >= 0 && FCurrentRow < FGrid.Count() ? FGrid.Lijn(FCurrentRow) : nullptr;
    BToekennen->setEnabled(EVervanger->GetLookupID() > 0 || SelectionMetVervanger());
    const bool uren = lijn && lijn->HeeftVervanger();
    BUrenAanpassen->setEnabled(uren);
    EUren->setEnabled(uren);
}

bool TVervangingWizardDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the substitute's look-up or the hours edit acts on it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == EVervanger || (EVervanger && watched == EVervanger->Editor())) {
                RunUserAction([this] { Toekennen(); });
                // Returning true stops the key here, so it does not also reach the edit or a
                // default button of the form.
                return true;
            }
            if (watched == EUren) {
                RunUserAction([this] { UrenAanpassen(); });
                return true;
            }
        }
    }
    return TQumoForm::eventFilter(watched, event);
}
