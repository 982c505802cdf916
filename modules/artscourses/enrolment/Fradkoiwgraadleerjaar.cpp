/*
 * Lets the user pick a domain, section, grade and year for one enrolment option and writes the
 * choice back to the enrolment model. The cursors of the three code lists are the selection
 * itself: what a grid stands on is what gets saved. Control runs downhill, from the domain, which
 * filters the grades, to the grade, whose scroll filters the years, so code that positions the
 * lists has to follow that order. The lists must be open before they are filtered or positioned.
 * Loading proposes values from the model, the pupil's last career line and the birth date; saving
 * asks its questions first and writes last.
 */
#include "Fradkoiwgraadleerjaar.h"

#include "Dkoiwoudregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkobedragberekening.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

using namespace Dkoiwoudregels;

constexpr auto cVorigeLBProvider = "DSPDKOIWGetVorigeLB";
constexpr auto cVorigJaarProvider = "DSPDKOIWGetVorigJaar";
constexpr auto cSectieType = "DKSC";
constexpr auto cGraadType = "DKGR";
constexpr auto cLeerjaarType = "KGLJ";

// The position is the button id and domain index, while the domain code is one higher: "Muziek" is
// index 2 and code "3". Reordering the names would therefore change which code is stored.
const char* const cDomeinen[AantalDomeinen] = {"Beeldende kunst", "Dans", "Muziek", "Woordkunst",
                                               "Domeinoverschrijdend"};

QString Code(TDataSet* ds)
{
    // A closed or empty list gives an empty string, so callers can ask for the current code
    // without testing the list first.
    return ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("P_CODE"))->AsString() : QString();
}

QString Omschrijving(TDataSet* ds)
{
    return ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("P_OMSCHRIJVING"))->AsString() : QString();
}

// The current row of a code list as a reference; none when the list is
// empty.
void NaarRef(TDataSet* ds, TReference& ref)
{
    // Clearing comes first because SaveData reuses one reference for three lists; without it an
    // empty list would pass on the values of the list before it.
    ref.Clear();
    if (!ds->Active() || ds->IsEmpty())
        return;
    ref.SetID(ds->FieldByName(S("P_ID"))->AsInteger());
    ref.SetCode(Code(ds));
    ref.SetDescription(Omschrijving(ds));
}

void ToonCodes(TDataSet& ds)
{
    ds.ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
}

} // namespace

// Creates the datasets and their sources before Bouw, which binds the grids to them.
TDKOGraadLeerjaarFrame::TDKOGraadLeerjaarFrame(QWidget* parent) : TDKOInschrijvingFrame(parent)
{
    CDSSelectSectie = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cSectieType)));
    CDSSelectSectie->SetName(S("CDSSelectSectie"));
    CDSSelectSectie->AfterOpen = ToonCodes;
    // Section moves are ignored while FInLoad is set, that is while LoadData positions the grade
    // and year.
    CDSSelectSectie->AfterScroll = [this](TDataSet&) {
        if (!FInLoad)
            GraadChanged();
    };
    DSSelectSectie = FData.CreateDataSource(CDSSelectSectie);
    CDSGraad = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cGraadType)));
    CDSGraad->SetName(S("CDSGraad"));
    CDSGraad->AfterOpen = ToonCodes;
    // Has no FInLoad test, unlike the section: when LoadData moves to the stored grade, the years
    // must be refiltered before the stored year is looked up.
    CDSGraad->AfterScroll = [this](TDataSet&) { GraadChanged(); };
    DSGraad = FData.CreateDataSource(CDSGraad);
    CDSLeerjaar = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cLeerjaarType)));
    CDSLeerjaar->SetName(S("CDSLeerjaar"));
    CDSLeerjaar->AfterOpen = ToonCodes;
    DSLeerjaar = FData.CreateDataSource(CDSLeerjaar);
    // These two are queries with parameters, so OpenLijsten leaves them out; they are opened where
    // their parameters are filled in.
    CDSVorigeLB = FData.CreateClientDataSet(S(cVorigeLBProvider), S("CDSVorigeLB"));
    CDSVorigJaar = FData.CreateClientDataSet(S(cVorigJaarProvider), S("CDSVorigJaar"));
    Bouw();
}

