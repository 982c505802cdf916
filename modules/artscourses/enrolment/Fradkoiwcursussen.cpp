/*
 * Shows the subject lines of the enrolment's options as rows and writes edits straight into the
 * model objects behind them. LoadData opens the code lists, fills in missing defaults, builds the
 * rows and selects the first; after that each change of row runs RijGekozen, which copies the
 * option and the line into the two panels. The handlers of the panels work the other way: they
 * update the model and redraw the rows concerned. FTonen is the shared switch that keeps the
 * lookup handlers from writing while a row is being shown. The remark waits for SaveData.
 */
#include "Fradkoiwcursussen.h"

#include "Schermdelen.h"
#include "Dkoiwklasregels.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace Dkoiwklasregels;

constexpr auto cSchoolProvider = "DSPSelectDKOSchool";
// Each row carries its line as a plain pointer under this role. The row does not own the line, so
// code that removes lines from the model has to remove or rebuild the rows as well.
constexpr int cLijnRol = Qt::UserRole;
constexpr int cOptieRol = Qt::UserRole + 1;

// "%s %s" with code and description; empty when the id is 0 or less.
QString CodeOmschrijving(const TReference* ref)
{
    // Both texts go into one arg call, which replaces %1 and %2 in a single pass; with two chained
    // calls a code containing the text %2 would itself be filled in.
    return ref->ID() > 0 ? S("%1 %2").arg(ref->Code(), ref->Description()) : QString();
}

QString JaNee(bool waarde)
{
    return waarde ? S("Ja") : S("Nee");
}

// Sets id, code and description together, so the rows can show the texts without another lookup.
// An id below 1, such as -1 for no choice, clears the reference.
void ZetRef(TReference* ref, TQumoParamClientDataset* codes, qint64 id)
{
    if (id < 1) {
        ref->Clear();
        return;
    }
    ref->SetID(static_cast<int>(id));
    ref->SetCode(codes->CodeFromID(id));
    ref->SetDescription(codes->DescriptionFromID(id));
}

} // namespace

// The datasets have to exist before Bouw, because the lookup editors are built on them. The three
// code lists are opened later, by LoadData.
TDKOCursussenFrame::TDKOCursussenFrame(QWidget* parent) : TDKOInschrijvingFrame(parent)
{
    CDSSelectFIND = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("FIND")));
    CDSSelectFIND->SetName(S("CDSSelectFIND"));
    // The ids of these codes can be looked up only once the list is open. Until then the FinCode
    // fields hold -1, which is why the second-option handler tests for a positive id.
    CDSSelectFIND->AfterOpen = [this](TDataSet&) {
        FinCode02 = static_cast<int>(CDSSelectFIND->IDFromCode(S("02")));
        FinCode03 = static_cast<int>(CDSSelectFIND->IDFromCode(S("03")));
        FinCode04 = static_cast<int>(CDSSelectFIND->IDFromCode(S("04")));
    };
    CDSToelatingsvw = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKTVW")));
    CDSToelatingsvw->SetName(S("CDSToelatingsvw"));
    CDSSelectVrijstelling = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKVV")));
    CDSSelectVrijstelling->SetName(S("CDSSelectVrijstelling"));
    CDSSelectSchool = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchoolProvider)));
    CDSSelectSchool->SetName(S("CDSSelectSchool"));
    Bouw();
}

TDKOCursussenFrame::~TDKOCursussenFrame() = default;

