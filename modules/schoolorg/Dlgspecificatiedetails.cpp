/*
 * Edits which basic options and packages are excluded by one record, with a pick list and a chosen
 * list for each kind. The caller must run Init before showing the dialog, since Init loads the
 * record and both chosen lists. Each addition or removal changes a detail dataset and then
 * regenerates the record's text and flags from the full lists. Changing the excluded basic options
 * also narrows or widens the packages on offer. BOKClick decides from the flags whether there is
 * something to save.
 */
#include "Dlgspecificatiedetails.h"

#include "Schermdelen.h"
#include "Clausuleringtekst.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>


namespace {

constexpr auto cSpecificatieProvider = "DSPSpecificaties";
constexpr auto cDetailsProvider = "DSPSpecificatieDetails";
constexpr auto cBasisoptiesProvider = "DSPSelectBasisopties";
constexpr auto cPakkettenProvider = "DSPSelectPakketBijBasisoptie";

} // namespace

TSpecificatieDetailsDialog::TSpecificatieDetailsDialog(QWidget* parent) : TQumoDBForm(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    CDSSpecificatie = CreateClientDataSet(S(cSpecificatieProvider), S("CDSSpecificatie"));
    CDSSpecificatie->SetIDField(S("SP_ID"));
    // A Post in WriteSpecificatieTekst thus stays local until that method is asked to apply.
    CDSSpecificatie->SetAutoCommit(false);
    // The provider is queried by institution and can return many records; this filter narrows them
    // to the one being edited. It reads FSP_ID through this, so it follows the value Init sets
    // later.
    CDSSpecificatie->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("SP_ID"))->AsLargeInt() == FSP_ID;
    };
    CDSSpecificatie->SetFiltered(true);
    CDSBasisopties = CreateClientDataSet(S(cBasisoptiesProvider), S("CDSBasisopties"));
    CDSBasisopties->SetReadOnly(true);
    CDSBasisopties->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"BO_ADMGRCLUSTER", "Cluster"}, {"BO_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSPakketten = CreateClientDataSet(S(cPakkettenProvider), S("CDSPakketten"));
    CDSPakketten->SetReadOnly(true);
    CDSPakketten->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"BO_ADMGRCLUSTER", "Cluster"}, {"PBO_SCHOOLCODE", "Schoolcode"}, {"PBO_OMSCHRIJVING", "Omschrijving"}});
    };
    // Both detail datasets use the same provider and the filter splits its rows. A row with an
    // empty package key gives true != false in the first set and is kept, and true != true in the
    // second and is dropped. A row with a package key goes the other way round.
    const auto details = [this](const char* name, bool pakket) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cDetailsProvider), S(name));
        cds->SetIDField(S("SPD_ID"));
        cds->SetConfirmDelete(false);
        cds->OnFilterRecord = [pakket](TDataSet& dataSet, bool& accept) {
            accept = dataSet.FieldByName(S("SPD_PAKKETBIJBASISOPTIE_FK"))->IsNull() != pakket;
        };
        cds->SetFiltered(true);
        // Links each new row to the record being edited, so the methods that append fill in just
        // the option and package keys.
        cds->OnNewRecord = [this](TDataSet& dataSet) { dataSet.FieldByName(S("SPD_SPECIFICATIE_FK"))->SetAsLargeInt(FSP_ID); };
        return cds;
    };
    CDSDetailBasisopties = details("CDSDetailBasisopties", false);
    CDSDetailPakketten = details("CDSDetailPakketten", true);
    // WriteSpecificatieTekst reads these look-up fields by name ("Basisoptie", "Pakket",
    // "Cluster"), so renaming one here means changing it there too.
    CDSDetailBasisopties->AddLookupField(S("Basisoptie"), TFieldType::ftString, 1024, S("SPD_BASISOPTIE_FK"),
                                         CDSBasisopties, S("BO_ID"), S("BO_OMSCHRIJVING"));
    CDSDetailBasisopties->AddLookupField(S("Cluster"), TFieldType::ftString, 10, S("SPD_BASISOPTIE_FK"), CDSBasisopties,
                                         S("BO_ID"), S("BO_ADMGRCLUSTER"));
    CDSDetailPakketten->AddLookupField(S("Pakket"), TFieldType::ftString, 1024, S("SPD_PAKKETBIJBASISOPTIE_FK"),
                                       CDSPakketten, S("PBO_ID"), S("PBO_OMSCHRIJVING"));
    CDSDetailPakketten->AddLookupField(S("Cluster"), TFieldType::ftString, 10, S("SPD_PAKKETBIJBASISOPTIE_FK"),
                                       CDSPakketten, S("PBO_ID"), S("BO_ADMGRCLUSTER"));
    CDSDetailBasisopties->AfterOpen = [](TDataSet& d) { d.ShowOnlyFields({{"Cluster", "Cluster"}, {"Basisoptie", "Omschrijving"}}); };
    CDSDetailPakketten->AfterOpen = [](TDataSet& d) { d.ShowOnlyFields({{"Cluster", "Cluster"}, {"Pakket", "Omschrijving"}}); };

    TDataSource* dsSpecificatie = CreateDataSource(CDSSpecificatie);
    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    auto* layout = new QGridLayout;
    // Builds one pick list and chosen list side by side with the two arrow buttons between them.
    // Each call takes two grid rows, titles at row and grids at row + 1, which is why the calls
    // below pass 0 and 2. A double click does the same as the matching arrow button.
    const auto paar = [this, layout](int row, const char* lijstTitel, const char* lijstGrid, TQumoClientDataSet* lijst,
                                     const char* gekozenTitel, const char* gekozenGrid, TQumoClientDataSet* gekozen,
                                     const char* toeName, const char* toeHint, std::function<void()> toe,
                                     const char* wegName, const char* wegHint, std::function<void()> weg) {
        auto* links = Schermdelen::Grid(this, lijstGrid, CreateDataSource(lijst));
        auto* rechts = Schermdelen::Grid(this, gekozenGrid, CreateDataSource(gekozen));
        links->OnDblClick = Guarded(toe);
        rechts->OnDblClick = Guarded(weg);
        auto* bToe = Named<QPushButton>(S(toeName), S(">"), this);
        bToe->setToolTip(S(toeHint));
        connect(bToe, &QPushButton::clicked, this, Guarded(toe));
        auto* bWeg = Named<QPushButton>(S(wegName), S("<"), this);
        bWeg->setToolTip(S(wegHint));
        connect(bWeg, &QPushButton::clicked, this, Guarded(weg));
        auto* knoppen = new QVBoxLayout;
        knoppen->addWidget(bToe);
        knoppen->addWidget(bWeg);
        layout->addWidget(new QLabel(S(lijstTitel), this), row, 0);
        layout->addWidget(new QLabel(S(gekozenTitel), this), row, 2);
        layout->addWidget(links, row + 1, 0);
        layout->addLayout(knoppen, row + 1, 1);
        layout->addWidget(rechts, row + 1, 2);
    };
    paar(0, "Keuzelijst basisopties", "GBasisopties", CDSBasisopties, "Niet toegelaten basisopties", "GDetailBasisopties",
         CDSDetailBasisopties, "BVoegBasisoptieToe", "Voeg toe aan lijst niet toegelaten basisopties",
         [this] { VoegBasisoptieToe(); }, "BVerwijderBasisoptie", "Verwijder van lijst niet toegelaten basisopties",
         [this] { VerwijderBasisoptie(); });
    paar(2, "Keuzelijst pakketten", "GPakketten", CDSPakketten, "Niet toegelaten pakketten", "GDetailPakketten",
         CDSDetailPakketten, "BVoegPakketToe", "Voeg toe aan lijst niet toegelaten pakketten",
         [this] { VoegPakketToe(); }, "BVerwijderPakket", "Verwijder van lijst niet toegelaten pakketten",
         [this] { VerwijderPakket(); });
    auto* tekst = Named<TQumoDBMemo>(S("MTekst"), this);
    tekst->setReadOnly(true);
    tekst->Bind(dsSpecificatie, S("SP_TEKSTSPECIFICATIE"));
    // This box is bound to SP_FLAGS, the same field that WriteSpecificatieTekst rewrites. That
    // method therefore passes the current flags in when it computes the new ones.
    auto* remediering =
        Schermdelen::Vlag(this, "CBRemediering", S("Verplichte remediëring"), dsSpecificatie, "SP_FLAGS", 2);
    BOK = Schermdelen::Knop(this, S("OK"), "BOK", [this] { BOKClick(); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(LTitel);
    main->addLayout(layout);
    main->addWidget(new QLabel(S("Overzicht specificaties"), this));
    main->addWidget(tekst);
    main->addWidget(remediering);
    main->addWidget(BOK);
}

TSpecificatieDetailsDialog::~TSpecificatieDetailsDialog() = default;

void TSpecificatieDetailsDialog::Init(TDMQumo*, const QString& titel, qint64 spID, qint64 isID)
{
    FInit = true;
    // Set before the refresh below, because the filter on CDSSpecificatie compares each record
    // with it.
    FSP_ID = spID;
    LTitel->setText(titel);
    CDSSpecificatie->RefreshParam(S("IS_ID"), isID);
    // Empty after filtering means that spID does not occur in the list of institution isID. The
    // message waits for showEvent.
    FNietGevonden = CDSSpecificatie->IsEmpty();
    // The two pick lists also feed the look-up fields of the detail datasets, so they are opened
    // before the details.
    CDSBasisopties->Open();
    CDSPakketten->Open();
    CDSDetailBasisopties->RefreshParam(S("SP_ID"), spID);
    CDSDetailPakketten->RefreshParam(S("SP_ID"), spID);
    // Comes last, since it reads the detail rows that were just loaded.
    FilterPakketten();
}

// Reports a missing Init call or a record that was not found once the dialog is shown. Either one
// goes through ShowFout and leaves cancelling as the outcome of the button.
void TSpecificatieDetailsDialog::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!FInit)
        ShowFout(S("Interne fout: init moet opgeroepen worden"));
    else if (FNietGevonden)
        ShowFout(S("Interne fout: clausulering niet gevonden"));
}

