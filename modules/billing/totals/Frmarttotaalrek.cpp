/*
 * Runs the article and rubric totals of one account period as a server job and feeds the result to
 * the report. DoBeforePrint leads to BereidVoor, which checks the fields, fills FJobData2, runs
 * the job under FJobId and keeps the total amount. DoOnGetPrintParams and DoPrint then read what
 * BereidVoor stored, so they depend on it having succeeded first. The derived screens add no print
 * logic; their constructors choose between invoices and deliveries and between articles and
 * rubrics through Soort.
 */
#include "totals/Frmarttotaalrek.h"
#include "totals/Totaalregels.h"
#include "printing/Afdrukregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

// Has to equal the number PrintJob() returns in the header, where it stands as a separate literal.
constexpr int cJobTotalen = 208;
constexpr auto cTotaalProvider = "DSPJBTotaal";
constexpr auto cTotalenProvider = "DSPJBTotaalRekening";
// Differs from the invoice text in one point: here the exception for dates outside a "loopbaan" is
// limited to pupils. ToonSoort picks between the two.
constexpr auto cInfoLeveringen =
    "OPGELET :\r\nU kiest voor Selectie groepen = nee : correcte totalen komen op de afdruk.  \r\n \r\nU kiest voor "
    "Selectie groepen = ja : correcte totalen komen op de afdruk tenzij, in het geval van leerlingen, een datum "
    "levering niet binnen een loopbaan valt. In dat geval wordt de levering niet opgenomen bij de afdruk en zullen "
    "de totalen, indien u alle klasgroepen selecteert, niet overeenstemmen met de afdruk zonder selectie van "
    "klasgroepen.";
constexpr auto cInfoFacturen =
    "OPGELET :\r\nU kiest voor Selectie groepen = nee : correcte totalen komen op de afdruk.  \r\n \r\nU kiest voor "
    "Selectie groepen = ja : correcte totalen komen op de afdruk tenzij een datum factuur niet binnen een loopbaan "
    "van een leerling valt. In dat geval wordt de factuur niet opgenomen bij de afdruk. In dat geval zullen de "
    "totalen, indien u alle klasgroepen selecteert, niet overeenstemmen met de afdruk zonder selectie van "
    "klasgroepen.";

} // namespace

// Both datasets are read-only views on rows the job writes: CDSTotaal gives the single amount that
// BereidVoor reads, CDSTotalen the lines for the layout. The caption and group set here are
// replaced by Soort in the derived screens.
TArtTotaalRekForm::TArtTotaalRekForm(QWidget* parent)
    : TArtTotaalForm(parent, false)
{
    SetCaption(S("Totalen per rekening"));
    SetGroup(S("Totalen per rekening"));
    CDSTotaal = CreateClientDataSet(S(cTotaalProvider), S("CDSTotaal"));
    CDSTotaal->SetReadOnly(true);
    CDSTotalen = CreateClientDataSet(S(cTotalenProvider), S("CDSTotalen"));
    CDSTotalen->SetReadOnly(true);
    // Set in AfterOpen because DoPrint closes and reopens the dataset for each print, and the
    // formats have to be applied again after every opening.
    CDSTotalen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AANTAL"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("BEDRAG"))->SetDisplayFormat(S("0.00"));
    };
}

void TArtTotaalRekForm::ToonSoort()
{
    // The base goes first, so the text chosen here is the one that stays in LBInfo.
    TArtTotaalForm::ToonSoort();
    LBInfo->setText(S(FFacturen ? cInfoFacturen : cInfoLeveringen));
}

void TArtTotaalRekForm::MaakJobData()
{
    // BereidVoor assigns the slots by index, so the list must have its full size beforehand. The
    // order is: 0 and 1 the books, 2 the account period, 3 the print date, 4 the group selection,
    // 5 the identification type, 6 the action from Totaalregels::Actie.
    FJobData2 = QVariantList(7);
}