// The check boxes use clicked, which setChecked does not raise, so showing a row does not reach
// their handlers. The lookups use OnChange, and their handlers test FTonen for the same purpose.
void TDKOCursussenFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);
    LVLoopbanen = new QTreeWidget(Inhoud);
    LVLoopbanen->setObjectName(S("LVLoopbanen"));
    LVLoopbanen->setRootIsDecorated(false);
    LVLoopbanen->setHeaderLabels({S("Vak"), S("Graad"), S("Leerjaar"), S("Klas"), S("Leerkracht"), S("Adm. groep"),
                                  S("Vrijstelling"), S("2de optie"), S("Toelatingsperiode"), S("Vestigingsplaats"),
                                  S("Financierbaarheid")});
    QObject::connect(LVLoopbanen, &QTreeWidget::currentItemChanged, this,
                     TQumoForm::Guarded([this] { RijGekozen(); }));
    layout->addWidget(LVLoopbanen, 2);

    ADelete = new QAction(S("Ver&wijderen"), this);
    ADelete->setObjectName(S("ADelete"));
    QObject::connect(ADelete, &QAction::triggered, this, TQumoForm::Guarded([this] { ADeleteExecute(); }));
    ADetails = new QAction(S("&Details"), this);
    ADetails->setObjectName(S("ADetails"));
    addAction(ADelete);
    addAction(ADetails);

    auto* boxen = new QHBoxLayout;
    GBOptie = Named<QGroupBox>(S("GBOptie"), S("Optie"), Inhoud);
    auto* optie = new QFormLayout(GBOptie);
    CBTweedeOptie = Named<QCheckBox>(S("CBTweedeOptie"), S("&2de optie"), GBOptie);
    QObject::connect(CBTweedeOptie, &QCheckBox::clicked, this, TQumoForm::Guarded([this] { CBTweedeOptieClick(); }));
    LEFin = Schermdelen::Keuze(GBOptie, "LEFin", CDSSelectFIND, "P_ID", "P_OMSCHRIJVING");
    LEFin->OnChange = [this] { LEFinChange(); };
    LEToelatingsvoorwaarde =
        Schermdelen::Keuze(GBOptie, "LEToelatingsvoorwaarde", CDSToelatingsvw, "P_ID", "P_OMSCHRIJVING");
    LEToelatingsvoorwaarde->OnChange = [this] { LEToelatingsvoorwaardeChange(); };
    optie->addRow(CBTweedeOptie);
    optie->addRow(S("&Financierbaarheid"), LEFin);
    optie->addRow(S("Toelatings&voorwaarde"), LEToelatingsvoorwaarde);
    boxen->addWidget(GBOptie, 1);

    GBVak = Named<QGroupBox>(S("GBVak"), S("Vak"), Inhoud);
    auto* vak = new QFormLayout(GBVak);
    LEKlas = Named<QLineEdit>(S("LEKlas"), GBVak);
    LEKlas->setReadOnly(true);
    LELeraar = Named<QLineEdit>(S("LELeraar"), GBVak);
    LELeraar->setReadOnly(true);
    CBToelatingsperiode = Named<QCheckBox>(S("CBToelatingsperiode"), S("&Toelatingsperiode"), GBVak);
    QObject::connect(CBToelatingsperiode, &QCheckBox::clicked, this,
                     TQumoForm::Guarded([this] { CBToelatingsperiodeClick(); }));
    LEVrijstelling =
        Schermdelen::Keuze(GBVak, "LEVrijstelling", CDSSelectVrijstelling, "P_ID", "P_OMSCHRIJVING");
    LEVrijstelling->OnChange = [this] { LEVrijstellingChange(); };
    auto* reden = new QHBoxLayout;
    EREDEN = Named<QLineEdit>(S("EREDEN"), GBVak);
    EREDEN->setMaxLength(50);
    // textEdited is raised by typing and not by setText, so showing another line writes nothing.
    // Typed text goes into the selected line at each change.
    QObject::connect(EREDEN, &QLineEdit::textEdited, this, TQumoForm::Guarded([this] {
        if (DoSave && !FTonen)
            if (TDKOLoopbaan* lijn = GekozenLoopbaan())
                lijn->SetReden(EREDEN->text());
    }));
    BSchool = Named<QPushButton>(S("BSchool"), S("..."), GBVak);
    QObject::connect(BSchool, &QPushButton::clicked, this, TQumoForm::Guarded([this] { CopyRedenFromSchool(); }));
    reden->addWidget(EREDEN, 1);
    reden->addWidget(BSchool);
    vak->addRow(S("Klas"), LEKlas);
    vak->addRow(S("Leraar"), LELeraar);
    vak->addRow(CBToelatingsperiode);
    vak->addRow(S("&Vrijstelling"), LEVrijstelling);
    vak->addRow(S("&Reden"), reden);
    boxen->addWidget(GBVak, 1);
    layout->addLayout(boxen);

    auto* onder = new QHBoxLayout;
    MOpmerking = new QPlainTextEdit(Inhoud);
    MOpmerking->setObjectName(S("MOpmerking"));
    MOpmerking->setPlaceholderText(S("Opmerking"));
    onder->addWidget(MOpmerking, 1);
    CBPublicatieBeeldmateriaal =
        Named<QCheckBox>(S("CBPublicatieBeeldmateriaal"), S("Toestemming publicatie beeldmateriaal"), Inhoud);
    onder->addWidget(CBPublicatieBeeldmateriaal);
    layout->addLayout(onder, 1);
    // There are no rows yet, so this leaves both actions disabled until one is selected.
    UpdateActions();
}

