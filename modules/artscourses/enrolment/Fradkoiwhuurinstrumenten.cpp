#include "Fradkoiwhuurinstrumenten.h"

#include "Schermdelen.h"
#include "Dkoiwhuurregels.h"
#include "Dlgdkoiwbetaling.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "pupils/Dkoinschrijving.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cHuurProvider = "DSPDKOIWHuurInstrument";
constexpr auto cInstrumentenProvider = "DSPDKOIWSelectInstrument";
constexpr auto cSoortType = "TPINS";

QPushButton* Knop(QAction* action, const char* naam, QWidget* ouder)
{
    auto* knop = Named<QPushButton>(S(naam), action->text(), ouder);
    knop->setToolTip(action->toolTip());
    QObject::connect(knop, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, knop, [knop, action] { knop->setEnabled(action->isEnabled()); });
    return knop;
}

QString DatumTekst(TDateTime waarde)
{
    return waarde == 0 ? QString() : Sysutils::DateToStr(waarde);
}

} // namespace

template <class B>
TDKOHuurInstrumentenBase<B>::TDKOHuurInstrumentenBase(QWidget* parent) : B(parent)
{
    CDSHuurInstrumenten = FData.CreateClientDataSet(S(cHuurProvider), S("CDSHuurInstrumenten"));
    CDSHuurInstrumenten->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        TField* ingeleverd = ds.FieldByName(S("DHI_DATUMINGELEVERD"));
        accept = Dkoiwhuurregels::TeVerlengen(ds.FieldByName(S("DHI_DATUMINLEVERING"))->AsDate(),
                                               ingeleverd->IsNull() ? QDate() : ingeleverd->AsDate(), Start());
    };
    CDSHuurInstrumenten->SetFiltered(true);
    CDSHuurInstrumenten->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DHI_SOORT", "Soort"},
                             {"DHI_NAAM", "Naam"},
                             {"DHI_DATUMONTLENING", "Datum ontlening"},
                             {"DHI_DATUMINLEVERING", "Datum inlevering"},
                             {"DHI_DATUMINGELEVERD", "Datum ingeleverd"},
                             {"DHI_HUURGELD", "Huurgeld"},
                             {"DHI_WAARBORG", "Waarborg"},
                             {"DHI_EXTRABEDRAG", "Extra bedrag"},
                             {"DHI_BETAALD", "Betaald"},
                             {"DHI_INSTRUMENTNUMMER", "Nummer instrument"}});
        ds.HideFields({"DHI_ID", "DHI_SOORTCODE", "DHI_SOORTID", "DHI_DKOINSTRUMENT_FK", "DKI_HUURGELD",
                       "DKI_EXTRABEDRAG", "DKI_WAARBORG"});
    };
    CDSHuurInstrumenten->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    DSHuurInstrumenten = FData.CreateDataSource(CDSHuurInstrumenten);
    CDSInstrumenten = FData.CreateClientDataSet(S(cInstrumentenProvider), S("CDSInstrumenten"));
    CDSSoortInstrumenten = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cSoortType)));
    CDSSoortInstrumenten->SetName(S("CDSSoortInstrumenten"));

    const auto actie = [this](const char* naam, const char* tekst, const char* hint = nullptr) {
        auto* a = Named<QAction>(S(naam), S(tekst), this);
        if (hint)
            a->setToolTip(S(hint));
        return a;
    };
    AVerlengen = actie("AVerlengen", "&Verlengen", "Huur geselecteerd instrument verlengen");
    ASave = actie("ASave", "&Bewaren");
    AVerwijderen = actie("AVerwijderen", "Ver&wijderen");
    QObject::connect(AVerlengen, &QAction::triggered, this, TQumoForm::Guarded([this] { AddVerlenging(); }));
    QObject::connect(ASave, &QAction::triggered, this, TQumoForm::Guarded([this] { Bewaar(); }));
    QObject::connect(AVerwijderen, &QAction::triggered, this, TQumoForm::Guarded([this] { Verwijder(); }));

    auto* layout = new QVBoxLayout(this->Inhoud);
    auto* vorig = new QGroupBox(S("Ontleningen vorig schooljaar"), this->Inhoud);
    auto* vorigLayout = new QVBoxLayout(vorig);
    GHuurLeerlingInstrumenten = Schermdelen::Grid(vorig, "GHuurLeerlingInstrumenten", DSHuurInstrumenten);
    vorigLayout->addWidget(GHuurLeerlingInstrumenten);
    BVerlengen = Knop(AVerlengen, "BVerlengen", vorig);
    vorigLayout->addWidget(BVerlengen, 0, Qt::AlignLeft);
    layout->addWidget(vorig, 1);

    GVerlengdInstrumenten = new QTableWidget(1, 9, this->Inhoud);
    GVerlengdInstrumenten->setObjectName(S("GVerlengdInstrumenten"));
    GVerlengdInstrumenten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GVerlengdInstrumenten->setSelectionBehavior(QAbstractItemView::SelectRows);
    GVerlengdInstrumenten->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(GVerlengdInstrumenten, 1);
    QObject::connect(GVerlengdInstrumenten, &QTableWidget::currentCellChanged, this,
                     [this](int rij) { TQumoForm::RunUserAction([this, rij] { ToonRij(rij); }); });

    auto* detail = Named<QGroupBox>(S("PDetail"), this->Inhoud);
    auto* form = new QFormLayout(detail);
    LSoort = new QLabel(detail);
    LSoort->setObjectName(S("LSoort"));
    LNaam = new QLabel(detail);
    LNaam->setObjectName(S("LNaam"));
    form->addRow(S("Soort"), LSoort);
    form->addRow(S("Naam"), LNaam);
    EDatumOntlening = Basescreens::DateBox(detail, S("EDatumOntlening"));
    form->addRow(S("Datum &ontlening"), EDatumOntlening);
    EDatuminlevering = Basescreens::DateBox(detail, S("EDatuminlevering"));
    form->addRow(S("Datum &inlevering"), EDatuminlevering);
    const auto bedrag = [detail, form](const char* naam, const char* label) {
        auto* e = Named<QLineEdit>(S(naam), detail);
        form->addRow(S(label), e);
        return e;
    };
    EHuurgeld = bedrag("EHuurgeld", "Huur&geld");
    EWaarborg = bedrag("EWaarborg", "&Waarborg");
    EExtrabedrag = bedrag("EExtrabedrag", "Extr&a bedrag");
    CBBetaald = Named<QCheckBox>(S("CBBetaald"), S("Betaald"), detail);
    form->addRow(QString(), CBBetaald);
    auto* knoppen = new QHBoxLayout;
    BSave = Knop(ASave, "BSave", detail);
    BVerwijderen = Knop(AVerwijderen, "BVerwijderen", detail);
    knoppen->addWidget(BSave);
    knoppen->addWidget(BVerwijderen);
    knoppen->addStretch(1);
    form->addRow(knoppen);
    layout->addWidget(detail);
    QObject::connect(EDatuminlevering, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    ZetDetail(false);
    UpdateActions();
}