TDKOGraadLeerjaarFrame::~TDKOGraadLeerjaarFrame() = default;

void TDKOGraadLeerjaarFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);
    RGDomein = Named<QGroupBox>(S("RGDomein"), S("Domein"), Inhoud);
    auto* domeinen = new QHBoxLayout(RGDomein);
    FDomeinGroep = new QButtonGroup(this);
    for (int i = 0; i < AantalDomeinen; ++i) {
        auto* knop = Named<QRadioButton>(S("RBDomein%1").arg(i), S(cDomeinen[i]), RGDomein);
        // The id equals the index in RBDomein, which lets DomeinIndex return checkedId without a
        // translation.
        FDomeinGroep->addButton(knop, i);
        domeinen->addWidget(knop);
        RBDomein << knop;
    }
    domeinen->addStretch(1);
    // idClicked reacts to a click and not to setChecked, so code that selects a domain through
    // SetDomeinIndex has to call RGDomeinClick itself.
    QObject::connect(FDomeinGroep, &QButtonGroup::idClicked, this, TQumoForm::Guarded([this] { RGDomeinClick(); }));
    layout->addWidget(RGDomein);

    // Builds a titled, read-only grid and returns its layout with the grid; the grid is made
    // before the label because the label takes it as its buddy.
    const auto lijst = [this](QWidget* ouder, const char* naam, const char* titel, TDataSource* bron) {
        auto* vak = new QVBoxLayout;
        auto* grid = Named<TQumoDBgrid>(S(naam), ouder);
        grid->SetDataSource(bron);
        grid->SetReadOnly(true);
        auto* label = Buddylabel::Label(S(titel), grid, ouder);
        vak->addWidget(label);
        vak->addWidget(grid, 1);
        return std::pair{vak, grid};
    };
    auto* lijsten = new QHBoxLayout;
    auto [sectie, gSectie] = lijst(Inhoud, "GSectie", "&Sectie", DSSelectSectie);
    GSectie = gSectie;
    lijsten->addLayout(sectie);
    PGraad = new QWidget(Inhoud);
    PGraad->setObjectName(S("PGraad"));
    auto* graadPaneel = new QHBoxLayout(PGraad);
    graadPaneel->setContentsMargins(0, 0, 0, 0);
    auto [graad, gGraad] = lijst(PGraad, "GGraad", "&Graad", DSGraad);
    GGraad = gGraad;
    graadPaneel->addLayout(graad);
    auto [leerjaar, gLeerjaar] = lijst(PGraad, "GLeerjaar", "&Leerjaar", DSLeerjaar);
    GLeerjaar = gLeerjaar;
    graadPaneel->addLayout(leerjaar);
    lijsten->addWidget(PGraad);
    layout->addLayout(lijsten, 1);

    CBNietOfficieel =
        Named<QCheckBox>(S("CBNietOfficieel"), S("Niet officieel (bv. initiatieatelier)"), Inhoud);
    layout->addWidget(CBNietOfficieel);
}

void TDKOGraadLeerjaarFrame::resizeEvent(QResizeEvent* event)
{
    TDKOInschrijvingFrame::resizeEvent(event);
    FrameResize();
}

void TDKOGraadLeerjaarFrame::FrameResize()
{
    // The grade and year lists together get half the page and the section list the remainder: at a
    // width of 900 the panel is 450 wide.
    PGraad->setFixedWidth(width() / 2);
}

bool TDKOGraadLeerjaarFrame::GetNextOK()
{
    // Without a domain there is no way forward, as the grade filter and the checks on saving
    // depend on it.
    return DomeinIndex() >= 0;
}

bool TDKOGraadLeerjaarFrame::GetPreviousOK()
{
    return true;
}

void TDKOGraadLeerjaarFrame::SetMasterBrowser(TDataSource* master)
{
    TDKOInschrijvingFrame::SetMasterBrowser(master);
    // Dropped first, so that a null master leaves no old source behind and Flags falls back to
    // FFlags. Otherwise the enclosing database forms are searched from the inside out, and the
    // master's own chain is tried last.
    FFlagsBron = nullptr;
    if (!master)
        return;
    for (QWidget* w = parentWidget(); w && !FFlagsBron; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoDBForm*>(w))
            FFlagsBron = form->FindDataSourceWithField(master, S("IS_FLAGS"));
    if (!FFlagsBron)
        FFlagsBron = TQumoDBForm::FindDataSourceInChain(master, S("IS_FLAGS"));
}