// --- the page base's operations

bool TDKOCursussenFrame::GetNextOK()
{
    if (!FInschrijving)
        return false;
    // One line in one option is enough to go on. With three options of 0, 0 and 2 lines the third
    // gives true; an enrolment with options but no lines gives false.
    for (int i = 0; i < FInschrijving->Opties()->Count(); ++i)
        if (FInschrijving->Opties()->GetOptie(i)->Loopbanen()->Count() > 0)
            return true;
    return false;
}

void TDKOCursussenFrame::GetNextCaption(QString& text)
{
    text = VolgendeCaption(FInschrijving ? FInschrijving->Domein()->Code() : QString());
}

void TDKOCursussenFrame::GetPreviousCaption(QString& text)
{
    text = S("Nieuwe optie");
}

bool TDKOCursussenFrame::GetPreviousOK()
{
    return true;
}

void TDKOCursussenFrame::GetSpecialCaption(QString& text)
{
    text = S("Bewerk optie");
}

bool TDKOCursussenFrame::GetSpecialOK()
{
    return LVLoopbanen->currentItem() != nullptr;
}

bool TDKOCursussenFrame::GetSpecialVisible()
{
    return true;
}

void TDKOCursussenFrame::InitFrame()
{
    TDKOInschrijvingFrame::InitFrame();
    DoSave = true;
}

bool TDKOCursussenFrame::BeeldToestemming() const
{
    // The check box itself holds the answer; SaveData does not copy it into the enrolment, so it
    // has to be asked for here.
    return CBPublicatieBeeldmateriaal->isChecked();
}

void TDKOCursussenFrame::SetBeeldToestemming(bool value)
{
    TDKOIWCursussenRol::SetBeeldToestemming(value);
    CBPublicatieBeeldmateriaal->setChecked(value);
}

TDKOOptie* TDKOCursussenFrame::GekozenOptie() const
{
    // The option is reached through the line's own link to it, which VulLijst fills in where it is
    // missing.
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    return lijn ? lijn->DKOOptie() : nullptr;
}

TDKOLoopbaan* TDKOCursussenFrame::GekozenLoopbaan() const
{
    QTreeWidgetItem* item = LVLoopbanen->currentItem();
    return item ? static_cast<TDKOLoopbaan*>(item->data(0, cLijnRol).value<void*>()) : nullptr;
}

void TDKOCursussenFrame::LoadData()
{
    TDKOInschrijvingFrame::LoadData();
    DoSave = true;
    // The lists must be open before VulLijst, which takes default codes from them. A list that is
    // already open is left as it is when the page loads again.
    for (TQumoParamClientDataset* ds : {CDSSelectFIND, CDSToelatingsvw, CDSSelectVrijstelling})
        if (!ds->Active())
            ds->Open();
    VulLijst();
    if (LVLoopbanen->topLevelItemCount() > 0)
        LVLoopbanen->setCurrentItem(LVLoopbanen->topLevelItem(0));
    // With no rows setCurrentItem is skipped, so this call is what empties the subject panel and
    // disables the option panel.
    RijGekozen();
    MOpmerking->setPlainText(FInschrijving ? FInschrijving->Opmerking() : QString());
}

void TDKOCursussenFrame::SaveData()
{
    TDKOInschrijvingFrame::SaveData();
    // The remark has no change handler, unlike the fields of the two panels, so this is where it
    // enters the model.
    if (FInschrijving)
        FInschrijving->SetOpmerking(MOpmerking->toPlainText());
}