// Works in a fixed order: check, clean the earlier rows, fill the slots, run the job, read the
// total. A refusal returns before the cleaning, so the rows, FJobData2 and the amounts of the
// previous print stay as they were; FActie and FTitel have by then already changed.
bool TArtTotaalRekForm::BereidVoor()
{
    FActie = Totaalregels::Actie(FFacturen, FRubrieken);
    FTitel = Totaalregels::Titel(FActie);
    BewaarMarkeringen();
    bool goed = LURekeningperiode->GetLookupID() != -1 && EDDatumAfdruk->date().isValid();
    if (FFacturen) {
        goed = goed && BoekVanType(LUFacturen, 5) && BoekVanType(LUCreditnotas, 6);
        // The types are compared when both books are filled in, since a single run passes one
        // identification type in slot 5. With one book there is nothing to compare.
        if (!LUFacturen->Text().trimmed().isEmpty() && !LUCreditnotas->Text().trimmed().isEmpty())
            goed = goed && FSavTypeIdenFac == FSavTypeIdenCrd;
    } else {
        goed = goed && BoekVanType(LULeveringen, 3);
    }
    if (!goed) {
        Qumodlg::ShowMessage(S(Totaalregels::GegevensInvullen));
        return false;
    }
    GetRekId();
    // Created after the refusal message and in scope until the method returns, so it spans the job
    // and the reading of the total.
    TCursorGuard cursor;
    // The totals of an earlier print go first.
    CleanJob(cJobTotalen, FJobId, CreateJobData(FJobData2));
    // Gives 0 for "no book". The text is tested as well as the id: a field with text and id 12
    // gives 12, while a blank field gives 0 even if the member still holds 12. An id of -1 also
    // becomes 0.
    const auto boek = [](TQumoLookupEdit* lookup, qint64 id) {
        return lookup->Text().trimmed().isEmpty() || id == -1 ? qint64(0) : id;
    };
    if (FFacturen) {
        FJobData2[0] = boek(LUFacturen, FFacDetailboekId);
        FJobData2[1] = boek(LUCreditnotas, FCrdDetailboekId);
    } else {
        FJobData2[0] = boek(LULeveringen, FLevDetailboekId);
        // Deliveries have one book. The slot is cleared explicitly because the list is reused
        // between prints and could still hold a credit-note book.
        FJobData2[1] = 0;
    }
    FJobData2[2] = FRekId;
    FJobData2[3] = EDDatumAfdruk->date();
    // Looks at the book fields of the current kind, unlike the test in DoOnGetPrintParams, which
    // looks at all three.
    const bool geenBoek = FFacturen ? LUFacturen->Text().trimmed().isEmpty() && LUCreditnotas->Text().trimmed().isEmpty()
                                    : LULeveringen->Text().trimmed().isEmpty();
    // Without a book the slot is fixed at 1, whatever the combo box shows; otherwise it carries
    // the index of the combo box.
    FJobData2[4] = geenBoek ? 1 : CBSelectieGroepen->currentIndex();
    FJobData2[5] = FSavTypeIden;
    FJobData2[6] = FActie;
    ExecuteJob(cJobTotalen, FJobId, CreateJobData(FJobData2));
    // Closed before the parameters change, so that Open fetches the rows the job has just written
    // under FJobId. Record type 4 is read for invoices, 5 for deliveries.
    CDSTotaal->Close();
    CDSTotaal->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSTotaal->ParamByName(S("J_TYPERECORD"))->SetValue(FFacturen ? 4 : 5);
    CDSTotaal->Open();
    // No row means no amount, which gives a default Currency instead of reading a field from an
    // empty dataset.
    const Currency totaal = CDSTotaal->IsEmpty() ? Currency() : CDSTotaal->FieldByName(S("BEDRAG"))->AsCurrency();
    CDSTotaal->Close();
    // One of the two amounts gets the total and the other is reset, so a print of the other kind
    // leaves no old amount behind.
    FBetaald = FFacturen ? totaal : Currency();
    FGefactureerd = FFacturen ? Currency() : totaal;
    return true;
}

bool TArtTotaalRekForm::DoBeforePrint(const QString& reportName)
{
    // When the base refuses, the job does not run at all.
    if (!TArtTotaalForm::DoBeforePrint(reportName))
        return false;
    return BereidVoor();
}

// Adds to the parameters of the base. FJobId, FTitel and the amounts come from the preceding
// BereidVoor; book codes, date and groups are read from the screen at this moment.
void TArtTotaalRekForm::DoOnGetPrintParams(QStringList& params)
{
    TArtTotaalForm::DoOnGetPrintParams(params);
    const bool geenBoek = LUFacturen->Text().trimmed().isEmpty() && LUCreditnotas->Text().trimmed().isEmpty()
                          && LULeveringen->Text().trimmed().isEmpty();
    params << S("J_JOBID=") + QString::number(FJobId);
    params << S("Detailboek=")
                  + Totaalregels::DetailboekParameter(FFacturen, LUFacturen->Text(), LUCreditnotas->Text(),
                                                      LULeveringen->Text(), true);
    params << S("Instelling=") + Omrekening::MakeReportParam(FSavInstelling) + S(" ");
    // With all three book fields blank there are no saved decimals of a book to follow, so price
    // and quantity both use 2.
    params << S("FrmPrc=") + Afdrukregels::Formaat(geenBoek ? 2 : FSavDecPrice);
    params << S("FrmQty=") + Afdrukregels::Formaat(geenBoek ? 2 : FSavDecQty);
    params << S("FrmAmt=##,###,###,##0.00");
    params << S("Datum=") + EDDatumAfdruk->text();
    params << S("Titel=") + FTitel;
    if (FFacturen) {
        params << S("Totaal=") + Sysutils::CurrToStr(FBetaald);
        params << S("Titel2=Totaal bedrag facturen");
        params << S("Titel3=Totaal betaald");
    } else {
        params << S("Totaal=") + Sysutils::CurrToStr(FGefactureerd);
        params << S("Titel2=Totaal bedrag leveringen");
        params << S("Titel3=Totaal gefactureerd");
    }
    // Stays empty when the periods are not open, none is chosen or the id is not found; the
    // parameter is then still passed, as "Rekening=". Year 2023 and code A give "Rekening=2023 A".
    // LocateID moves the dataset to the row the two fields are read from.
    QString rekening;
    if (CDSRekeningen->Active() && LURekeningperiode->GetLookupID() != -1
        && CDSRekeningen->LocateID(LURekeningperiode->GetLookupID(), S("AC_ID")))
        rekening = CDSRekeningen->FieldByName(S("AC_YEAR"))->AsString() + S(" ")
                   + CDSRekeningen->FieldByName(S("AC_CODE"))->AsString();
    params << S("Rekening=") + rekening;
    params << S("Klas=") + Totaalregels::KlasParameter(GroepenGekozen(), FSavTypeIden, GemarkeerdeCodes());
}

void TArtTotaalRekForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                const QString& fileName)
{
    // The lines are fetched again under the current FJobId before the base prints, because
    // ExtraReportDataSets hands this same dataset to the report. Opening it after the base call
    // would leave the report without the new rows.
    CDSTotalen->Close();
    CDSTotalen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSTotalen->Open();
    TArtTotaalForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TArtTotaalRekForm::ExtraReportDataSets() const
{
    return {CDSTotalen};
}

TArtTotaalRekAdmForm::TArtTotaalRekAdmForm(QWidget* parent)
    : TArtTotaalRekForm(parent)
{
    // The three book fields share one record form, whatever the type of book.
    for (TQumoLookupEdit* lookup : {LUFacturen, LUCreditnotas, LULeveringen})
        lookup->SetRecordForm(S("TfDetailboekSCForm"));
}

void TArtTotaalRekAdmForm::DoAfterCreateFormEvent()
{
    TArtTotaalRekForm::DoAfterCreateFormEvent();
    // After the base, so that the working date replaces any date the base has put in FDatum.
    FDatum = Adminprefs::WerkDatum().date();
}

// Gives a screen its names, kind and report in one call. The entry "X" becomes the caption "Fact :
// Afdruk-X : algemeen" and, unchanged, the group; the matching book list passes the same text to
// BenoemAfdruk. The browse name must be spelled as the class of that list, including "Dbkform" for
// deliveries against "DbkForm" for invoices.
void TArtTotaalRekAdmForm::Soort(const QString& entry, const QString& browse, bool facturen, bool rubrieken,
                                 const QString& report, const QString& file)
{
    SetCaption(S("Fact : Afdruk-") + entry + S(" : algemeen"));
    SetGroup(entry);
    SetDefaultBrowserForm(browse);
    SetSoort(facturen, rubrieken, false);
    AddReportDef(report, file, true);
}

TArtTotaalRekAdmLevForm::TArtTotaalRekAdmLevForm(QWidget* parent)
    : TArtTotaalRekAdmLevForm(parent, true)
{
}

// With eigenSoort false the call to Soort is left to the derived constructor. If both called it,
// AddReportDef would run twice on one screen, for the article and the rubric report.
TArtTotaalRekAdmLevForm::TArtTotaalRekAdmLevForm(QWidget* parent, bool eigenSoort)
    : TArtTotaalRekAdmForm(parent)
{
    if (eigenSoort)
        Soort(S("Artikeltotalen per rekening op basis van leveringen"), S("ToArtTotaalRekAdmLevDbkform"), false, false,
              S("Artikeltotalen per rekening"), S("ArtTotaalRek.arf"));
}

// Passes false to the base, so the one call to Soort is its own: deliveries, by rubric.
TArtTotaalRekAdmLevRubForm::TArtTotaalRekAdmLevRubForm(QWidget* parent)
    : TArtTotaalRekAdmLevForm(parent, false)
{
    Soort(S("Rubriektotalen per rekening op basis van leveringen"), S("ToArtTotaalRekAdmLevRubDbkform"), false, true,
          S("Rubriektotalen per rekening"), S("RubTotaalRek.arf"));
}

TArtTotaalRekAdmFacForm::TArtTotaalRekAdmFacForm(QWidget* parent)
    : TArtTotaalRekAdmFacForm(parent, true)
{
}

// Same arrangement as for deliveries: false leaves Soort to the rubric screen built on this one.
TArtTotaalRekAdmFacForm::TArtTotaalRekAdmFacForm(QWidget* parent, bool eigenSoort)
    : TArtTotaalRekAdmForm(parent)
{
    if (eigenSoort)
        Soort(S("Artikeltotalen per rekening op basis van facturen"), S("ToArtTotaalRekAdmFacDbkForm"), true, false,
              S("Artikeltotalen per rekening"), S("ArtTotaalRek.arf"));
}

TArtTotaalRekAdmFacRubForm::TArtTotaalRekAdmFacRubForm(QWidget* parent)
    : TArtTotaalRekAdmFacForm(parent, false)
{
    Soort(S("Rubriektotalen per rekening op basis van facturen"), S("ToArtTotaalRekAdmFacRubDbkForm"), true, true,
          S("Rubriektotalen per rekening"), S("RubTotaalRek.arf"));
}