int TDKOGraadLeerjaarFrame::Flags() const
{
    // Read from the dataset at each call, so the result follows its current row; a missing source,
    // closed dataset or absent field gives FFlags.
    TDataSet* ds = FFlagsBron ? FFlagsBron->DataSet() : nullptr;
    TField* veld = ds && ds->Active() ? ds->FindField(S("IS_FLAGS")) : nullptr;
    return veld ? veld->AsInteger() : FFlags;
}

int TDKOGraadLeerjaarFrame::DomeinIndex() const
{
    return FDomeinGroep->checkedId();
}

void TDKOGraadLeerjaarFrame::SetDomeinIndex(int index)
{
    if (index < 0 || index >= AantalDomeinen) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment to reach the state without a choice.
        FDomeinGroep->setExclusive(false);
        for (QRadioButton* knop : std::as_const(RBDomein))
            knop->setChecked(false);
        FDomeinGroep->setExclusive(true);
        return;
    }
    RBDomein.at(index)->setChecked(true);
}

void TDKOGraadLeerjaarFrame::OpenLijsten()
{
    // Lists that are already open are skipped, which keeps their current row and makes repeated
    // calls harmless to the selection.
    for (TQumoClientDataSet* ds : {static_cast<TQumoClientDataSet*>(CDSSelectSectie),
                                   static_cast<TQumoClientDataSet*>(CDSGraad),
                                   static_cast<TQumoClientDataSet*>(CDSLeerjaar)})
        if (!ds->Active())
            ds->Open();
}

QDate TDKOGraadLeerjaarFrame::GeboorteDatum() const
{
    return FCurrentLeerling ? Sysutils::DateTimeToQDate(FCurrentLeerling->GeboorteDatum()) : QDate();
}

QDate TDKOGraadLeerjaarFrame::StartDatum() const
{
    return FInschrijving ? Sysutils::DateTimeToQDate(FInschrijving->Van()) : QDate();
}

int TDKOGraadLeerjaarFrame::Leeftijd() const
{
    return Dkocommon::GetLeeftijdOp3112(GeboorteDatum(), StartDatum());
}

void TDKOGraadLeerjaarFrame::LoadData()
{
    TDKOInschrijvingFrame::LoadData();
    if (!FOptie || !FInschrijving)
        return;
    OpenLijsten();
    FInLoad = true;
    // The grade goes before the year, since moving the grade refilters the year list. A negative
    // ID means nothing is stored and leaves the list where it is.
    if (FOptie->Graad()->ID() >= 0)
        CDSGraad->LocateID(FOptie->Graad()->ID(), S("P_ID"));
    if (FOptie->Leerjaar()->ID() >= 0)
        CDSLeerjaar->LocateID(FOptie->Leerjaar()->ID(), S("P_ID"));
    FInLoad = false;
    // Has to precede the section proposal below, which reads the domain code that this call writes
    // into the enrolment.
    BepaalDomein();
    if (FOptie->Sectie()->ID() == -1) {
        const int sectie = Dkobedragberekening::GetSectieFromGeboortedatum(StartDatum(), GeboorteDatum(),
                                                                          FInschrijving->Domein()->Code());
        // Section codes are matched with two digits, so section 3 is looked up as "03". When no
        // row matches, the user gets a message and loading continues.
        if (!CDSSelectSectie->Locate(S("P_CODE"), Sysutils::Format(S("%.2d"), {sectie})))
            Qumodlg::ShowMessage(Sysutils::Format(S("Kon de sectie (%.2d) niet bepalen uit de geboortedatum (%s)"),
                                                  {sectie, Sysutils::DateToStr(FCurrentLeerling->GeboorteDatum())}));
    } else {
        CDSSelectSectie->LocateID(FOptie->Sectie()->ID(), S("P_ID"));
    }
    CBNietOfficieel->setChecked(FOptie->NietOfficieel());
}

