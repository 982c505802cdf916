/*
 * Builds the selection part of a print screen, in which a period and a training variant decide
 * whose enrolments are read, and answers the base form's questions about that selection. A change
 * of period sets both dates, a change of dates reopens the variant list for the institution, and
 * the chosen variant then becomes the key for the participants query. The two date boxes are the
 * shared state: the variant list, KanOphalen and OpenCursisten read them, also when the period is
 * a fixed one and the boxes are hidden. The base form supplies the institution, the grid for the
 * controls and the participants dataset.
 */
#include "Frmvwoafdrukperingopleidingsvariant.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoafdrukinschrijvingen.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr auto cCursistenProvider = "DSPVWOInschrijvingenIngerichteOpleidingsVariant";
constexpr auto cVariantenProvider = "DSPBrowseVWOIngerichteOpleidingsVar";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cDialoogTitel = "VWO: Afdrukken per ingerichte opleidingsvariant: selecteer actie en formulier";
constexpr auto cVariantTekst = "CIO_TEKST";

using namespace Vwoafdrukinschrijvingen;

} // namespace

TVWOAfdrukPerIngOpleidingsVariantForm::TVWOAfdrukPerIngOpleidingsVariantForm(QWidget* parent)
    : TVWOAfdrukInschrijvingenBaseForm(parent, S(cCursistenProvider), S(cDialoogTitel), false)
{
    SetCaption(S("VWO Hulpschermen: Afdrukken maken ingerichte opleidingsvariant"));
    SetTabCaption(S("Afdruk per ingerichte opleidingsvariant"));
    SetDefaultBrowserForm(S(cMasterBrowser));
    ToonSemester();

    FVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSVarianten"));
    FVarianten->SetReadOnly(true);
    // The lookup needs one text to show, so code and description are joined in a calculated field:
    // VO_CODE "A1" and VO_OMSCHRIJVING "Lassen" show as "A1 - Lassen". SetLookupDataSet below
    // refers to the field by the same constant.
    FVarianten->AddCalcField(S(cVariantTekst), TFieldType::ftString, 300);
    FVarianten->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S(cVariantTekst))
            ->SetAsString(ds.FieldByName(S("VO_CODE"))->AsString() + S(" - ")
                          + ds.FieldByName(S("VO_OMSCHRIJVING"))->AsString());
    };

    FCBPeriode = Named<QComboBox>(S("CBPeriode"), this);
    FCBPeriode->addItems(PeriodeItems());
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    FLUVariant = Named<TQumoLookupEdit>(S("LUIngOpleiding"), this);
    FLUVariant->SetLookupDataSet(FVarianten, S("CIO_ID"), S(cVariantTekst));
    FLUVariant->SetSearchTitle(S("Ingerichte opleidingsvarianten"));
    FLUVariant->OnChange = [this] { UpdateActions(); };
    auto* periode = Buddylabel::Label(S("&Selectie periode"), FCBPeriode, this);
    FLVan = Buddylabel::Label(S("&Datum van"), FDEVan, this);
    FLTot = Buddylabel::Label(S("&tot"), FDETot, this);
    auto* variant = Buddylabel::Label(S("Ing. opleidingsvariant"), FLUVariant, this);
    // This form fills rows 1 and 2 of the base form's grid; the variant lookup spans columns 1 to
    // 5, the width of the period controls above it.
    Selectie()->addWidget(periode, 1, 0);
    Selectie()->addWidget(FCBPeriode, 1, 1);
    Selectie()->addWidget(FLVan, 1, 2);
    Selectie()->addWidget(FDEVan, 1, 3);
    Selectie()->addWidget(FLTot, 1, 4);
    Selectie()->addWidget(FDETot, 1, 5);
    Selectie()->addWidget(variant, 2, 0);
    Selectie()->addWidget(FLUVariant, 2, 1, 1, 5);
    {
        const QSignalBlocker stil(FCBPeriode);
        FCBPeriode->setCurrentIndex(PeriodeSchooljaar);
    }
    // The starting index was set before the connect below, so nothing has reacted to it yet; this
    // call fills the two dates and hides their boxes.
    PeriodeGewijzigd();
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { PeriodeGewijzigd(); }); });
    for (TQumoDBDateEdit* d : {FDEVan, FDETot})
        connect(d, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    UpdateActions();
}

// Folds zero and negative lookup ids into -1, so callers can test for a choice with > 0.
int TVWOAfdrukPerIngOpleidingsVariantForm::VariantID() const
{
    const qint64 id = FLUVariant->GetLookupID();
    return id > 0 ? int(id) : -1;
}