// Defaults are set only where the id is below 1, so earlier choices stay. The admission condition
// belongs to the option: its first line sets it, and the following lines find it present.
void TDKOCursussenFrame::FillLoopbaanDefaults(TDKOLoopbaan* lijn)
{
    if (lijn->Vrijstelling()->ID() < 1) {
        qint64 id = CDSSelectVrijstelling->GetDefaultID();
        // A negative id counts as no default, and the entry with code "1" is used instead. If
        // GetDefaultID gives -1 and code "1" has id 12, the line gets 12. A final id below 1
        // leaves the exemption cleared.
        if (id < 0)
            id = CDSSelectVrijstelling->IDFromCode(S("1"));
        ZetRef(lijn->Vrijstelling(), CDSSelectVrijstelling, id);
    }
    TDKOOptie* optie = lijn->DKOOptie();
    if (optie && optie->Toelatingsvoorwaarde()->ID() < 1) {
        qint64 id = CDSToelatingsvw->GetDefaultID();
        if (id < 0)
            id = CDSToelatingsvw->IDFromCode(S("01"));
        ZetRef(optie->Toelatingsvoorwaarde(), CDSToelatingsvw, id);
    }
}

// Rebuilds the rows option by option and changes the model on the way, by linking lines to their
// option and setting defaults. An option without lines gets no row and so cannot be selected here.
void TDKOCursussenFrame::VulLijst()
{
    FTonen = true;
    LVLoopbanen->clear();
    if (FInschrijving) {
        TDKOOpties* opties = FInschrijving->Opties();
        for (int i = 0; i < opties->Count(); ++i) {
            TDKOOptie* optie = opties->GetOptie(i);
            for (int j = 0; j < optie->Loopbanen()->Count(); ++j) {
                TDKOLoopbaan* lijn = optie->Loopbanen()->GetLoopbaan(j);
                // GekozenOptie, VulRij and WerkRijenBij find the option through the line. Without
                // this link the option columns would stay blank and the row would be missed when
                // its option changes.
                if (!lijn->DKOOptie())
                    lijn->SetDKOOptie(optie);
                FillLoopbaanDefaults(lijn);
                auto* item = new QTreeWidgetItem(LVLoopbanen);
                item->setData(0, cLijnRol, QVariant::fromValue<void*>(lijn));
                item->setData(0, cOptieRol, QVariant::fromValue<void*>(optie));
                VulRij(item, lijn);
            }
        }
    }
    FTonen = false;
}

// Takes its texts from the model and not from the controls, so the model has to be changed first.
// The column numbers follow the header labels in Bouw; moving a label means renumbering here.
void TDKOCursussenFrame::VulRij(QTreeWidgetItem* item, TDKOLoopbaan* lijn)
{
    const TDKOOptie* optie = lijn->DKOOptie();
    item->setText(0, lijn->IngVak()->Description());
    item->setText(1, optie ? optie->Graad()->Description() : QString());
    item->setText(2, optie ? optie->Leerjaar()->Code() : QString());
    item->setText(3, lijn->Klas()->Code());
    item->setText(4, lijn->Leerkracht()->Description());
    item->setText(5, optie ? optie->Admgroep()->Description() : QString());
    item->setText(6, lijn->Vrijstelling()->Description());
    item->setText(7, JaNee(optie && optie->TweedeOptie()));
    item->setText(8, JaNee(lijn->GetFlag(2)));
    item->setText(9, lijn->VestigingsPlaats()->Code() + S(", ") + lijn->VestigingsPlaats()->Description());
    item->setText(10, optie ? optie->Financierbaarheid()->Description() : QString());
}

// The option's values are repeated on each of its lines, so a changed option with 3 lines needs 3
// rows redrawn. Rows are matched on the option object itself, not on its id.
void TDKOCursussenFrame::WerkRijenBij(const TDKOOptie* optie)
{
    for (int i = 0; i < LVLoopbanen->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LVLoopbanen->topLevelItem(i);
        auto* lijn = static_cast<TDKOLoopbaan*>(item->data(0, cLijnRol).value<void*>());
        if (lijn && lijn->DKOOptie() == optie)
            VulRij(item, lijn);
    }
}

// Filling the lookups can run their OnChange handlers, and FTonen stops those from writing the
// shown values back. ShowOptie and ShowVak do not set the switch themselves, so they rely on being
// called between these two assignments.
void TDKOCursussenFrame::RijGekozen()
{
    FTonen = true;
    ShowOptie();
    ShowVak();
    FTonen = false;
    UpdateActions();
}