template <class B>
TDKOHuurInstrumentenBase<B>::~TDKOHuurInstrumentenBase() = default;

template <class B>
QDate TDKOHuurInstrumentenBase<B>::Start() const
{
    return this->FInschrijving ? Sysutils::DateTimeToQDate(this->FInschrijving->Van()) : QDate();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::InitFrame()
{
    B::InitFrame();
    // Not a dataset: the rented instruments of the enrolment model.
    GVerlengdInstrumenten->setHorizontalHeaderLabels({S("Soort"), S("Naam"), S("Datum ontlening"), S("Datum inlevering"),
                                                      S("Huurgeld"), S("Waarborg"), S("Extra bedrag"), S("Betaald"),
                                                      S("Nummer instrument")});
}

template <class B>
void TDKOHuurInstrumentenBase<B>::LoadData()
{
    B::LoadData();
    const TDKOInschrijving* ins = this->FInschrijving;
    CDSHuurInstrumenten->Close();
    CDSHuurInstrumenten->ParamByName(S("SC_ID"))->SetAsInteger(ins ? ins->School()->ID() : -1);
    CDSHuurInstrumenten->ParamByName(S("LL_ID"))->SetAsInteger(this->FCurrentLeerling ? this->FCurrentLeerling->ID()
                                                                                        : -1);
    CDSHuurInstrumenten->Open();
    CDSInstrumenten->Close();
    CDSInstrumenten->ParamByName(S("IS_ID"))->SetAsInteger(ins ? ins->Instelling()->ID() : -1);
    CDSInstrumenten->Open();
    ReloadVerhuringen();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::ResetData()
{
    B::ResetData();
    GVerlengdInstrumenten->clearContents();
    GVerlengdInstrumenten->setRowCount(1);
    EDatumOntlening->SetDate(QDate());
    EDatuminlevering->SetDate(QDate());
    EHuurgeld->clear();
    EWaarborg->clear();
    EExtrabedrag->clear();
    CBBetaald->setChecked(false);
    FVerlengd = -1;
    FTotaalHuur = Currency();
    ZetDetail(false);
}

template <class B>
void TDKOHuurInstrumentenBase<B>::SaveData()
{
    B::SaveData();
    if (this->FCurrentLeerling && this->FCurrentLeerling->HuurInstrumenten()->Count() == 0
        && Qumodlg::MessageDlg(S("Er zijn geen verlengingen ingegeven. Toch verdergaan?"), mtWarning, {mbYes, mbNo})
               != mrYes)
        throw EAbort();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::ReloadFromServer()
{
    B::ReloadFromServer();
    TDKOIWPaginaFrame::Reload(CDSSoortInstrumenten);
}

template <class B>
void TDKOHuurInstrumentenBase<B>::GetNextCaption(QString& text)
{
    text = S("Naar betalingen");
}

template <class B>
void TDKOHuurInstrumentenBase<B>::GetPreviousCaption(QString& text)
{
    text = S("Vorige");
}

template <class B>
bool TDKOHuurInstrumentenBase<B>::HeeftTeVerlengen() const
{
    return CDSHuurInstrumenten->Active() && !CDSHuurInstrumenten->IsEmpty();
}

template <class B>
bool TDKOHuurInstrumentenBase<B>::CanVerlengen() const
{
    if (!this->FCurrentLeerling || !HeeftTeVerlengen())
        return false;
    TField* instrument = CDSHuurInstrumenten->FieldByName(S("DHI_DKOINSTRUMENT_FK"));
    return !Dkoiwhuurregels::AlVerlengd(*this->FCurrentLeerling->HuurInstrumenten(),
                                        instrument->IsNull() ? -1 : instrument->AsInteger());
}

template <class B>
void TDKOHuurInstrumentenBase<B>::UpdateActions()
{
    AVerlengen->setEnabled(CanVerlengen());
    ASave->setEnabled(EDatuminlevering->isEnabled() && EDatuminlevering->Date().isValid());
    AVerwijderen->setEnabled(this->FCurrentLeerling && this->FCurrentLeerling->HuurInstrumenten()->Count() > 0);
}

template <class B>
void TDKOHuurInstrumentenBase<B>::ZetDetail(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{EDatumOntlening, EDatuminlevering, EHuurgeld, EWaarborg,
                                                      EExtrabedrag, CBBetaald})
        w->setEnabled(aan);
    UpdateActions();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::AddVerlenging()
{
    if (!CanVerlengen())
        return;
    const QDate start = Start();
    EDatumOntlening->SetDate(start);
    EDatuminlevering->SetDate(Dbchecks::GetSchooljaarEndFrom(start));
    TField* instrument = CDSHuurInstrumenten->FieldByName(S("DHI_DKOINSTRUMENT_FK"));
    if (!instrument->IsNull() && CDSInstrumenten->Locate(S("DKI_ID"), instrument->AsInteger()))
        EHuurgeld->setText(
            Dlgdkoiwbetaling::BedragTekst(CDSHuurInstrumenten->FieldByName(S("DKI_HUURGELD"))->AsCurrency()));
    CBBetaald->setChecked(true);
    LSoort->setText(CDSHuurInstrumenten->FieldByName(S("DHI_SOORT"))->AsString());
    LNaam->setText(CDSHuurInstrumenten->FieldByName(S("DHI_NAAM"))->AsString());
    FVerlengd = CDSHuurInstrumenten->FieldByName(S("DHI_ID"))->AsInteger();
    ZetDetail(true);
}

template <class B>
void TDKOHuurInstrumentenBase<B>::Bewaar()
{
    if (!this->FCurrentLeerling || !EDatuminlevering->Date().isValid())
        return;
    TDKOHuurInstrument* h = this->FCurrentLeerling->HuurInstrumenten()->Add();
    h->SetDKOInschrijving(this->FInschrijving);
    // The kind by its code; left empty when the list has none.
    if (!CDSSoortInstrumenten->Active())
        CDSSoortInstrumenten->Open();
    if (CDSSoortInstrumenten->Locate(S("P_CODE"), CDSHuurInstrumenten->FieldByName(S("DHI_SOORTCODE"))->AsString())) {
        h->Soort()->SetID(CDSSoortInstrumenten->FieldByName(S("P_ID"))->AsInteger());
        h->Soort()->SetCode(CDSSoortInstrumenten->FieldByName(S("P_CODE"))->AsString());
        h->Soort()->SetDescription(CDSSoortInstrumenten->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    // The instrument and its number only when it is among the institution's.
    TField* instrument = CDSHuurInstrumenten->FieldByName(S("DHI_DKOINSTRUMENT_FK"));
    if (!instrument->IsNull() && CDSInstrumenten->Locate(S("DKI_ID"), instrument->AsInteger())) {
        h->Instrument()->SetID(CDSInstrumenten->FieldByName(S("DKI_ID"))->AsInteger());
        h->Instrument()->SetCode(CDSInstrumenten->FieldByName(S("P_CODE"))->AsString());
        h->Instrument()->SetDescription(CDSInstrumenten->FieldByName(S("DKI_NAAM"))->AsString());
        h->SetInstrumentnummer(CDSInstrumenten->FieldByName(S("DKI_INSTRUMENTNUMMER"))->AsString());
    }
    h->SetBetaald(CBBetaald->isChecked());
    h->SetDatumontlening(Sysutils::QDateToDateTime(EDatumOntlening->Date()));
    h->SetDatuminlevering(Sysutils::QDateToDateTime(EDatuminlevering->Date()));
    h->SetWaarborg(Dlgdkoiwbetaling::Bedrag(EWaarborg->text()));
    h->SetHuurgeld(Dlgdkoiwbetaling::Bedrag(EHuurgeld->text()));
    h->SetExtrabedrag(Dlgdkoiwbetaling::Bedrag(EExtrabedrag->text()));
    h->SetHuurinstrumentID(FVerlengd);
    FVerlengd = -1;
    ReloadVerhuringen();
    ZetDetail(false);
}

template <class B>
void TDKOHuurInstrumentenBase<B>::Verwijder()
{
    if (!this->FCurrentLeerling)
        return;
    TDKOHuurInstrumenten& huur = *this->FCurrentLeerling->HuurInstrumenten();
    const int rij = GVerlengdInstrumenten->currentRow();
    if (rij < 0 || rij >= huur.Count())
        return;
    huur.Delete(rij);
    LSoort->clear();
    LNaam->clear();
    EDatumOntlening->SetDate(QDate());
    EDatuminlevering->SetDate(QDate());
    EHuurgeld->clear();
    CBBetaald->setChecked(false);
    ReloadVerhuringen();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::ReloadVerhuringen()
{
    FTotaalHuur = Currency();
    GVerlengdInstrumenten->clearContents();
    const TDKOHuurInstrumenten* huur = this->FCurrentLeerling ? this->FCurrentLeerling->HuurInstrumenten() : nullptr;
    const int aantal = huur ? huur->Count() : 0;
    GVerlengdInstrumenten->setRowCount(std::max(1, aantal));
    for (int i = 0; i < aantal; ++i) {
        const TDKOHuurInstrument& h = *huur->GetHuurInstrument(i);
        const QStringList cellen = {h.Soort()->Description(),
                                    h.Instrument()->Description(),
                                    DatumTekst(h.Datumontlening()),
                                    DatumTekst(h.Datuminlevering()),
                                    Dlgdkoiwbetaling::BedragTekst(h.Huurgeld()),
                                    Dlgdkoiwbetaling::BedragTekst(h.Waarborg()),
                                    Dlgdkoiwbetaling::BedragTekst(h.Extrabedrag()),
                                    h.Betaald() ? S("Ja") : S("Nee"),
                                    h.Instrumentnummer()};
        for (int k = 0; k < cellen.size(); ++k)
            GVerlengdInstrumenten->setItem(i, k, new QTableWidgetItem(cellen.at(k)));
    }
    if (huur)
        FTotaalHuur = Dkoiwhuurregels::Totaal(*huur);
    UpdateActions();
}

template <class B>
void TDKOHuurInstrumentenBase<B>::ToonRij(int rij)
{
    const TDKOHuurInstrumenten* huur = this->FCurrentLeerling ? this->FCurrentLeerling->HuurInstrumenten() : nullptr;
    if (!huur || rij < 0 || rij >= huur->Count())
        return;
    const TDKOHuurInstrument& h = *huur->GetHuurInstrument(rij);
    LSoort->setText(h.Soort()->Description());
    LNaam->setText(h.Instrument()->Description());
    EDatumOntlening->SetDate(Sysutils::DateTimeToQDate(h.Datumontlening()));
    EDatuminlevering->SetDate(Sysutils::DateTimeToQDate(h.Datuminlevering()));
    EHuurgeld->setText(Dlgdkoiwbetaling::BedragTekst(h.Huurgeld()));
    CBBetaald->setChecked(h.Betaald());
    UpdateActions();
}

template class TDKOHuurInstrumentenBase<TDKOInschrijvingNDFrame>;
template class TDKOHuurInstrumentenBase<TDKOInschrijvingFrame>;

TDKOHuurInstrumentenFrame::TDKOHuurInstrumentenFrame(QWidget* parent) : TDKOHuurInstrumentenBase(parent) {}
TDKOHuurInstrumentenFrame::~TDKOHuurInstrumentenFrame() = default;