void TDKOGraadLeerjaarFrame::BepaalDomein()
{
    // With several options the enrolment's domain is already settled, so it is shown and locked:
    // code "3" selects index 2. Otherwise the institution flags decide which buttons are enabled.
    // A start domain from 1 up to AantalDomeinen then takes precedence over the rule that a single
    // enabled domain is chosen by itself; with only index 1 enabled and no start domain, "Dans" is
    // selected.
    if (FInschrijving && FInschrijving->Opties()->Count() > 1) {
        SetDomeinIndex(Getal(FInschrijving->Domein()->Code()) - 1);
        RGDomein->setEnabled(false);
    } else {
        SetDomeinIndex(-1);
        RGDomein->setEnabled(true);
        const int flags = Flags();
        int aan = 0;
        int enige = -1;
        for (int i = 0; i < AantalDomeinen; ++i) {
            const bool enabled = (flags & DomeinBit(i)) != 0;
            RBDomein.at(i)->setEnabled(enabled);
            if (enabled) {
                ++aan;
                enige = i;
            }
        }
        if (StartDomein() >= 1 && StartDomein() <= AantalDomeinen)
            SetDomeinIndex(StartDomein() - 1);
        else if (aan == 1)
            SetDomeinIndex(enige);
    }
    // Index plus one is the code, so no selection is written as "0".
    if (FInschrijving)
        FInschrijving->Domein()->SetCode(QString::number(DomeinIndex() + 1));
    // Selecting a button in code raises no click, so the grade filter and the career line proposal
    // are started by hand.
    if (DomeinIndex() >= 0)
        RGDomeinClick();
}

void TDKOGraadLeerjaarFrame::RGDomeinClick()
{
    const int index = DomeinIndex();
    if (index < 0)
        return;
    OpenLijsten();
    CDSGraad->MaybeApplyFilter(GraadFilter(index));
    // Set before SetGraadLeerjaar, which takes the domain from this field and not from the
    // buttons.
    Domein = QString::number(index + 1);
    if (!FCurrentLeerling || !FOptie)
        return;
    // Closed before the parameters change, so that the open that follows runs for this pupil and
    // domain.
    CDSVorigeLB->Close();
    CDSVorigeLB->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
    CDSVorigeLB->ParamByName(S("DKDO"))->SetAsString(Domein);
    CDSVorigeLB->Open();
    // Without an earlier career line in this domain, no grade or year is proposed.
    if (!CDSVorigeLB->IsEmpty())
        SetGraadLeerjaar(CDSVorigeLB->FieldByName(S("GRAAD"))->AsString(),
                         CDSVorigeLB->FieldByName(S("LEERJAAR"))->AsString(), FOptie->Sectie()->Code());
}

void TDKOGraadLeerjaarFrame::SetGraadLeerjaar(const QString& graad, const QString& leerjaar, const QString& sectie)
{
    // An empty grade or year in the result leaves that list where it stands. The grade is located
    // first because its scroll refilters the years among which the next line searches.
    const TGraadLeerjaar volgende = VolgendeGraadLeerjaar(Getal(Domein), graad, leerjaar, sectie);
    if (!volgende.Graad.isEmpty())
        CDSGraad->Locate(S("P_CODE"), volgende.Graad);
    if (!volgende.Leerjaar.isEmpty())
        CDSLeerjaar->Locate(S("P_CODE"), volgende.Leerjaar);
}

void TDKOGraadLeerjaarFrame::GraadChanged()
{
    // OpenLijsten opens the section and grade before the year, so a scroll can arrive here while
    // the year list is still closed.
    if (!CDSLeerjaar->Active())
        return;
    CDSLeerjaar->MaybeApplyFilter(LeerjaarFilter(Getal(Code(CDSGraad), -1)));
}

void TDKOGraadLeerjaarFrame::ResetData()
{
    TDKOInschrijvingFrame::ResetData();
    OpenLijsten();
    // The grade returns to its first row before the year does, as the grade's scroll refilters the
    // years.
    CDSSelectSectie->First();
    CDSGraad->First();
    CDSLeerjaar->First();
    SetDomeinIndex(-1);
    // SetDomeinIndex changes just the buttons, so the remembered code is emptied separately.
    Domein.clear();
}