void TDKOCursussenFrame::ShowOptie()
{
    const TDKOOptie* optie = GekozenOptie();
    GBOptie->setEnabled(optie != nullptr);
    // Without an option the controls keep their last values, but the disabled group keeps them
    // from being edited.
    if (!optie) {
        GBOptie->setTitle(S("Optie"));
        return;
    }
    GBOptie->setTitle(S("Optie: %1 %2").arg(optie->Admgroep()->Code(), optie->Admgroep()->Description()));
    CBTweedeOptie->setChecked(optie->TweedeOptie());
    // The model marks a missing choice with an id below 1 and the lookup with -1, so an id of 0
    // becomes -1 here.
    LEFin->SetLookupID(optie->Financierbaarheid()->ID() > 0 ? optie->Financierbaarheid()->ID() : -1);
    LEToelatingsvoorwaarde->SetLookupID(optie->Toelatingsvoorwaarde()->ID() > 0 ? optie->Toelatingsvoorwaarde()->ID()
                                                                                : -1);
}

void TDKOCursussenFrame::ShowVak()
{
    const TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!lijn) {
        GBVak->setTitle(S("Vak"));
        LEKlas->clear();
        LELeraar->clear();
        LEVrijstelling->SetLookupID(-1);
        EREDEN->clear();
        CBToelatingsperiode->setChecked(false);
        CBToelatingsperiode->setEnabled(false);
        return;
    }
    GBVak->setTitle(S("Vak: %1 %2").arg(lijn->IngVak()->Code(), lijn->IngVak()->Description()));
    LEKlas->setText(CodeOmschrijving(lijn->Klas()));
    LELeraar->setText(CodeOmschrijving(lijn->Leerkracht()));
    // CheckReden reads the check box and the lookup, not the line, so both have to be filled
    // before it is called.
    CBToelatingsperiode->setChecked(lijn->GetFlag(2));
    LEVrijstelling->SetLookupID(lijn->Vrijstelling()->ID() > 0 ? lijn->Vrijstelling()->ID() : -1);
    EREDEN->setText(lijn->Reden());
    CheckReden();
}

// Works out from the present state of the controls which of them may be used. It has to run after
// a row is shown and after each change of the admission period or the exemption.
void TDKOCursussenFrame::CheckReden()
{
    const qint64 id = LEVrijstelling->GetLookupID();
    const QString code = id > 0 ? CDSSelectVrijstelling->CodeFromID(id) : QString();
    // The namespace must be written out: inside the class a plain CheckReden would find this
    // method instead of the rule.
    const TRedenStaat staat = Dkoiwklasregels::CheckReden(CBToelatingsperiode->isChecked(), static_cast<int>(id), code);
    if (staat.StandaardVrijstelling) {
        qint64 standaard = CDSSelectVrijstelling->GetDefaultID();
        if (standaard < 0)
            standaard = CDSSelectVrijstelling->IDFromCode(S("1"));
        // Setting the lookup can lead back here through LEVrijstellingChange. The comparison ends
        // that loop, because the second pass finds the default already chosen.
        if (LEVrijstelling->GetLookupID() != standaard)
            LEVrijstelling->SetLookupID(standaard);
    }
    LEVrijstelling->setEnabled(staat.VrijstellingAan);
    EREDEN->setEnabled(staat.RedenAan);
    BSchool->setEnabled(staat.SchoolAan);
    // The rule knows nothing of the selection; without a row there is no line to hold the flag, so
    // the box stays disabled.
    CBToelatingsperiode->setEnabled(GekozenLoopbaan() != nullptr && staat.ToelatingsperiodeAan);
}

void TDKOCursussenFrame::CBTweedeOptieClick()
{
    TDKOOptie* optie = GekozenOptie();
    if (!optie)
        return;
    optie->SetTweedeOptie(CBTweedeOptie->isChecked());
    // Ticking the box chooses code "03" in the lookup, and LEFinChange puts it into the option.
    // Clearing the box leaves the fundability as it stands.
    if (CBTweedeOptie->isChecked() && FinCode03 > 0)
        LEFin->SetLookupID(FinCode03);
    WerkRijenBij(optie);
}

void TDKOCursussenFrame::LEFinChange()
{
    if (FTonen)
        return;
    TDKOOptie* optie = GekozenOptie();
    if (!optie)
        return;
    ZetRef(optie->Financierbaarheid(), CDSSelectFIND, LEFin->GetLookupID());
    WerkRijenBij(optie);
}