void TVWOAfdrukPerIngOpleidingsVariantForm::PeriodeGewijzigd()
{
    const int keuze = FCBPeriode->currentIndex();
    const bool aangepast = keuze == PeriodeAangepast;
    for (QWidget* w : std::initializer_list<QWidget*>{FLVan, FDEVan, FLTot, FDETot})
        w->setVisible(aangepast);
    // With a custom period the dates of the former period stay in the boxes as a starting point;
    // the other choices overwrite both from the working date.
    if (aangepast) {
        FDEVan->setFocus();
    } else {
        QDate van = FDEVan->Date();
        QDate tot = FDETot->Date();
        PeriodeDatums(keuze, Adminprefs::WerkDatum().date(), van, tot);
        // Without the blockers SetDate would fire textChanged after the first box, and
        // DatumGewijzigd would read the variants for a new start date with an old end date. The
        // call at the end handles both dates at once.
        const QSignalBlocker stilVan(FDEVan);
        const QSignalBlocker stilTot(FDETot);
        FDEVan->SetDate(van);
        FDETot->SetDate(tot);
    }
    DatumGewijzigd();
}

void TVWOAfdrukPerIngOpleidingsVariantForm::DatumGewijzigd()
{
    // A date half typed changes nothing; a new period reads the variants
    // again, the chosen one staying while the period lists it.
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // The parameters of the open dataset serve as the memory of the last period read, so an edit
    // that leaves both dates equal costs no query. Active is tested first because OpenVarianten
    // fills those parameters just before opening.
    if (van.isValid() && tot.isValid() && InstellingID() > 0
        && (!FVarianten->Active() || FVarianten->ParamByName(S("BeginDatum"))->AsDate() != van
            || FVarianten->ParamByName(S("EindDatum"))->AsDate() != tot)) {
        const int variant = VariantID();
        OpenVarianten();
        if (variant > 0)
            FLUVariant->SetLookupID(variant);
    }
    UpdateActions();
}

void TVWOAfdrukPerIngOpleidingsVariantForm::OpenVarianten()
{
    // Closing comes before the checks: without an institution or a valid date the list stays
    // closed instead of showing variants of the former selection, and DatumGewijzigd sees it as
    // still to be read.
    FVarianten->Close();
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    if (InstellingID() <= 0 || !van.isValid() || !tot.isValid())
        return;
    FVarianten->FetchParams();
    FVarianten->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FVarianten->ParamByName(S("BeginDatum"))->SetAsDate(van);
    FVarianten->ParamByName(S("EindDatum"))->SetAsDate(tot);
    FVarianten->Open();
}

void TVWOAfdrukPerIngOpleidingsVariantForm::InstellingGewijzigd()
{
    // The chosen variant came from the former institution's list, so it is dropped here, whereas
    // DatumGewijzigd puts it back after a mere change of dates.
    FLUVariant->SetLookupID(-1);
    OpenVarianten();
}

bool TVWOAfdrukPerIngOpleidingsVariantForm::KanOphalen() const
{
    return InstellingID() > 0 && FCBPeriode->currentIndex() >= 0 && VariantID() > 0 && FDEVan->Date().isValid()
           && FDETot->Date().isValid();
}

// The values go in unchecked, so KanOphalen has to hold before this runs; otherwise VariantID
// could pass -1 or a date could be invalid.
void TVWOAfdrukPerIngOpleidingsVariantForm::OpenCursisten(TQumoClientDataSet& cursisten)
{
    cursisten.FetchParams();
    cursisten.ParamByName(S("CIO_ID"))->SetAsInteger(VariantID());
    cursisten.ParamByName(S("BEGINDATUM"))->SetAsDate(FDEVan->Date());
    cursisten.ParamByName(S("EINDDATUM"))->SetAsDate(FDETot->Date());
    cursisten.Open();
}

void TVWOAfdrukPerIngOpleidingsVariantForm::SelectieVergrendeld(bool vast)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FCBPeriode, FDEVan, FDETot, FLUVariant})
        w->setEnabled(!vast);
}

// Clears the variant alone; period and dates stay for the next selection.
void TVWOAfdrukPerIngOpleidingsVariantForm::SelectieLeegmaken()
{
    FLUVariant->SetLookupID(-1);
}

// Takes the names from the current record of the participants dataset, so the cursor must stand on
// the enrolment being printed.
QString TVWOAfdrukPerIngOpleidingsVariantForm::PdfNaam(const QString& rapport, bool naamInBestand) const
{
    TQumoClientDataSet& ds = *CDSCursisten();
    return PdfNaamOpleiding(rapport, ds.FieldByName(S("LL_NAAMSORT"))->AsString(),
                            ds.FieldByName(S("LL_VOORNAAMSORT"))->AsString(),
                            ds.FieldByName(S("IMV_OMSCHRIJVING"))->AsString(), naamInBestand);
}

int TVWOAfdrukPerIngOpleidingsVariantForm::PrintKlasID() const
{
    return Geheel("VWK_ID");
}

int TVWOAfdrukPerIngOpleidingsVariantForm::PrintImvID() const
{
    return Geheel("IMV_ID");
}