void TDKOGraadLeerjaarFrame::ReloadFromServer()
{
    TDKOInschrijvingFrame::ReloadFromServer();
    Reload(CDSGraad);
    Reload(CDSLeerjaar);
    Reload(CDSSelectSectie);
}

void TDKOGraadLeerjaarFrame::Vraag(const QString& tekst)
{
    // The exception leaves SaveData at once. All questions come before the step that fills the
    // option, so a refusal leaves the grade, year, section and domain in the model as they were.
    if (Qumodlg::MessageDlg(tekst, mtConfirmation, {mbYes, mbNo}) != mrYes)
        throw EAbort();
}

void TDKOGraadLeerjaarFrame::SaveData()
{
    TDKOInschrijvingFrame::SaveData();
    if (!FOptie || !FInschrijving)
        return;
    const int index = DomeinIndex();
    const int domein = index + 1;
    const QString graad = Code(CDSGraad);
    const QString leerjaar = Code(CDSLeerjaar);
    const QString sectie = Code(CDSSelectSectie);
    // Without a domain the checks are skipped, but the current rows are still written at the end.
    if (index >= 0) {
        // 1.
        const int leeftijd = Leeftijd();
        const QDate start = StartDatum();
        // The 31 December of the school year's first half, used in the question's text: a start on
        // 1 September 2020 and one on 15 March 2021 both give 31 December 2020.
        const QDate eindeJaar(start.month() >= 9 ? start.year() : start.year() - 1, 12, 31);
        // 2.
        if (Vraag18Jaar(domein, Getal(graad), leeftijd))
            Vraag(Sysutils::Format(S("Leerling is geen 18 jaar op %s.\r\nToch inschrijven in '%s'?"),
                                   {Sysutils::DateToStr(Sysutils::QDateToDateTime(eindeJaar)), Omschrijving(CDSGraad)}));
        // 3.
        const TDKOVorigeGraadLeerjaar vorige =
            Admtypes::DKOGetVorigeGraadLeerjaar(QString::number(domein), leerjaar, graad, sectie);
        // Only when both a preceding grade and year exist is the pupil's past searched; an entry
        // level has nothing to compare with.
        if (!vorige.graad.isEmpty() && !vorige.leerjaar.isEmpty()) {
            CDSVorigJaar->Close();
            // Without a pupil, -1 is passed as the ID.
            CDSVorigJaar->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling ? FCurrentLeerling->ID() : -1);
            CDSVorigJaar->ParamByName(S("DKDO"))->SetAsString(QString::number(domein));
            CDSVorigJaar->ParamByName(S("gr"))->SetAsString(vorige.graad);
            CDSVorigJaar->ParamByName(S("lj"))->SetAsString(vorige.leerjaar);
            CDSVorigJaar->Open();
            if (CDSVorigJaar->IsEmpty())
                Vraag(Sysutils::Format(S("Leerling heeft in het verleden geen jaar gevolgd voorgaand aan graad '%s', "
                                         "leerjaar '%s'.\r\nToch inschrijven?"),
                                       {Omschrijving(CDSGraad), Omschrijving(CDSLeerjaar)}));
        }
        // 4.
        const QString tekst = LeeftijdVraag(domein, leeftijd, graad, leerjaar, sectie);
        // An empty text means the age fits the choice and nothing is asked.
        if (!tekst.isEmpty())
            Vraag(tekst);
    }
    // 5.
    TReference ref;
    // One reference serves the three lists in turn, each written to the option before the next
    // fill; an empty list yields a cleared reference.
    NaarRef(CDSGraad, ref);
    FOptie->SetGraad(&ref);
    NaarRef(CDSLeerjaar, ref);
    FOptie->SetLeerjaar(&ref);
    NaarRef(CDSSelectSectie, ref);
    FOptie->SetSectie(&ref);
    FInschrijving->Domein()->SetCode(QString::number(domein));
    FOptie->SetNietOfficieel(CBNietOfficieel->isChecked());
}