void TSpecificatieDetailsDialog::ShowFout(const QString& text)
{
    // From here on BOKClick returns mrCancel without writing anything, which is why the button's
    // text changes as well.
    FFout = true;
    BOK->setText(S("Annuleren"));
    Qumodlg::QumoError(text);
}

// Hides the packages whose basic option is in the chosen list. With option 7 excluded, each
// package with PBO_BASISOPTIE_FK 7 disappears from the pick list. The walk moves the current row
// of CDSDetailBasisopties.
void TSpecificatieDetailsDialog::FilterPakketten()
{
    // Packages of a basic option that is not admitted are never offered.
    QSet<qint64> uitgesloten;
    for (CDSDetailBasisopties->First(); !CDSDetailBasisopties->Eof(); CDSDetailBasisopties->Next())
        uitgesloten.insert(CDSDetailBasisopties->FieldByName(S("SPD_BASISOPTIE_FK"))->AsLargeInt());
    // The filter keeps its own copy of the set, so a later change to the excluded options has no
    // effect until this method runs again.
    CDSPakketten->OnFilterRecord = [uitgesloten](TDataSet& dataSet, bool& accept) {
        accept = !uitgesloten.contains(dataSet.FieldByName(S("PBO_BASISOPTIE_FK"))->AsLargeInt());
    };
    CDSPakketten->SetFiltered(true);
    CDSPakketten->RefreshFilter();
}