void TDKOCursussenFrame::LEToelatingsvoorwaardeChange()
{
    if (FTonen)
        return;
    if (TDKOOptie* optie = GekozenOptie())
        ZetRef(optie->Toelatingsvoorwaarde(), CDSToelatingsvw, LEToelatingsvoorwaarde->GetLookupID());
    CheckReden();
}

void TDKOCursussenFrame::CBToelatingsperiodeClick()
{
    // CheckReden goes first because it may put the exemption back to the default. The redraw below
    // then shows the line with both the new exemption and the new flag.
    CheckReden();
    if (TDKOLoopbaan* lijn = GekozenLoopbaan()) {
        lijn->SetFlag(2, CBToelatingsperiode->isChecked());
        if (QTreeWidgetItem* item = LVLoopbanen->currentItem())
            VulRij(item, lijn);
    }
}

void TDKOCursussenFrame::LEVrijstellingChange()
{
    // Stands before the guard so that the controls are also switched while a row is being shown.
    // It may replace the chosen exemption by the default, so the id is read only after it.
    CheckReden();
    if (FTonen || !DoSave)
        return;
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!lijn)
        return;
    const qint64 id = LEVrijstelling->GetLookupID();
    const QString code = id > 0 ? CDSSelectVrijstelling->CodeFromID(id) : QString();
    if (TDKOOptie* optie = lijn->DKOOptie()) {
        // The rule returns either a new fundability id or the one it was given. If "02" has id 5
        // and "04" has id 9, a change from "02" to "04" gives 9 for 5, and LEFinChange then
        // updates the option.
        const int fin = FinancierbaarheidNaVrijstelling(code, optie->Financierbaarheid()->ID(), FinCode02, FinCode04);
        if (fin != optie->Financierbaarheid()->ID())
            LEFin->SetLookupID(fin);
    }
    ZetRef(lijn->Vrijstelling(), CDSSelectVrijstelling, id);
    if (QTreeWidgetItem* item = LVLoopbanen->currentItem())
        VulRij(item, lijn);
}

void TDKOCursussenFrame::CopyRedenFromSchool()
{
    if (!CDSSelectSchool->Active())
        CDSSelectSchool->Open();
    // Cancelling leaves both the reason and the academy untouched. After a choice the dataset
    // stands on the chosen school, and the fields below are read from that record.
    if (!TLookupForm::Execute(this, *CDSSelectSchool, S("SC_NAAM"), S("Scholen")))
        return;
    const QString reden = SchoolReden(CDSSelectSchool->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                      CDSSelectSchool->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
    EREDEN->setText(reden);
    // setText does not raise textEdited, so the handler of EREDEN stays silent and the line must
    // be given its reason here.
    if (TDKOLoopbaan* lijn = GekozenLoopbaan())
        lijn->SetReden(reden);
    if (FInschrijving) {
        // The academy is kept once per enrolment, the reason per line. Choosing a school for a
        // second line replaces the academy of the first, while the first line keeps its reason.
        TReference* andere = FInschrijving->AndereAcademie();
        andere->SetID(CDSSelectSchool->FieldByName(S("SC_ID"))->AsInteger());
        andere->SetCode(CDSSelectSchool->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString());
        andere->SetDescription(CDSSelectSchool->FieldByName(S("SC_NAAM"))->AsString());
    }
}

void TDKOCursussenFrame::ADeleteExecute()
{
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!lijn)
        return;
    if (TDKOOptie* optie = lijn->DKOOptie()) {
        // The position is looked up at the moment of deleting, since each deletion shifts the
        // lines after it and a stored index would go stale. A negative index means the option does
        // not hold the line.
        const int index = optie->Loopbanen()->IndexOf(lijn);
        if (index >= 0)
            optie->Loopbanen()->Delete(index);
    }
    // The row has to go too, because its pointer no longer leads to a line of the option.
    // RijGekozen then shows the row that became current, or empties the subject panel.
    delete LVLoopbanen->currentItem();
    RijGekozen();
}

void TDKOCursussenFrame::UpdateActions()
{
    const bool gekozen = LVLoopbanen->currentItem() != nullptr;
    ADelete->setEnabled(gekozen);
    ADetails->setEnabled(gekozen);
}