// Adds the current basic option to the excluded ones; one that is already there is left alone. The
// pick list of packages is refreshed before the text is rebuilt.
void TSpecificatieDetailsDialog::VoegBasisoptieToe()
{
    if (!CDSBasisopties->Active() || CDSBasisopties->IsEmpty())
        return;
    const QVariant bo = CDSBasisopties->FieldByName(S("BO_ID"))->Value();
    if (CDSDetailBasisopties->Locate(S("SPD_BASISOPTIE_FK"), bo))
        return;
    // Works because package rows also store their basic option. Together with the filter on the
    // packages, it keeps an option and one of its own packages from being added side by side. The
    // test comes before Append, so a refusal leaves no unfinished row.
    if (CDSDetailPakketten->Locate(S("SPD_BASISOPTIE_FK"), bo))
        Qumoutils::RaiseClientError(S("De basisoptie is reeds in gebruik voor een pakket\r\nbij de basisoptie."));
    CDSDetailBasisopties->Append();
    CDSDetailBasisopties->FieldByName(S("SPD_BASISOPTIE_FK"))->SetValue(bo);
    CDSDetailBasisopties->Post();
    FilterPakketten();
    WriteSpecificatieTekst(false);
}

void TSpecificatieDetailsDialog::VerwijderBasisoptie()
{
    if (!CDSDetailBasisopties->Active() || CDSDetailBasisopties->IsEmpty())
        return;
    // No question is asked here, because confirmation is switched off for the detail datasets.
    // Afterwards the packages of this option are offered again.
    CDSDetailBasisopties->Delete();
    FilterPakketten();
    WriteSpecificatieTekst(false);
}

// Adds the current package to the excluded ones and ignores a duplicate. The set of excluded basic
// options stays the same, so the packages need no new filter.
void TSpecificatieDetailsDialog::VoegPakketToe()
{
    if (!CDSPakketten->Active() || CDSPakketten->IsEmpty())
        return;
    const QVariant pakket = CDSPakketten->FieldByName(S("PBO_ID"))->Value();
    if (CDSDetailPakketten->Locate(S("SPD_PAKKETBIJBASISOPTIE_FK"), pakket))
        return;
    CDSDetailPakketten->Append();
    // The basic option is stored along with the package so that VoegBasisoptieToe can see that it
    // is in use.
    CDSDetailPakketten->FieldByName(S("SPD_BASISOPTIE_FK"))->SetValue(CDSPakketten->FieldByName(S("PBO_BASISOPTIE_FK"))->Value());
    CDSDetailPakketten->FieldByName(S("SPD_PAKKETBIJBASISOPTIE_FK"))->SetValue(pakket);
    CDSDetailPakketten->Post();
    WriteSpecificatieTekst(false);
}

void TSpecificatieDetailsDialog::VerwijderPakket()
{
    if (!CDSDetailPakketten->Active() || CDSDetailPakketten->IsEmpty())
        return;
    CDSDetailPakketten->Delete();
    WriteSpecificatieTekst(false);
}

// Builds the text anew from both chosen lists instead of patching the old one, so it must run
// after the detail rows have changed. Without apply the result stays in the local record, where
// the memo shows it.
void TSpecificatieDetailsDialog::WriteSpecificatieTekst(bool apply)
{
    // Collects description and cluster of each row. The walk moves the dataset's current row, so
    // callers should not count on the earlier position.
    const auto items = [](TQumoClientDataSet* cds, const char* omschrijving) {
        QList<Clausuleringtekst::TSpecificatieItem> result;
        for (cds->First(); !cds->Eof(); cds->Next())
            result.append({cds->FieldByName(S(omschrijving))->AsString(), cds->FieldByName(S("Cluster"))->AsString()});
        return result;
    };
    if (!CDSSpecificatie->Active() || CDSSpecificatie->IsEmpty())
        return;
    const Clausuleringtekst::TSpecificatieTekst tekst = Clausuleringtekst::WriteSpecificatieTekst(
        items(CDSDetailBasisopties, "Basisoptie"), items(CDSDetailPakketten, "Pakket"),
        CDSSpecificatie->FieldByName(S("SP_FLAGS"))->AsInteger());
    // The record may already be in edit state, for instance through the bound check box; Edit is
    // called just when it is not.
    if (CDSSpecificatie->State() == TDataSetState::dsBrowse)
        CDSSpecificatie->Edit();
    // An empty text would not be accepted; one space stands for none.
    CDSSpecificatie->FieldByName(S("SP_TEKSTSPECIFICATIE"))->SetAsString(tekst.Tekst.isEmpty() ? S(" ") : tekst.Tekst);
    // BOKClick looks at these flags later to see whether an exclusion is left.
    CDSSpecificatie->FieldByName(S("SP_FLAGS"))->SetAsInteger(tekst.Flags);
    CDSSpecificatie->Post();
    if (apply)
        CDSSpecificatie->ApplyUpdates(0);
}

void TSpecificatieDetailsDialog::BOKClick()
{
    if (FFout) {
        SetModalResult(mrCancel);
        return;
    }
    // A closed or empty dataset counts as no flags and so leads to the question below.
    const int flags = CDSSpecificatie->Active() && !CDSSpecificatie->IsEmpty()
        ? CDSSpecificatie->FieldByName(S("SP_FLAGS"))->AsInteger()
        : 0;
    // One of the two bits is enough. The text is then built once more, this time with apply, so
    // that what is sent matches the current lists.
    if ((flags & (Clausuleringtekst::cFlagBasisoptie | Clausuleringtekst::cFlagPakket)) != 0) {
        WriteSpecificatieTekst(true);
        SetModalResult(mrOk);
        return;
    }
    // No is the default, and any answer but Yes leaves the dialog open. Yes gives mrCancel, on
    // which the list deletes the record.
    const TModalResult answer = Qumodlg::QuestionDlgDefault(
        QString(),
        S("Er is/zijn geen niet-toegelaten basisoptie(s) en/of pakket(ten) ingegeven.\r\n"
          "Als u nu afsluit zal deze specificatie verwijderd worden.\r\nBent u zeker?"),
        mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}, mrNo);
    if (answer == mrYes)
        SetModalResult(mrCancel);
}
