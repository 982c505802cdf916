// The editing rules of the assignments tab: what a new assignment starts
// with, what follows from each field, the answers the staff checks need, the
// checks before a save, which Zerozu fields apply (and what they fall back
// to when they stop applying), the replacement of a colleague and the
// interruptions bound to an assignment, and the RL 1 offer.
//
// Every rule works on the working copy. While the copy is being filled a
// field change only derives the display columns (Frmpersoneelopdrachten.cpp).

#include "Frmopdrachtvernieuwen.h"
#include "Frmpersoneelopdrachten.h"
#include "Opdrachtregels.h"
#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Rllink.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "staff/Dmperschecks.h"
#include "types/Dbchecks.h"
#include "types/Globalconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Gives the day/month/year text used in user messages and in the date literals of dataset filters,
// so a change of format here also changes how those filters are read. An invalid date gives an
// empty string.
QString ShortDate(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// Stands for "no end": the rules put this date in for an open-ended assignment. The static is
// built on first use and handed out by reference.
const QDate& Einde2999()
{
    static const QDate date(2999, 12, 31);
    return date;
}

// Exact, case-sensitive comparison without trimming. HintMandaat trims its codes before calling,
// because a padded code would match nothing here.
template <std::size_t N>
bool InList(const QString& code, const QLatin1StringView (&list)[N])
{
    for (const QLatin1StringView& item : list)
        if (code == item)
            return true;
    return false;
}

// The main structures in which a temporary appointment of continuous
// duration applies.
const THoofdStructuur TADDStructuren[] = {hs111, hs121, hs211, hs221, hs311, hs312, hs313, hs316, hs317, hs321, hs417,
                                          hsCLB, hsH00, hsIA0, hsIB0, hsIC0, hsID0, hsIE0, hsIF0, hsIH0, hsII0, hsIP0};

} // namespace

namespace Opdrachtregels {

// Scale 3 takes the given dates as they are. Scales 1 and 2 ignore the exact dates and yield a
// fixed part of the school year in which the assignment begins: scale 2 the whole of it, scale 1
// one half. For another scale, or for scale 1 or 2 without a valid begin, the period comes back as
// constructed, with nothing filled in.
TBetalingPeriode BetalingPeriode(int schaal, const QDate& begin, const QDate& end)
{
    TBetalingPeriode periode;
    if (schaal == 3) {
        periode.Start = begin;
        periode.Eind = end;
        return periode;
    }
    if ((schaal != 1 && schaal != 2) || !begin.isValid())
        return periode;
    const int y = Dbchecks::GetSchooljaarFrom(begin);
    const QDate september(y, 9, 1);
    const QDate juni(y + 1, 6, 30);
    if (schaal == 2) {
        periode.Start = september;
        periode.Eind = juni;
        return periode;
    }
    const QDate f(y + 1, 2, 1);
    // An assignment starting on or after 1 February belongs to the second half. One that spans
    // that date goes to the half holding most of its days, a tie going to the second. With school
    // year 2023, 15/09/2023 to 31/03/2024 has 139 days before 1 February and 60 from then on, so
    // the first half; 15/01/2024 to 31/03/2024 has 17 against 60, so the second. Without an end
    // date only the begin counts.
    const bool tweede = begin >= f
                        || (end.isValid() && end > f && f.daysTo(end) + 1 >= begin.daysTo(f));
    periode.Start = tweede ? f : september;
    // The first half ends the day before 1 February, so on 31 January, and the two halves neither
    // overlap nor leave a gap.
    periode.Eind = tweede ? juni : f.addDays(-1);
    return periode;
}

// The share of a full job in ten-thousandths, rounded to the nearest whole: 10 hours of 20 gives
// 5000. The result is not capped, so 22 of 20 gives 11000. The scale of the two raw amounts
// cancels out in the division. Null means that no share can be worked out.
QVariant Ponderatie(const TField& uren, const TField& volledig)
{
    if (uren.IsNull() || volledig.IsNull())
        return QVariant();
    const Currency v = volledig.AsCurrency();
    // Raw amounts carry four decimals, so this tests the whole part of the full hours. Zero would
    // divide by zero, and a value below one, such as 0.50, is also treated as not filled in.
    if (v.Raw() / 10000 == 0)
        return QVariant();
    return qint64(std::llround(10000.0 * double(uren.AsCurrency().Raw()) / double(v.Raw())));
}

// The order matters: BuildRulePages fills the list box from this list and finds the explanation by
// row number. The code itself is what InvoegenPCode puts in the remark. The last entry has no
// number and uses one text for both parts.
const QList<TPCode>& PCodes()
{
    static const QList<TPCode> codes = {
        {S("P1"), S("er waren geen personeelsleden meer beschikbaar in de pool;")},
        {S("P2"), S("er is een personeelslid dat zich bij de pool kandidaat stelde en niet werd opgenomen, maar bij de "
                    "inrichtende macht of het schoolbestuur recht op voorrang heeft (zie 5.2. en 5.3.);")},
        {S("P3"), S("het poollid beschikt niet over een vereist bekwaamheidsbewijs en er is geen wederzijdse instemming "
                    "tussen het poollid en de inrichtende macht of het schoolbestuur omtrent de aanstelling met een "
                    "voldoend geacht of ander bekwaamheidsbewijs;")},
        {S("P4"), S("het gaat om een aanstelling in het ambt van leermeester godsdienst of godsdienstleraar en er is voor "
                    "het poollid geen voordracht van de betrokken godsdienst;")},
        {S("P5"), S("het gaat om een aanstelling in het ambt van leermeester niet-confessionele zedenleer of leraar "
                    "belast met niet-confessionele zedenleer en er wordt geen consensus bereikt met de bevoegde instantie "
                    "van de niet-confessionele zedenleer;")},
        {S("P6"), S("het gaat om een aanstelling in het ambt van kleuteronderwijzer in het gesubs. vrij basisonderwijs "
                    "waarbij in de opdracht godsdienstactiviteiten begrepen zijn en er is voor het poollid geen "
                    "voordracht van de bevoegde instantie van de betrokken godsdienst;")},
        {S("P7"), S("het gaat om een aanstelling in het ambt van onderwijzer in het gesubsidieerd vrij basisonderwijs "
                    "waarbij in de opdracht lestijden godsdienst begrepen zijn en er is voor het poollid geen voordracht "
                    "van de bevoegde instantie van de betrokken godsdienst;")},
        {S("P8"), S("het poollid werd in de periode van vijf schooljaren voorafgaand aan de aanstelling ontslagen als "
                    "gevolg van een negatieve beoordeling of evaluatie of in toepassing van artikel 24 van het decreet "
                    "rechtspositie gesubsidieerd onderwijs, binnen de inrichtende macht, het schoolbestuur, de "
                    "scholengroep of de scholengemeenschap;")},
        {S("P9"), S("het poollid werd in de periode van vijf schooljaren voorafgaand aan de aanstelling na procedure in "
                    "beroep ontslagen om dringende redenen of definitief afgedankt of ontslagen;")},
        {S("P10"), S("het poollid is reeds voor vier vijfden van een volledige betrekking én in ten minste drie "
                     "instellingen tewerkgesteld en opteert voor het niet-aanvaarden van de vervanging.")},
        {S("Tweeklassige vestiging/school"), S("Tweeklassige vestiging/school")},
    };
    return codes;
}

} // namespace Opdrachtregels

using namespace Opdrachtregels;
using namespace Frmpersoneelopdrachten;

// --- datasets

void TPersoneelOpdrachtenForm::CreateRuleDatasets()
{
    // Creates the lists that the replacement and interruption rules read, without opening them;
    // they get their parameters and are opened later, by EnableVervanger, FilterVervangerOpSchool,
    // FilterVervangtOpdracht, OnderbrekingenTab and BeforeSave. It must run before BuildRulePages,
    // which binds its editors to these datasets.
    FVervanger = CreateClientDataSet(S("DSPSelectPersoneelMetDO"), S("CDSVervanger"));
    FVervanger->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 120);
    FVervanger->OnCalcFields = [](TDataSet& ds) {
        QStringList parts;
        for (const char* name : {"PS_CODE", "PS_STAMBOEKNUMMER", "PS_VOORNAAM", "PS_NAAM"})
            parts << ds.FieldByName(S(name))->AsString();
        // The text is cut to the declared length of the calculated field, here 120; the other
        // description fields below do the same with their own lengths. When a length changes, both
        // places have to change.
        ds.FieldByName(S("PS_DESCRIPTION"))->SetAsString(parts.join(QLatin1Char(' ')).left(120));
    };
    FVervangtDO = CreateClientDataSet(S("DSPSelectDienstOnderbreking"), S("CDSVERVANGTDO"));
    FVervangtDO->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 120);
    FVervangtDO->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("DO_DESCRIPTION"))->SetAsString(Dmperschecks::GetDODescription(ds).left(120));
    };
    // Sorts on each opening, the latest interruption first, so a reload for another colleague
    // keeps the order.
    FVervangtDO->AfterOpen = [](TDataSet& ds) { ds.SetIndexFieldNames(S("DO_BEGINDATUM DESC")); };
    FVervangtOpdracht = CreateClientDataSet(S("DSPSelectOpdracht"), S("CDSVervangtOpdracht"));
    FVervangtOpdracht->AddCalcField(S("OP_DESCRIPTION"), TFieldType::ftString, 250);
    FVervangtOpdracht->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("OP_DESCRIPTION"))->SetAsString(Dmperschecks::GetOpdrDescription(ds, true, true).left(250));
    };
    FOpdrachtBijDO = CreateClientDataSet(S("DSPOpdrachtBijDO"), S("CDSopdrachtBijDO"));
    FCombinatieTabelA = CreateClientDataSet(S("DSPCombinatieTabelA"), S("CDSCombinatieTabelA"));
    // The checks read this very dataset, so it has to be open before a record is checked;
    // BeforeSave sees to that.
    FPSChecks->SetCombinatieTabelA(FCombinatieTabelA);
    FSelectOpdrachtDO = CreateClientDataSet(S("DSPSelectOpdrachtDO"), S("CDSSelectOpdrachtDO"));
    FSelectOpdrachtDO->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 120);
    FSelectOpdrachtDO->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("DO_DESCRIPTION"))->SetAsString(Dmperschecks::GetDODescription(ds).left(120));
    };
    FDOPerOpdracht = CreateClientDataSet(S("DSPDOBijOpdracht"), S("CDSDOPerOpdracht"));
    Recordkeys::SetKeyAndStamp(FDOPerOpdracht, "OD_");
    FDOPerOpdracht->AddCalcField(S("OD_DESCRIPTION"), TFieldType::ftString, 120);
    // The detail row holds just the id of the interruption; its text is looked up in
    // FSelectOpdrachtDO. While that list is closed the description stays empty, which is why
    // OnderbrekingenTab opens it before the details.
    FDOPerOpdracht->OnCalcFields = [this](TDataSet& ds) {
        QString text;
        if (FSelectOpdrachtDO->Active() && !ds.FieldByName(S("OD_DIENSTONDERBREKING_FK"))->IsNull())
            text = FSelectOpdrachtDO
                       ->Lookup(S("DO_ID"), ds.FieldByName(S("OD_DIENSTONDERBREKING_FK"))->Value(), S("DO_DESCRIPTION"))
                       .toString();
        ds.FieldByName(S("OD_DESCRIPTION"))->SetAsString(text);
    };
    // Hooks the fields once the dataset is open. The three fields share both handlers, which sort
    // out by field name what to do: DODetailRules reacts to the interruption, DODetailValidate to
    // the hours and the end date.
    FDOPerOpdracht->AfterOpen = [this](TDataSet& ds) {
        for (const char* name : {"OD_DIENSTONDERBREKING_FK", "OD_UREN", "OD_EINDDATUM"}) {
            TField* field = ds.FieldByName(S(name));
            field->OnChange = [this](TField& changed) { DODetailRules(changed); };
            field->OnValidate = [this](TField& changed) { DODetailValidate(changed); };
        }
        ds.SetDisplayLabels({{"OD_UREN", "Uren"}, {"OD_EINDDATUM", "Einde"}, {"OD_DESCRIPTION", "Dienstonderbreking"}});
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* field = ds.Fields(i);
            const QString name = field->FieldName().toUpper();
            // The grid shows just the hours, the end date and the description; keys and other
            // columns are hidden here, so a new column of the query stays out of sight until it is
            // added to this test.
            field->SetVisible(name == QLatin1String("OD_UREN") || name == QLatin1String("OD_EINDDATUM")
                              || name == QLatin1String("OD_DESCRIPTION"));
        }
    };
    FDOPerOpdracht->AfterInsert = [this](TDataSet& ds) {
        // Ties a new row to the assignment that is current in the main list at the moment of
        // inserting.
        ds.FieldByName(S("OD_OPDRACHT_FK"))->SetValue(FOpdrachten->FieldByName(S("OP_ID"))->Value());
    };
    FDOPerOpdracht->BeforeDelete = [](TDataSet&) {
        // Any answer but yes throws EAbort, which stops the delete before the row is touched.
        if (Qumodlg::QumoQuestion(S("Wilt u deze dienstonderbreking verwijderen?")) != mrYes)
            throw EAbort();
    };
    FDOPerOpdracht->AfterPost = [this](TDataSet& ds) {
        // The extra value of the linked interruption decides whether saving this row touches the
        // RL documents. With the list closed there is no value, and as an empty text differs from
        // "0" the change then counts.
        const QVariant extra = FSelectOpdrachtDO->Active()
                                   ? FSelectOpdrachtDO->Lookup(S("DO_ID"), ds.FieldByName(S("OD_DIENSTONDERBREKING_FK"))->Value(),
                                                               S("P_EXTRA"))
                                   : QVariant();
        if (extra.toString().trimmed() != QLatin1String("0")
            && FOpdrachten->FieldByName(S("OP_INRL"))->AsString() == QLatin1String("+"))
            FModified = true;
        UpdateRLAction();
    };
    FDSDOPerOpdracht = CreateDataSource(FDOPerOpdracht);
    // RLEnabled refuses while a detail row is being edited, so the button has to be judged again
    // whenever the state of this dataset changes.
    FDSDOPerOpdracht->OnStateChange = [this](TDataSource&) { UpdateRLAction(); };
}

// --- the answers the staff checks ask for

QString TPersoneelOpdrachtenForm::Code(TQumoParamClientDataset* list, const char* field) const
{
    // Reads the current assignment. An empty field gives an empty code, so callers can compare
    // without a null test of their own.
    TField* f = FOpdrachten->FieldByName(S(field));
    return f->IsNull() ? QString() : list->CodeFromID(f->AsLargeInt());
}

void TPersoneelOpdrachtenForm::AttachChecks()
{
    // The checks hold no data of the form; they ask for it through these callbacks. The callbacks
    // capture the form or plain pointers to its lists, so they must not be called after those are
    // gone.
    TPersChecksDataModule& checks = *FPSChecks;
    const auto lookup = [](TDataSet* list, const char* key, const char* result) {
        return [list, key, result](int id) -> QString {
            // These lists are opened at the first question, so a check does not depend on which
            // page was shown before. An id without a match comes out as an empty string.
            if (!list->Active())
                list->Open();
            return list->Lookup(S(key), id, S(result)).toString().trimmed();
        };
    };
    const auto code = [](TQumoParamClientDataset* list) {
        return [list](int id) -> QString { return list->CodeFromID(id); };
    };
    checks.OnGetAmbtCode = lookup(FAmbt, "AM_ID", "AM_CODE");
    checks.OnGetVakCode = lookup(FVak, "OV_ID", "OV_CODE");
    checks.OnGetGraadCode = code(FGraad);
    checks.OnGetRichtGraadCode = code(FRichtGraad);
    checks.OnGetLeerjaarCode = code(FLeerjaar);
    checks.OnGetOnderwijsvormCode = code(FOnderwijsvorm);
    checks.OnGetOpleidingsvormCode = code(FOpleidingsVorm);
    checks.OnGetATOCode = code(FAdmToestand);
    checks.OnGetHOOFCode = code(FHoof);
    checks.OnGetRWCode = code(FMeldingRW);
    checks.OnGetTADDCode = code(FTadd);
    checks.OnGetPoolCode = code(FPool);
    checks.OnGetTivoliCode = code(FTivoli);
    checks.OnGetMandaatCode = code(FMand);
    // The three questions go to the same control table by office id and differ only in the column
    // they read.
    checks.OnGetAmbtSoort = lookup(FAmbtControle, "AC_AMBT_FK", "AC_SOORT");
    checks.OnGetAmbtCategorie = lookup(FAmbtControle, "AC_AMBT_FK", "AC_PERSONEELSCATEGORIE");
    checks.OnGetAmbtCategorieRegl = lookup(FAmbtControle, "AC_AMBT_FK", "AC_PERSONEELSCATEGORIE_REGL");
    checks.OnGetVakNeedsGelijkStelling = [this](int vak, int ambt, int hoof, int oplv, const QDateTime& datum,
                                                TDataSet&) -> QString {
        // Answers "+" when the query finds at least one row for this subject, office, structure
        // and form of education on the given date. It is closed first so that the new parameters
        // take effect, and closed again after the answer. HintGelijkstelVak uses this same
        // callback, so screen and save check follow one rule.
        FSelectVakGelijkstelling->Close();
        QVariant isID;
        if (FDienstVerband->Active() && !FDienstVerband->IsEmpty())
            isID = FDienstVerband->FieldByName(S("IS_ID"))->Value();
        FSelectVakGelijkstelling->ParamByName(S("IS_ID"))->SetValue(isID);
        FSelectVakGelijkstelling->ParamByName(S("OV_ID"))->SetValue(vak);
        FSelectVakGelijkstelling->ParamByName(S("AM_ID"))->SetValue(ambt);
        // This parameter takes the code of the main structure, whereas the subject, the office and
        // the form of education are passed as ids.
        FSelectVakGelijkstelling->ParamByName(S("HOOF"))->SetValue(FHoof->CodeFromID(hoof));
        FSelectVakGelijkstelling->ParamByName(S("Datum"))->SetValue(datum.date());
        FSelectVakGelijkstelling->ParamByName(S("oplv"))->SetValue(oplv);
        FSelectVakGelijkstelling->Open();
        const bool needs = !FSelectVakGelijkstelling->IsEmpty();
        FSelectVakGelijkstelling->Close();
        return needs ? S("+") : S("-");
    };
    checks.OnCheckOV = [this](TDataSet&, TField* ov, TField* ovg, TField*, TField*) { CheckOV(ov, ovg); };
    // Fills in just the pair of dates whose field has a value; the other pair is left as the
    // caller set it. A chosen id that is not in its opened list is an error, so EnableVervanger
    // must have loaded the lists first. ValidateField and BeforeSave call it for that reason.
    checks.OnGetVervangDates = [this](TField* vervDO, TField* vervOP, QDateTime& doBegin, QDateTime& doEind,
                                      QDateTime& opBegin, QDateTime& opEind) {
        if (vervDO && !vervDO->IsNull()) {
            if (!FVervangtDO->Active() || !FVervangtDO->Locate(S("DO_ID"), vervDO->Value()))
                Qumoutils::RaiseClientError(S("Interne consistentie fout: vervanging DienstOnderbreking niet gevonden."));
            // A valid date with an empty QTime becomes midnight in Qt, so these moments compare as
            // whole days. An invalid date gives an invalid moment.
            doBegin = QDateTime(FVervangtDO->FieldByName(S("DO_BEGINDATUM"))->AsDate(), QTime());
            doEind = QDateTime(FVervangtDO->FieldByName(S("DO_EINDDATUM"))->AsDate(), QTime());
        }
        if (vervOP && !vervOP->IsNull()) {
            if (!FVervangtOpdracht->Active() || !FVervangtOpdracht->Locate(S("OP_ID"), vervOP->Value()))
                Qumoutils::RaiseClientError(S("Interne consistentie fout: vervanging Opdracht niet gevonden."));
            opBegin = QDateTime(FVervangtOpdracht->FieldByName(S("OP_BEGINDATUM"))->AsDate(), QTime());
            opEind = QDateTime(FVervangtOpdracht->FieldByName(S("OP_EINDDATUM"))->AsDate(), QTime());
        }
    };
    checks.OnGetPensioenDatum = [this]() -> QDateTime {
        const QVariant psID = FOpdrachten->ParamByName(S("PS_ID"))->Value();
        // Queried again at each question, so the answer follows the person now in the parameter of
        // the main list. An invalid moment means that no pension date is known.
        FPersoneelInfo->Close();
        FPersoneelInfo->ParamByName(S("PS_ID"))->SetValue(psID);
        FPersoneelInfo->Open();
        if (FPersoneelInfo->IsEmpty() || FPersoneelInfo->FieldByName(S("PS_PENSIOENDATUM"))->IsNull())
            return QDateTime();
        return QDateTime(FPersoneelInfo->FieldByName(S("PS_PENSIOENDATUM"))->AsDate(), QTime());
    };
    checks.OnGetGeboorteDatum = [this]() -> QDateTime {
        if (!FGeboorteDatum || FGeboorteDatum->IsNull())
            return QDateTime();
        return QDateTime(FGeboorteDatum->AsDate(), QTime());
    };
    checks.OnGetInstellingsnummer = [this](int scID) -> QString {
        if (!FDienstVerband->Active())
            return QString();
        // The current relation is tried first, and the rest of the list is searched only when it
        // belongs to another school.
        if (!FDienstVerband->IsEmpty() && FDienstVerband->FieldByName(S("SC_ID"))->AsInteger() == scID)
            return FDienstVerband->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
        return FDienstVerband->Lookup(S("SC_ID"), scID, S("SC_INSTELLINGSNUMMER")).toString();
    };
}

// The subject and the equated subject must be valid during the assignment.
void TPersoneelOpdrachtenForm::CheckOV(TField* ov, TField* ovg)
{
    // The period comes from the current assignment, while the fields to test are passed in.
    // ValidateField gives one field and nullptr for the other; the save check can give both. Empty
    // fields are skipped, as is everything while the subject list is closed.
    const QDate begin = FOpdrachten->FieldByName(S("OP_BEGINDATUM"))->AsDate();
    const QDate end = FOpdrachten->FieldByName(S("OP_EINDDATUM"))->AsDate();
    for (TField* field : {ov, ovg}) {
        if (!field || field->IsNull() || !FVak->Active())
            continue;
        const QVariantList found =
            FVak->Lookup(S("OV_ID"), field->Value(), S("OV_ID;OV_BEGINDATUM;OV_EINDDATUM")).toList();
        // Asking for three columns gives a list of three values when the subject is found.
        // Anything else is a miss and is passed over without an error.
        if (found.size() != 3 || found.at(0).isNull())
            continue;
        const QDate ovBegin = found.at(1).toDate();
        const QDate ovEnd = found.at(2).toDate();
        // Refused is a subject whose validity lies entirely before or after the assignment; one
        // shared day is enough to pass. A subject ending 31/08/2023 fails for an assignment from
        // 01/09/2023. A missing date on either side counts as open.
        const bool endsBefore = ovEnd.isValid() && begin.isValid() && ovEnd < begin;
        const bool beginsAfter = ovBegin.isValid() && end.isValid() && ovBegin > end;
        if (endsBefore || beginsAfter)
            Qumoutils::RaiseClientError(
                S("%1 is niet geldig binnen de periode tussen begin en einddatum opdracht.").arg(field->DisplayName()));
    }
}

// --- new assignments

void TPersoneelOpdrachtenForm::NewAssignmentDefaults(TDataSet& ds)
{
    ds.FieldByName(S("OP_PERSONEEL_FK"))->SetValue(FOpdrachten->ParamByName(S("PS_ID"))->Value());
    if (!sDefaultSchool.isEmpty() && FLookupDienstVerband->Active()) {
        const QVariant dv = FLookupDienstVerband->Lookup(S("IS_CODE"), sDefaultSchool, S("DV_ID"));
        // Without a match for the default school the relation stays empty and the user has to
        // choose one.
        if (!dv.isNull() && dv.isValid())
            ds.FieldByName(S("OP_DIENSTVERBAND_FK"))->SetValue(dv);
    }
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    ds.FieldByName(S("OP_BEGINDATUM"))->SetAsDate(werkdatum);
    // The end is 30 June of the school year that holds the working date: 15/03/2024 lies in school
    // year 2023, which gives 30/06/2024.
    ds.FieldByName(S("OP_EINDDATUM"))->SetAsDate(QDate(Dbchecks::GetSchooljaarFrom(werkdatum) + 1, 6, 30));
    // Asks the user for the kind of assignment; answer 1 stores scale 2, any other answer scale 0.
    // The scale has effect later too: BeforeSave asks its question about too many hours only for
    // scale 0.
    const bool modulair = TTypeOpdrachtForm::TypeNieuweOpdracht(this, NieuweOpdracht()) == 1;
    ds.FieldByName(S("OP_SCHAAL"))->SetAsInteger(modulair ? 2 : 0);
    FPages->setCurrentIndex(0);
    for (const char* name : {"OP_GEENKANDIDAATHOOFDAMBT", "OP_GEENKANDIDAATTAAL", "OP_GEENKANDIDAATVEVO", "OP_TAO",
                             "OP_VOLLEDIGJAAR"})
        ds.FieldByName(S(name))->SetAsString(S("-"));
    // These fields start with the parameter that means "not applicable" or "none" in its own
    // table, looked up by type and code because the field stores an id. When no id is found (-1)
    // the field stays empty.
    const struct
    {
        const char* Field;
        const char* Type;
        const char* Code;
    } defaults[] = {{"OP_OPLEIDINGSVORM_FKP", "KGOV", "0"},
                    {"OP_MELDINGRW_FKP", "R1RW", "NVT"},     {"OP_TADD_FKP", "TADD", "00"},
                    {"OP_TIVOLI_FKP", "TIVL", "00"},         {"OP_HERWAARDERING_FKP", "PHRW", "00"}};
    for (const auto& d : defaults) {
        const qint64 id = Pstabs::DefaultParmID(*this, S(d.Type), S(d.Code));
        if (id != -1)
            ds.FieldByName(S(d.Field))->SetAsLargeInt(id);
    }
    ds.FieldByName(S("OP_FLAGS"))->SetAsInteger(0);
    // A new assignment starts as part of the RL documents, so saving it makes AfterSave note a
    // change for the RL offer, unless the user takes the mark away.
    for (const char* name : {"OP_INRL", "OP_INPERS", "OP_INOVEREENKOMST", "OP_INDIENSTATTEST"})
        ds.FieldByName(S(name))->SetAsString(S("+"));
    for (const char* name : {"OP_INREAFFECTATIE", "OP_PLAGEOPDRACHT"})
        ds.FieldByName(S(name))->SetAsString(S("-"));
    const qint64 mandaat = Pstabs::DefaultParmID(*this, S("MAND"), S("00"));
    if (mandaat != -1)
        ds.FieldByName(S("OP_MANDAAT_FKP"))->SetAsLargeInt(mandaat);
    HintLineairModulair(true);
}

// --- field rules

bool TPersoneelOpdrachtenForm::Editing() const
{
    return FOpdrachten->State() == dsEdit || FOpdrachten->State() == dsInsert;
}

// The way the Hint methods write to the record. In browse state it does nothing, so screen rules
// can run while a record is merely shown.
void TPersoneelOpdrachtenForm::SetIfEditing(const char* field, const QVariant& value)
{
    if (!Editing())
        return;
    TField* f = FOpdrachten->FieldByName(S(field));
    // Writing an equal value is skipped, because a write sets off the field's rules again and
    // would mark the record as changed for nothing. The second test catches a null field against a
    // value that compares equal to it, such as an empty text.
    if (f->Value() != value || f->IsNull() != (value.isNull() || !value.isValid()))
        f->SetValue(value);
}

// What follows from a changed field. Values set here are field changes themselves and set off
// their own rules, so one choice can run through several branches; the order of steps within a
// branch counts.
void TPersoneelOpdrachtenForm::FieldRules(TField& field)
{
    TDataSet& ds = *FOpdrachten;
    const QString name = field.FieldName().toUpper();
    if (name == QLatin1String("OP_DIENSTVERBAND_FK")) {
        if (!field.IsNull()) {
            const QVariantList found =
                FLookupDienstVerband->Lookup(S("DV_ID"), field.Value(), S("DV_ID;SC_ID;IS_ID")).toList();
            if (found.size() != 3 || found.at(0).isNull())
                Qumoutils::RaiseClientError(S("Interne fout: Kan het dienstverband niet vinden in de lijst"));
            ds.FieldByName(S("OP_SCHOOL_FK"))->SetValue(found.at(1));
            // Moves the relation list along with the choice, because the equated-subject question
            // reads IS_ID from its current row.
            FDienstVerband->Locate(S("DV_ID"), field.Value());
        }
        // The replacement lists are loaded only once that page is in use, which saves queries for
        // the other assignments.
        if (FTabVervanging) {
            FilterVervangerOpSchool();
            EnableVervanger(true);
        }
        // Must come before the next test: it filters the main structures and puts the list on its
        // first row, and that row is then offered when the structure is still empty. Without a
        // filter nothing is filled in, since the first of all structures would be an arbitrary
        // choice.
        LimitHoofToRelation();
        if (ds.FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull() && FHoof->Filtered() && !FHoof->IsEmpty())
            ds.FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->SetValue(FHoof->FieldByName(S("P_ID"))->Value());
    } else if (name == QLatin1String("OP_HOOFDSTRUCTUUR_FKP")) {
        // Translates the stored id into the enum that HSIn and the hints compare with, so it has
        // to be done before HSHints. An empty field or an id outside the table leaves hsOnbekend;
        // entries of -1 have no parameter and are skipped.
        FHS = hsOnbekend;
        if (!field.IsNull())
            for (int i = 0; i < HoofdStructuurCount; ++i)
                if (FHSID.at(i) != -1 && FHSID.at(i) == field.AsLargeInt())
                    FHS = THoofdStructuur(i);
        HSHints(true);
    } else if (name == QLatin1String("OP_ADMTOESTAND_FKP")) {
        // This status has no end, so the end date goes to 31/12/2999 at once.
        if (!field.IsNull() && field.AsLargeInt() == FATOID.at(4))
            ds.FieldByName(S("OP_EINDDATUM"))->SetAsDate(Einde2999());
        AtoHints(true);
    } else if (name == QLatin1String("OP_AMBT_FK")) {
        // Clears the subject first, as it was chosen for the former office. The mandate rule comes
        // last because it reads fields that the rules before it may reset.
        HintVak();
        HintPool(true);
        HintTADD(true);
        HintMandaat(true);
    } else if (name == QLatin1String("OP_VAK_FK")) {
        HintGelijkstelVak(true);
        ApplyDefaultDenominator();
        HintMandaat(true);
    } else if (name == QLatin1String("OP_GRAAD_FKP")) {
        HintOnderWijsVorm(true);
    } else if (name == QLatin1String("OP_OPLEIDINGSVORM_FKP")) {
        HintGelijkstelVak(true);
    } else if (name == QLatin1String("OP_TADD_FKP") || name == QLatin1String("OP_TIVOLI_FKP")
               || name == QLatin1String("OP_HERWAARDERING_FKP") || name == QLatin1String("OP_TBSOB")) {
        HintMandaat(true);
    } else if (name == QLatin1String("OP_INRL")) {
        // Whether the mandate can be chosen; what was chosen stays.
        HintMandaat(false);
    } else if (name == QLatin1String("OP_BEGINDATUM")) {
        // The begin date decides on one of the cases in HintTADD, so moving it can switch that
        // field on or off.
        HintTADD(true);
    } else if (name == QLatin1String("OP_EINDDATUM")) {
        // Every end date after 01/01/2050 is taken to mean "no end" and becomes 31/12/2999:
        // 01/06/2051 is replaced, 01/01/2050 stays. The write comes back into this branch, and the
        // flag stops it there; the scope guard lowers the flag even when the write throws.
        if (!FInEindDatum && !field.IsNull() && field.AsDate() > QDate(2050, 1, 1)) {
            FInEindDatum = true;
            const auto done = qScopeGuard([this] { FInEindDatum = false; });
            field.SetAsDate(Einde2999());
        }
    } else if (name == QLatin1String("OP_SCHOOL")) {
        // On a new record the school name has no meaning without a service relation, so it is
        // wiped again.
        if (ds.State() == dsInsert && !field.IsNull() && ds.FieldByName(S("OP_DIENSTVERBAND_FK"))->IsNull())
            field.Clear();
    } else if (name == QLatin1String("OP_FLAGS")) {
        HintNietGesubsidieerd();
    } else if (name == QLatin1String("OP_VERVANGTPERSONEEL_FK")) {
        VervangerChanged();
    } else if (name == QLatin1String("OP_VERVANGTDO_FK")) {
        FilterVervangtOpdracht();
    } else if (name == QLatin1String("OP_VERVANGTOPDRACHT_FK")) {
        if (!field.IsNull())
            VervangtOpdrachtChosen();
    }
}

// Refuses a value by raising an error. Nothing is tested while the working copy is being filled,
// as the stored values arrive one by one and would be compared with neighbours that are not there
// yet.
void TPersoneelOpdrachtenForm::ValidateField(TField& field)
{
    if (FFilling)
        return;
    TDataSet& ds = *FOpdrachten;
    const QString name = field.FieldName().toUpper();
    if (name == QLatin1String("OP_VAK_FK") || name == QLatin1String("OP_GELIJKSTELVAK_FK")) {
        CheckOV(&field, nullptr);
    } else if (name == QLatin1String("OP_VOLLEDIGEUREN")) {
        FPSChecks->PosField(0, field);
    } else if (name == QLatin1String("OP_AANTALUREN")) {
        // The transferred hours may not exceed the hours of the assignment. The rule is tested
        // from both fields, here and under OP_DKOOVERDRACHT, so the order of typing does not
        // matter. Equal amounts are accepted, and an empty field passes.
        TField* overdracht = ds.FieldByName(S("OP_DKOOVERDRACHT"));
        if (!overdracht->IsNull() && !field.IsNull() && overdracht->AsCurrency() > field.AsCurrency())
            Qumoutils::RaiseClientError(S("Aantal uren opdracht mag niet kleiner zijn als aantal uren overdracht"));
        if (!field.IsNull())
            FPSChecks->PosField(0, field);
    } else if (name == QLatin1String("OP_DKOOVERDRACHT")) {
        TField* uren = ds.FieldByName(S("OP_AANTALUREN"));
        if (!field.IsNull() && !uren->IsNull() && field.AsCurrency() > uren->AsCurrency())
            Qumoutils::RaiseClientError(S("Aantal uren overdracht mag niet groter zijn als aantal uren opdracht"));
    } else if (name == QLatin1String("OP_VERVANGTDO_FK") || name == QLatin1String("OP_VERVANGTOPDRACHT_FK")) {
        if (!field.IsNull()) {
            // Loads the replacement lists first, because the validation asks for dates through
            // OnGetVervangDates, which raises an error when the chosen row cannot be found.
            EnableVervanger(true);
            ValidateVervangingFields();
        }
    }
}

void TPersoneelOpdrachtenForm::ValidateVervangingFields()
{
    TDataSet& ds = *FOpdrachten;
    FPSChecks->ValidateVervanging(ds, ds.FieldByName(S("OP_VERVANGTPERSONEEL_FK")), ds.FieldByName(S("OP_VERVANGTDO_FK")),
                                  ds.FieldByName(S("OP_VERVANGTOPDRACHT_FK")));
}

// The main structures of the chosen service relation only.
void TPersoneelOpdrachtenForm::LimitHoofToRelation()
{
    TField* dv = FOpdrachten->FieldByName(S("OP_DIENSTVERBAND_FK"));
    QStringList ids;
    if (!dv->IsNull() && !FOpdrachten->FieldByName(S("IS_ID"))->IsNull()) {
        // Loaded once and then kept; the rows hold the structures of the person's relations and
        // are sifted below by relation.
        if (!FPersoneelHS->Active()) {
            FPersoneelHS->ParamByName(S("PS_ID"))->SetValue(FOpdrachten->ParamByName(S("PS_ID"))->Value());
            FPersoneelHS->Open();
        }
        for (FPersoneelHS->First(); !FPersoneelHS->Eof(); FPersoneelHS->Next())
            if (FPersoneelHS->FieldByName(S("DV_ID"))->AsLargeInt() == dv->AsLargeInt()
                && !FPersoneelHS->FieldByName(S("IH_HOOFDSTRUCTUUR_FKP"))->IsNull())
                ids << FPersoneelHS->FieldByName(S("IH_HOOFDSTRUCTUUR_FKP"))->AsString();
    }
    // A relation without known structures lifts the filter and offers the full list, where a
    // filter on no ids would leave nothing to choose.
    if (ids.isEmpty()) {
        FHoof->SetFiltered(false);
        FHoof->SetFilter(QString());
        return;
    }
    // The text deliberately differs from the one LimitToPreferred sets, which starts with an
    // opening bracket. That method recognises its own filter by this start, so adding a bracket
    // here would make it remove this limit when the editor loses the focus.
    FHoof->SetFilter(S("P_ID IN (%1)").arg(ids.join(S(", "))));
    FHoof->SetFiltered(true);
    FHoof->First();
}

// Proposes the full hours for structures whose three-character code ends in 7: with 317 a subject
// of category PV gives 25, TV or AV gives 20. Another category, an unknown subject or a different
// structure leaves the field alone; a match overwrites what was there.
void TPersoneelOpdrachtenForm::ApplyDefaultDenominator()
{
    TDataSet& ds = *FOpdrachten;
    const QString hs = ds.FieldByName(S("OP_HOOFDSTRUCTUUR"))->AsString();
    TField* vak = ds.FieldByName(S("OP_VAK_FK"));
    if (hs.size() != 3 || hs.at(2) != QLatin1Char('7') || vak->IsNull())
        return;
    const QVariant rubriek = FVak->Lookup(S("OV_ID"), vak->Value(), S("OV_RUBRICERING"));
    if (rubriek.isNull() || !rubriek.isValid())
        return;
    const QString r = rubriek.toString().trimmed();
    if (r == QLatin1String("PV"))
        ds.FieldByName(S("OP_VOLLEDIGEUREN"))->SetAsCurrency(Currency(25));
    else if (r == QLatin1String("TV") || r == QLatin1String("AV"))
        ds.FieldByName(S("OP_VOLLEDIGEUREN"))->SetAsCurrency(Currency(20));
}

// --- before and after saving

void TPersoneelOpdrachtenForm::BeforeSave()
{
    TDataSet& ds = *FOpdrachten;
    // The question is for scale 0 only. With 20 full hours, 22 hours asks the user, while 30 lies
    // above 1.46 times 20 and goes on unasked to the checks. Any answer but yes ends the save by
    // EAbort.
    if (ds.FieldByName(S("OP_SCHAAL"))->AsInteger() == 0) {
        const Currency uren = ds.FieldByName(S("OP_AANTALUREN"))->AsCurrency();
        const Currency volledig = ds.FieldByName(S("OP_VOLLEDIGEUREN"))->AsCurrency();
        // Above the full hours, up to 1.46 times them (the checks refuse more).
        if (uren > volledig && double(uren.Raw()) < 1.46 * double(volledig.Raw())
            && Qumodlg::QumoQuestion(S("Het aantal uren is meer dan het totaal aantal uren.\r\nDit kan maar in "
                                       "bepaalde gevallen. Toch bewaren ?"))
                   != mrYes)
            throw EAbort();
    }
    // The record check asks for the dates of the replaced interruption and assignment, so their
    // lists have to be loaded by now, even if the user did not open the replacement page.
    EnableVervanger(true);
    // Zero tells the checks that the school number is unknown: no school chosen, no open relation
    // list, or a number that is not numeric.
    int nummer = 0;
    TField* school = ds.FieldByName(S("OP_SCHOOL_FK"));
    if (!school->IsNull() && FDienstVerband->Active()) {
        const QVariant found = FDienstVerband->Lookup(S("SC_ID"), school->Value(), S("SC_INSTELLINGSNUMMER"));
        bool ok = false;
        nummer = found.toString().trimmed().toInt(&ok);
        if (!ok)
            nummer = 0;
    }
    FPSChecks->SetInstellingsNummer(nummer);
    if (!FCombinatieTabelA->Active())
        FCombinatieTabelA->Open();
    // Runs after the school number and the combination table have been set, as it depends on both.
    // The messages that follow inform the user and do not stop the save.
    FPSChecks->CheckOpdrachtRecord(ds);
    // Locate both tests that the interruption is in the list and moves to it; the end date read
    // after it belongs to that row, so the order of these conditions must stay.
    TField* vervDO = ds.FieldByName(S("OP_VERVANGTDO_FK"));
    if (!vervDO->IsNull() && FVervangtDO->Active() && FVervangtDO->Locate(S("DO_ID"), vervDO->Value())
        && ds.FieldByName(S("OP_EINDDATUM"))->AsDate() > FVervangtDO->FieldByName(S("DO_EINDDATUM"))->AsDate())
        Qumodlg::QumoMessage(
            S("Opgelet! Einddatum van de opdracht valt later dan einddatum dienstonderbreking van de titularis"));
    if (FPSChecks->NeedPensioenWarning())
        Qumodlg::QumoMessage(S("Deze persoon heeft de leeftijd van 67 jaar behaald. De opdrachten bevatten echter "
                               "geen herwaarderingscode 04 'Werken na pensioen'."));
}

void TPersoneelOpdrachtenForm::AfterSave()
{
    // Remembers for OfferRL that a record belonging to the RL documents was saved; the question
    // itself comes when the list closes.
    if (FOpdrachten->FieldByName(S("OP_INRL"))->AsString() == QLatin1String("+"))
        FModified = true;
    UpdateRLAction();
}

// --- which fields apply

bool TPersoneelOpdrachtenForm::ATOIn(std::initializer_list<int> codes) const
{
    TField* ato = FOpdrachten->FieldByName(S("OP_ADMTOESTAND_FKP"));
    if (ato->IsNull())
        return true;
    for (int code : codes)
        if (FATOID.at(code) != -1 && FATOID.at(code) == ato->AsLargeInt())
            return true;
    return false;
}

// Same agreement as ATOIn: an empty structure counts as a match. The comparison uses FHS, so that
// must have been brought up to date by FieldRules.
bool TPersoneelOpdrachtenForm::HSIn(std::initializer_list<THoofdStructuur> set) const
{
    if (FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull())
        return true;
    for (THoofdStructuur hs : set)
        if (hs == FHS)
            return true;
    return false;
}

// Finds the editors by object name and passes over a name that does not exist. A renamed widget
// therefore gives no error; it just stops following the rules.
void TPersoneelOpdrachtenForm::Enable(std::initializer_list<const char*> names, bool on)
{
    for (const char* name : names)
        if (QWidget* widget = findChild<QWidget*>(S(name)))
            widget->setEnabled(on);
}

// The pattern of the hints: decide whether the field applies, switch its editor, and on reset
// replace the value of a field that does not apply. With reset false only the screen changes,
// which is meant for showing a stored record.
void TPersoneelOpdrachtenForm::HintVacanteUren(bool reset)
{
    const bool on = ATOIn({2});
    Enable({"EDVacanteUren"}, on);
    if (reset && !on)
        SetIfEditing("OP_BESCHIKBAREVACANTEUREN", QVariant());
}

void TPersoneelOpdrachtenForm::HintMeldingRW(bool reset)
{
    const bool on = ATOIn({1, 2});
    Enable({"LUMeldingRW"}, on);
    // This field falls back to the parameter for "not applicable", where others become empty or
    // "-"; it is the same parameter a new assignment starts with.
    if (reset && !on)
        SetIfEditing("OP_MELDINGRW_FKP", Pstabs::DefaultParmID(*this, S("R1RW"), S("NVT")));
}

void TPersoneelOpdrachtenForm::HintTAO(bool reset)
{
    const bool on = ATOIn({1, 2});
    Enable({"CBTAO"}, on);
    if (reset && !on)
        SetIfEditing("OP_TAO", S("-"));
}

void TPersoneelOpdrachtenForm::HintTaal(bool reset)
{
    const bool on = ATOIn({1, 2, 8, 9});
    Enable({"CBGeenKandidaatTaal"}, on);
    if (reset && !on)
        SetIfEditing("OP_GEENKANDIDAATTAAL", S("-"));
}

void TPersoneelOpdrachtenForm::HintHoofdambt(bool reset)
{
    const bool on = ATOIn({1, 2, 8, 9});
    Enable({"CBGeenKandidaatHoofdambt"}, on);
    if (reset && !on)
        SetIfEditing("OP_GEENKANDIDAATHOOFDAMBT", S("-"));
}

void TPersoneelOpdrachtenForm::HintVolledigJaar(bool reset)
{
    const bool on = ATOIn({1, 2, 3});
    Enable({"CBVolledigJaar"}, on);
    if (reset && !on)
        SetIfEditing("OP_VOLLEDIGJAAR", S("-"));
}

// The hours and their distance code apply together, so they are switched and emptied as a pair.
// HintMandaat reads the hours and has to run after this.
void TPersoneelOpdrachtenForm::HintTBSOB(bool reset)
{
    const bool on = ATOIn({4});
    Enable({"EDTBSOB", "EDTBSOBAfstand"}, on);
    if (reset && !on) {
        SetIfEditing("OP_TBSOB", QVariant());
        SetIfEditing("OP_TBSOBAFSTAND", QVariant());
    }
}

// Open for status 1 and 2, and for status 4 only with one of two office codes. Because the office
// takes part, a change of office runs this rule as well. The editor is called LUPool, but the
// field behind it is OP_HERWAARDERING_FKP.
void TPersoneelOpdrachtenForm::HintPool(bool reset)
{
    const QString ambt = FOpdrachten->FieldByName(S("OP_AMBT_FK"))->IsNull()
                             ? QString()
                             : FAmbt->Lookup(S("AM_ID"), FOpdrachten->FieldByName(S("OP_AMBT_FK"))->Value(), S("AM_CODE"))
                                   .toString()
                                   .trimmed();
    const bool ato4 = Code(FAdmToestand, "OP_ADMTOESTAND_FKP").trimmed() == QLatin1String("4");
    const bool on = ATOIn({1, 2}) || (ato4 && (ambt == QLatin1String("00000290") || ambt == QLatin1String("00000208")));
    Enable({"LUPool"}, on);
    if (reset && !on)
        SetIfEditing("OP_HERWAARDERING_FKP", Pstabs::DefaultParmID(*this, S("PHRW"), S("00")));
}

// The normal case needs status 1 or 2 and a structure from the list above. If that fails there is
// one more way in: office 00000208 with status 4 in structure 317, beginning on 01/09/2019 or
// later. An assignment from 31/08/2019 misses it by a day.
void TPersoneelOpdrachtenForm::HintTADD(bool reset)
{
    bool structuur = false;
    for (THoofdStructuur hs : TADDStructuren)
        structuur = structuur || hs == FHS;
    // With no structure chosen FHS matches nothing in the list, so this case is set apart to keep
    // the field open, as HSIn does.
    if (FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull())
        structuur = true;
    bool on = ATOIn({1, 2}) && structuur;
    if (!on) {
        TField* ambtID = FOpdrachten->FieldByName(S("OP_AMBT_FK"));
        const QString ambt =
            ambtID->IsNull() ? QString() : FAmbt->Lookup(S("AM_ID"), ambtID->Value(), S("AM_CODE")).toString().trimmed();
        const QDate begin = FOpdrachten->FieldByName(S("OP_BEGINDATUM"))->AsDate();
        on = ambt == QLatin1String("00000208") && Code(FAdmToestand, "OP_ADMTOESTAND_FKP").trimmed() == QLatin1String("4")
             && Code(FHoof, "OP_HOOFDSTRUCTUUR_FKP").trimmed() == QLatin1String("317") && begin.isValid()
             && begin >= QDate(2019, 9, 1);
    }
    Enable({"LUTadd"}, on);
    if (reset && !on)
        SetIfEditing("OP_TADD_FKP", Pstabs::DefaultParmID(*this, S("TADD"), S("00")));
}

// Off closes the three editors. On leaves the interruption and assignment editors to
// EnableVervanger, which loads their lists only when the page is in use and a colleague has been
// chosen.
void TPersoneelOpdrachtenForm::HintVervanging(bool reset)
{
    const bool on = ATOIn({1, 8});
    Enable({"LEVervangtPersoneel"}, on);
    if (!on)
        Enable({"LEVervangtDO", "LEVervangtOpdracht"}, false);
    else
        EnableVervanger(FTabVervanging && !FOpdrachten->FieldByName(S("OP_VERVANGTPERSONEEL_FK"))->IsNull());
    if (reset && !on)
        for (const char* name : {"OP_VERVANGTOPDRACHT_FK", "OP_VERVANGTDO_FK", "OP_VERVANGTPERSONEEL_FK"})
            SetIfEditing(name, QVariant());
}

// An assignment outside the RL documents may have a mandate without further conditions. Inside
// them all eight steps must hold, and the loop stops at the first that fails, so the later
// look-ups are not made. The fields read here are those whose change makes FieldRules call this
// method.
void TPersoneelOpdrachtenForm::HintMandaat(bool reset)
{
    TDataSet& ds = *FOpdrachten;
    bool on = ds.FieldByName(S("OP_INRL"))->AsString() == QLatin1String("-");
    if (!on) {
        const auto ambtValue = [&](const char* column) -> QString {
            TField* ambt = ds.FieldByName(S("OP_AMBT_FK"));
            if (ambt->IsNull())
                return QString();
            if (!FAmbtControle->Active())
                FAmbtControle->Open();
            return FAmbtControle->Lookup(S("AC_AMBT_FK"), ambt->Value(), S(column)).toString().trimmed();
        };
        const auto step = [&](int n) -> bool {
            switch (n) {
            case 1: return ATOIn({1, 2, 4}) && InList(Code(FHoof, "OP_HOOFDSTRUCTUUR_FKP").trimmed(),
                                                      Globalconst::cMandaatHoofdStructuuren);
            // Looks at whole hours only: 0.50 still counts as none and passes, 1.00 does not.
            case 2: return ds.FieldByName(S("OP_TBSOB"))->AsCurrency().Raw() / 10000 <= 0;
            case 3: return ambtValue("AC_SOORT") == QLatin1String("1");
            case 4: {
                TField* ambt = ds.FieldByName(S("OP_AMBT_FK"));
                const QString code = ambt->IsNull()
                                         ? QString()
                                         : FAmbt->Lookup(S("AM_ID"), ambt->Value(), S("AM_CODE")).toString().trimmed();
                // The office qualifies by its category, or by being this one office whatever its
                // category.
                return ambtValue("AC_PERSONEELSCATEGORIE_REGL") == QLatin1String("03")
                       || code == QLatin1String("00000165");
            }
            case 5: {
                TField* vak = ds.FieldByName(S("OP_VAK_FK"));
                const QString code =
                    vak->IsNull() ? QString() : FVak->Lookup(S("OV_ID"), vak->Value(), S("OV_CODE")).toString().trimmed();
                // Here the list names the subjects that are excluded, the opposite of the lists in
                // the steps around it.
                return !InList(code, Globalconst::cMandaatNotVakcodes);
            }
            case 6: return InList(Code(FTivoli, "OP_TIVOLI_FKP").trimmed(), Globalconst::cMandaatOOMCodes);
            case 7: return InList(Code(FPool, "OP_HERWAARDERING_FKP").trimmed(), Globalconst::cMandaatPoolCodes);
            case 8: return InList(Code(FTadd, "OP_TADD_FKP").trimmed(), Globalconst::cMandaatTADDCodes);
            }
            return false;
        };
        on = true;
        for (int n = 1; n <= 8 && on; ++n)
            on = step(n);
    }
    Enable({"LUMandaat"}, on);
    if (reset && !on)
        SetIfEditing("OP_MANDAAT_FKP", Pstabs::DefaultParmID(*this, S("MAND"), S("00")));
}

void TPersoneelOpdrachtenForm::HintOpleidingsVorm(bool reset)
{
    const bool on = HSIn({hs321});
    Enable({"LUOpleidingsvorm"}, on);
    if (reset && !on)
        SetIfEditing("OP_OPLEIDINGSVORM_FKP", Pstabs::DefaultParmID(*this, S("KGOV"), S("0")));
}

void TPersoneelOpdrachtenForm::HintLeerjaar(bool reset)
{
    const bool on = HSIn({hs321});
    Enable({"LULeerjaar"}, on);
    if (reset && !on)
        SetIfEditing("OP_LEERJAAR_FKP", QVariant());
}

// The grade applies unless the structure is hs417; an empty structure leaves it open.
// HintRichtGraad follows the same test.
void TPersoneelOpdrachtenForm::HintGraad(bool reset)
{
    const bool on = FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull() || FHS != hs417;
    Enable({"LUGraad"}, on);
    if (reset && !on)
        SetIfEditing("OP_GRAAD_FKP", QVariant());
}

void TPersoneelOpdrachtenForm::HintRichtGraad(bool reset)
{
    const bool on = FOpdrachten->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull() || FHS != hs417;
    Enable({"LURichtGraad"}, on);
    if (reset && !on)
        SetIfEditing("OP_RICHTGRAAD_FKP", QVariant());
}

namespace {
// No form of education for the first grade, nor for the five structures named here. An empty
// structure does not exclude it, and when the id of the first grade is unknown (-1) that exclusion
// is left out. Shared by the form of education and its equated counterpart so the two stay in
// step.
bool OnderwijsvormApplies(TDataSet& ds, qint64 graad1, THoofdStructuur hs)
{
    TField* graad = ds.FieldByName(QStringLiteral("OP_GRAAD_FKP"));
    const bool eersteGraad = !graad->IsNull() && graad1 != -1 && graad->AsLargeInt() == graad1;
    const bool geenHS = ds.FieldByName(QStringLiteral("OP_HOOFDSTRUCTUUR_FKP"))->IsNull();
    const bool basis = !geenHS && (hs == hs111 || hs == hs121 || hs == hs211 || hs == hs221 || hs == hs417);
    return !eersteGraad && !basis;
}
} // namespace

void TPersoneelOpdrachtenForm::HintOnderWijsVorm(bool reset)
{
    const bool on = OnderwijsvormApplies(*FOpdrachten, FGraad1ID, FHS);
    Enable({"LUOnderwijsvorm"}, on);
    if (reset && !on)
        SetIfEditing("OP_ONDERWIJSVORM_FKP", QVariant());
    // The equated form depends on the same grade and structure, so it is judged again here.
    HintGelijkstelOndv(reset);
}

// Whether the subject needs an equated one is asked of the database through the callback set in
// AttachChecks, so each call costs a query. Without a subject or without the callback the answer
// is no.
void TPersoneelOpdrachtenForm::HintGelijkstelVak(bool reset)
{
    TDataSet& ds = *FOpdrachten;
    TField* vak = ds.FieldByName(S("OP_VAK_FK"));
    bool on = false;
    if (!vak->IsNull() && FPSChecks->OnGetVakNeedsGelijkStelling)
        on = FPSChecks->OnGetVakNeedsGelijkStelling(
                 vak->AsInteger(), ds.FieldByName(S("OP_AMBT_FK"))->AsInteger(),
                 ds.FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->AsInteger(),
                 ds.FieldByName(S("OP_OPLEIDINGSVORM_FKP"))->AsInteger(),
                 QDateTime(ds.FieldByName(S("OP_BEGINDATUM"))->AsDate(), QTime()), ds)
             == QLatin1String("+");
    Enable({"LEGelijkstelVak"}, on);
    if (reset && !on)
        SetIfEditing("OP_GELIJKSTELVAK_FK", QVariant());
    // When no equated subject is needed, its form of education is forced off too, whatever the
    // grade and structure allow.
    HintGelijkstelOndv(reset, !on);
}

void TPersoneelOpdrachtenForm::HintGelijkstelOndv(bool reset, bool forcedOff)
{
    const bool on = !forcedOff && OnderwijsvormApplies(*FOpdrachten, FGraad1ID, FHS);
    Enable({"LUGelijkstelOndv"}, on);
    if (reset && !on)
        SetIfEditing("OP_GELIJKSTELONDV_FKP", QVariant());
}

// Clears the subject and what was derived from it. There is no reset flag: the writes depend on
// SetIfEditing alone, so outside editing this has no effect.
void TPersoneelOpdrachtenForm::HintVak()
{
    for (const char* name : {"OP_VAK_FK", "OP_GELIJKSTELVAK_FK", "OP_GELIJKSTELONDV_FKP"})
        SetIfEditing(name, QVariant());
}

void TPersoneelOpdrachtenForm::HintNietGesubsidieerd()
{
    // Bit 11 of the flags, value 2048, marks the assignment as not subsidised. Setting it takes
    // the assignment out of both documents. Clearing it makes the two boxes available again but
    // leaves them at "-", so the user ticks them anew.
    const bool bit = (FOpdrachten->FieldByName(S("OP_FLAGS"))->AsInteger() >> 11) & 1;
    Enable({"CBInPers", "CBInRL"}, !bit);
    if (bit) {
        SetIfEditing("OP_INPERS", S("-"));
        SetIfEditing("OP_INRL", S("-"));
    }
}

// The mandate comes last because it reads OP_TBSOB, OP_HERWAARDERING_FKP and OP_TADD_FKP, which
// the hints before it may just have reset.
void TPersoneelOpdrachtenForm::AtoHints(bool reset)
{
    HintVacanteUren(reset);
    HintMeldingRW(reset);
    HintTAO(reset);
    // VE/VO: no rule.
    HintTaal(reset);
    HintVolledigJaar(reset);
    HintHoofdambt(reset);
    HintTBSOB(reset);
    HintPool(reset);
    HintTADD(reset);
    // Tivoli: no rule.
    HintVervanging(reset);
    HintMandaat(reset);
}

// For a changed main structure; FHS must already hold the new one. Here too the mandate follows
// HintTADD, whose field it reads.
void TPersoneelOpdrachtenForm::HSHints(bool reset)
{
    HintOpleidingsVorm(reset);
    HintLeerjaar(reset);
    HintRichtGraad(reset);
    HintGraad(reset);
    HintOnderWijsVorm(reset);
    HintTADD(reset);
    HintMandaat(reset);
}

// Sets the editors for the record on show without falling back on defaults. HintGelijkstelVak has
// to come after HintOnderWijsVorm: both switch the equated form of education, and the last one
// also knows whether the subject needs it.
void TPersoneelOpdrachtenForm::AllHints()
{
    if (!FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return;
    HintMeldingRW(false);
    HintTAO(false);
    HintTaal(false);
    HintVolledigJaar(false);
    HintHoofdambt(false);
    HintTBSOB(false);
    HintPool(false);
    HintOpleidingsVorm(false);
    HintLeerjaar(false);
    HintOnderWijsVorm(false);
    HintTADD(false);
    HintVervanging(false);
    HintVak();
    HintMandaat(false);
    HintVacanteUren(false);
    HintGraad(false);
    HintRichtGraad(false);
    HintGelijkstelVak(false);
    HintNietGesubsidieerd();
}

// --- replacements

void TPersoneelOpdrachtenForm::EnableVervanger(bool on)
{
    TDataSet& ds = *FOpdrachten;
    const bool open = FOpdrachten->Active() && !FOpdrachten->IsEmpty();
    TField* persoon = ds.FieldByName(S("OP_VERVANGTPERSONEEL_FK"));
    const bool heeftPersoon = open && !persoon->IsNull();
    Enable({"LEVervangtDO"}, on && heeftPersoon);
    Enable({"LEVervangtOpdracht"}, on && open && !ds.FieldByName(S("OP_VERVANGTDO_FK"))->IsNull());
    if (!on || !heeftPersoon)
        return;
    const QDate begin = FSelBeginDatum;
    const QDate end = FSelEindDatum;
    for (TQumoClientDataSet* list : {FVervangtDO, FVervangtOpdracht}) {
        // A list already open for this colleague is kept, together with its filter. Only the
        // person is compared, so a different period alone does not reload it.
        if (list->Active() && list->ParamByName(S("PS_ID"))->Value() == persoon->Value())
            continue;
        list->Close();
        list->ParamByName(S("PS_ID"))->SetValue(persoon->Value());
        list->ParamByName(S("BeginDatum"))->SetValue(begin);
        // The two queries spell the name of this parameter differently, so it is chosen per list.
        list->ParamByName(list == FVervangtDO ? S("Einddatum") : S("EindDatum"))->SetValue(end);
        // The old filter was built for the interruption of another colleague and would hide rows
        // of the new one.
        list->SetFiltered(false);
        list->SetFilter(QString());
        list->Open();
    }
    ShowLookupIDs({"LEVervangtDO", "LEVervangtOpdracht"});
}

// The members of the assignment's school.
void TPersoneelOpdrachtenForm::FilterVervangerOpSchool()
{
    const QVariant psID = FOpdrachten->ParamByName(S("PS_ID"))->Value();
    // The list is loaded once for the person on show; changing the school afterwards only changes
    // the filter.
    if (!FVervanger->Active() || FVervanger->ParamByName(S("PS_ID"))->Value() != psID) {
        FVervanger->Close();
        FVervanger->ParamByName(S("PS_ID"))->SetValue(psID);
        FVervanger->ParamByName(S("BeginDatum"))->SetValue(FBeginDatum);
        FVervanger->ParamByName(S("EindDatum"))->SetValue(FEindDatum);
        FVervanger->Open();
    }
    TField* school = FOpdrachten->FieldByName(S("OP_SCHOOL_FK"));
    // Without a school the filter is lifted, so the colleagues of the whole loaded list can be
    // chosen.
    if (school->IsNull()) {
        FVervanger->SetFiltered(false);
        return;
    }
    FVervanger->SetFilter(S("(SC_ID=%1)").arg(school->AsLargeInt()));
    FVervanger->SetFiltered(true);
    ShowLookupIDs({"LEVervangtPersoneel"});
}

// A look-up edit shows nothing for an id its list did not hold when the
// record was shown: once the list is open it shows the record's id again.
void TPersoneelOpdrachtenForm::ShowLookupIDs(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (auto* edit = findChild<TQumoLookupEdit*>(S(name)))
            if (edit->Link().OnDataChange && edit->Link().Field())
                edit->Link().OnDataChange();
}

// The interruption and the assignment belonged to the former colleague and are emptied before the
// lists of the new one are loaded.
void TPersoneelOpdrachtenForm::VervangerChanged()
{
    SetIfEditing("OP_VERVANGTDO_FK", QVariant());
    SetIfEditing("OP_VERVANGTOPDRACHT_FK", QVariant());
    EnableVervanger(true);
}

// Limits the assignments that can be replaced to those fitting the chosen interruption. It runs
// when the interruption changes and again each time the list drops down, so changes to the school
// or status since then are taken in.
void TPersoneelOpdrachtenForm::FilterVervangtOpdracht()
{
    TDataSet& ds = *FOpdrachten;
    TField* vervDO = ds.FieldByName(S("OP_VERVANGTDO_FK"));
    Enable({"LEVervangtOpdracht"}, !vervDO->IsNull());
    if (vervDO->IsNull())
        return;
    // Comes before Locate, since it loads the interruptions when they are not there yet, and
    // before SetFilter, since a reload wipes the filter.
    EnableVervanger(true);
    if (!FVervangtDO->Active() || !FVervangtDO->Locate(S("DO_ID"), vervDO->Value()))
        return;
    QString filter;
    // Value "1" marks an interruption bound to particular assignments, so only the linked ones
    // qualify. With links 12 and 15 the filter starts with "(OP_ID in (12, 15)) and ".
    if (FVervangtDO->FieldByName(S("P_EXTRA"))->AsString().trimmed() == QLatin1String("1")) {
        FOpdrachtBijDO->Close();
        FOpdrachtBijDO->ParamByName(S("DO_ID"))->SetValue(vervDO->Value());
        FOpdrachtBijDO->Open();
        QStringList ids;
        for (FOpdrachtBijDO->First(); !FOpdrachtBijDO->Eof(); FOpdrachtBijDO->Next())
            ids << FOpdrachtBijDO->FieldByName(S("OD_OPDRACHT_FK"))->AsString();
        if (ids.isEmpty()) {
            // Without links nothing may be chosen: the leading false empties the list whatever
            // conditions come after it, and the message tells the user why.
            filter = S("false and ");
            Qumodlg::QumoMessage(S("Er zijn geen opdrachten gekoppeld aan deze dienstonderbreking"));
        } else {
            filter = S("(OP_ID in (%1)) and ").arg(ids.join(S(", ")));
        }
    }
    // Keeps assignments at the same school that share at least one day with the interruption:
    // begun by its last day and not ended before its first.
    filter += S("(DV_SCHOOL_FK=%1) AND (OP_BEGINDATUM<='%2') AND (OP_EINDDATUM>='%3')")
                  .arg(ds.FieldByName(S("OP_SCHOOL_FK"))->AsLargeInt())
                  .arg(ShortDate(FVervangtDO->FieldByName(S("DO_EINDDATUM"))->AsDate()),
                       ShortDate(FVervangtDO->FieldByName(S("DO_BEGINDATUM"))->AsDate()));
    if (Code(FAdmToestand, "OP_ADMTOESTAND_FKP").trimmed() == QLatin1String("1"))
        filter = S("(OOM_CODE <> '27') and ") + filter;
    FVervangtOpdracht->SetFilter(filter);
    FVervangtOpdracht->SetFiltered(true);
}

// Compares the assignment with the one it replaces. Empty fields are filled in from it, fields
// that differ are gathered in one warning. The user's own values are not overwritten and the
// choice is not refused.
void TPersoneelOpdrachtenForm::VervangtOpdrachtChosen()
{
    TDataSet& ds = *FOpdrachten;
    if (!FVervangtOpdracht->Active()
        || !FVervangtOpdracht->Locate(S("OP_ID"), ds.FieldByName(S("OP_VERVANGTOPDRACHT_FK"))->Value()))
        return;
    TDataSet& verv = *FVervangtOpdracht;
    QStringList lines;
    const auto compare = [&](const char* field, qint64 id, const QString& eigen, const QString& vervangen,
                             const char* format) {
        // The replaced assignment has no value here, or its code is not in our list, so there is
        // nothing to copy or compare.
        if (id == -1)
            return;
        TField* own = ds.FieldByName(S(field));
        if (own->IsNull())
            own->SetAsLargeInt(id);
        else if (own->AsLargeInt() != id)
            lines << S(format).arg(eigen, vervangen);
    };
    const auto param = [&](TQumoParamClientDataset* list, const char* column) -> qint64 {
        const QString code = verv.FieldByName(S(column))->AsString();
        return code.isEmpty() ? -1 : list->IDFromCode(code);
    };
    // The list of replaced assignments carries codes, while our fields store ids, so the id is
    // searched for by code. -1 says there is none.
    const auto byCode = [&](TDataSet* list, const char* key, const char* codeField, const char* column) -> qint64 {
        const QString code = verv.FieldByName(S(column))->AsString();
        if (code.isEmpty())
            return -1;
        const QVariant id = list->Lookup(S(codeField), code, S(key));
        return id.isNull() || !id.isValid() ? -1 : id.toLongLong();
    };
    const QString vHS = verv.FieldByName(S("OP_HOOFDSTRUCTUUR"))->AsString();
    const QString vGraad = verv.FieldByName(S("OP_GRAAD"))->AsString();
    const QString vOndv = verv.FieldByName(S("OP_ONDERWIJSVORM"))->AsString();
    const QString vAmbt = verv.FieldByName(S("AM_OMSCHRIJVING"))->AsString();
    const QString vVak = verv.FieldByName(S("OV_OMSCHRIJVING"))->AsString();
    const qint64 hsID = param(FHoof, "OP_HOOFDSTRUCTUUR");
    const qint64 graadID = param(FGraad, "OP_GRAAD");
    const qint64 ondvID = param(FOnderwijsvorm, "OP_ONDERWIJSVORM");
    const qint64 ambtID = byCode(FAmbt, "AM_ID", "AM_CODE", "AM_CODE");
    const qint64 vakID = byCode(FVak, "OV_ID", "OV_CODE", "OV_CODE");
    compare("OP_HOOFDSTRUCTUUR_FKP", hsID, ds.FieldByName(S("OP_HOOFDSTRUCTUUR"))->AsString(), vHS,
            "Hoofdstructuur opdracht (%1) komt niet overeen met hoofdstructuur vervangen opdracht (%2)");
    compare("OP_GRAAD_FKP", graadID, ds.FieldByName(S("OP_GRAAD"))->AsString(), vGraad,
            "Graad opdracht (%1) komt niet overeen met graad vervangen opdracht (%2)");
    compare("OP_ONDERWIJSVORM_FKP", ondvID, ds.FieldByName(S("OP_ONDERWIJSVORM"))->AsString(), vOndv,
            "Onderwijsvorm opdracht (%1) komt niet overeen met onderwijsvorm vervangen opdracht (%2)");
    // The order of these calls matters: filling in the office sets off its rule, which empties the
    // subject, so the subject has to follow. For the same reason the form of education comes after
    // the structure and the grade, whose rules may clear it.
    compare("OP_AMBT_FK", ambtID, ds.FieldByName(S("OP_AMBT"))->AsString(), vAmbt,
            "Ambt opdracht (%1) komt niet overeen met ambt vervangen opdracht (%2)");
    compare("OP_VAK_FK", vakID, ds.FieldByName(S("OP_VAK"))->AsString(), vVak,
            "Vak opdracht (%1) komt niet overeen met vak vervangen opdracht (%2)");
    if (!lines.isEmpty())
        Qumodlg::MessageDlg(S("Opgelet, volgende dingen zijn mogelijk verkeerd:\r\n%1").arg(lines.join(S("\r\n"))),
                            mtWarning, {mbOK});
}

// --- assignment-bound interruptions

void TPersoneelOpdrachtenForm::OnderbrekingenTab(bool shown)
{
    FTabOnderbrekingen = shown;
    if (!shown) {
        // A detail row still being edited keeps its dataset open, so leaving the page does not
        // throw the input away.
        if (FDOPerOpdracht->Active() && FDOPerOpdracht->State() == dsBrowse)
            FDOPerOpdracht->Close();
        FSelectOpdrachtDO->SetFiltered(false);
        return;
    }
    // The assignment is saved first, because the detail rows refer to its id. Should the save be
    // refused, the error ends the method here and no details are loaded.
    if (Editing())
        FOpdrachten->Post();
    if (!FOpdrachten->Active() || FOpdrachten->IsEmpty())
        return;
    const QVariant psID = FOpdrachten->ParamByName(S("PS_ID"))->Value();
    // The interruptions stay loaded for the same person; just the filter and the detail rows are
    // renewed per assignment.
    if (!FSelectOpdrachtDO->Active() || FSelectOpdrachtDO->ParamByName(S("PS_ID"))->Value() != psID) {
        FSelectOpdrachtDO->Close();
        FSelectOpdrachtDO->ParamByName(S("PS_ID"))->SetValue(psID);
        FSelectOpdrachtDO->ParamByName(S("BeginDatum"))->SetValue(FSelBeginDatum);
        FSelectOpdrachtDO->ParamByName(S("EindDatum"))->SetValue(FSelEindDatum);
        FSelectOpdrachtDO->Open();
    }
    FilterSelectOpdrachtDO();
    FDOPerOpdracht->Close();
    FDOPerOpdracht->ParamByName(S("OP_ID"))->SetValue(FOpdrachten->FieldByName(S("OP_ID"))->Value());
    FDOPerOpdracht->Open();
    ShowLookupIDs({"LEOpdrachtDO"});
}

void TPersoneelOpdrachtenForm::FilterSelectOpdrachtDO()
{
    if (!FTabOnderbrekingen || !FSelectOpdrachtDO->Active() || FOpdrachten->IsEmpty()) {
        FSelectOpdrachtDO->SetFiltered(false);
        return;
    }
    // Offers the interruptions that share at least one day with the assignment.
    FSelectOpdrachtDO->SetFilter(
        S("(DO_BeginDatum <= '%1') AND (DO_Einddatum >= '%2')")
            .arg(ShortDate(FOpdrachten->FieldByName(S("OP_EINDDATUM"))->AsDate()),
                 ShortDate(FOpdrachten->FieldByName(S("OP_BEGINDATUM"))->AsDate())));
    FSelectOpdrachtDO->SetFiltered(true);
}

// Choosing an interruption copies its period to the row and proposes an end. The other hooked
// fields, and an emptied choice, have no follow-up.
void TPersoneelOpdrachtenForm::DODetailRules(TField& field)
{
    if (field.FieldName().compare(S("OD_DIENSTONDERBREKING_FK"), Qt::CaseInsensitive) != 0 || field.IsNull())
        return;
    if (!FSelectOpdrachtDO->Locate(S("DO_ID"), field.Value()))
        return;
    TDataSet& od = *FDOPerOpdracht;
    const QDate doBegin = FSelectOpdrachtDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
    const QDate doEind = FSelectOpdrachtDO->FieldByName(S("DO_EINDDATUM"))->AsDate();
    const QDate opEind = FOpdrachten->FieldByName(S("OP_EINDDATUM"))->AsDate();
    od.FieldByName(S("DO_BEGINDATUM"))->SetAsDate(doBegin);
    // Must be set before OD_EINDDATUM: writing that field sets off DODetailValidate, which
    // compares it with this date and would otherwise see that of the former interruption.
    od.FieldByName(S("DO_EINDDATUM"))->SetAsDate(doEind);
    // The earlier of the two ends: an interruption until 30/06/2024 on an assignment until
    // 31/03/2024 gives 31/03/2024. Without an end on the assignment the interruption decides.
    od.FieldByName(S("OD_EINDDATUM"))->SetAsDate(opEind.isValid() && opEind < doEind ? opEind : doEind);
}

void TPersoneelOpdrachtenForm::DODetailValidate(TField& field)
{
    TDataSet& od = *FDOPerOpdracht;
    const QString name = field.FieldName().toUpper();
    if (name == QLatin1String("OD_UREN") && !field.IsNull()) {
        const Currency opUren = FOpdrachten->FieldByName(S("OP_AANTALUREN"))->AsCurrency();
        // Equal hours are accepted; an interruption may cover the whole assignment.
        if (field.AsCurrency() > opUren)
            Qumoutils::RaiseClientError(Sysutils::Format(
                S("Aantal uren dienstonderbreking (%5.2f) moet kleiner of gelijk zijn aan aantal uren opdracht (%5.2f)."),
                {field.AsCurrency().ToDouble(), opUren.ToDouble()}));
    } else if (name == QLatin1String("OD_EINDDATUM") && !field.IsNull()) {
        // The end must lie from the begin of the assignment up to the end of the interruption,
        // both days included. A limit that is not filled in is not tested.
        const QDate doEind = od.FieldByName(S("DO_EINDDATUM"))->AsDate();
        const QDate opBegin = FOpdrachten->FieldByName(S("OP_BEGINDATUM"))->AsDate();
        if (doEind.isValid() && field.AsDate() > doEind)
            Qumoutils::RaiseClientError(
                S("Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (%1) liggen.")
                    .arg(ShortDate(doEind)));
        if (opBegin.isValid() && field.AsDate() < opBegin)
            Qumoutils::RaiseClientError(
                S("Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (%1) liggen.").arg(ShortDate(opBegin)));
    }
}

// --- RL follow-up

bool TPersoneelOpdrachtenForm::RLEnabled() const
{
    const bool detailEdit = FDOPerOpdracht->Active() && FDOPerOpdracht->State() != dsBrowse;
    return FRLAllowed && FOpdrachten->Active() && !FOpdrachten->IsEmpty() && FOpdrachten->State() == dsBrowse
           && !detailEdit && !Adminprefs::DimonaVersie();
}

void TPersoneelOpdrachtenForm::UpdateRLAction()
{
    if (FARL)
        FARL->setEnabled(RLEnabled());
}

void TPersoneelOpdrachtenForm::ARLExecute()
{
    // The mark is lowered however the method ends, also by an exception, so the same changes are
    // not offered again on closing.
    const auto cleared = qScopeGuard([this] { FModified = false; });
    const int psID = FOpdrachten->ParamByName(S("PS_ID"))->AsInteger();
    Rllink::ShowRLForm(1, psID, FDSOpdrachten);
}

// Asked when the list closes after an assignment in the RL documents changed.
void TPersoneelOpdrachtenForm::OfferRL()
{
    if (!FModified || !FRLAllowed || !OfferRL1() || Adminprefs::DimonaVersie()
        || Adminprefs::TypeSchool() == tsSocialePromotie)
        return;
    // Lowered before the question, so that a "no" is final for these changes.
    FModified = false;
    if (Qumodlg::QumoQuestion(S("De officiele opdrachten zijn gewijzigd. Wilt U een RL1 aanmaken ?")) == mrYes)
        RunUserAction([this] { ARLExecute(); });
}

// --- remark and flags

void TPersoneelOpdrachtenForm::InvoegenPCode()
{
    auto* list = findChild<QListWidget*>(S("LBPCodes"));
    if (!list || !list->currentItem() || !FOpdrachten->Active())
        return;
    // Outside editing the record is first put in edit state; if that is refused nothing is
    // inserted.
    if (FOpdrachten->State() == dsBrowse && !EditRecord())
        return;
    // Replaces the whole remark by the code; text that was there is not kept.
    FOpdrachten->FieldByName(S("OP_OPMERKING"))->SetAsString(list->currentItem()->text());
}

void TPersoneelOpdrachtenForm::RefreshFlagCaptions()
{
    FFlagCaptions->RefreshCache();
    if (QWidget* extra = findChild<QWidget*>(S("TSExtra")))
        Pstabs::ApplyFlagCaptions(extra, *FFlagCaptions);
}

// --- preferred structures

void TPersoneelOpdrachtenForm::LimitToPreferred(const QString& editor, bool on)
{
    TIDList& preferred = IDLHoofdstructuren();
    if (preferred.IsEmpty())
        return;
    const auto lift = [](TDataSet* list) {
        list->SetFiltered(false);
        list->SetFilter(QString());
    };
    TDataSet& ds = *FOpdrachten;
    if (editor == QLatin1String("LUHoofdstructuur")) {
        if (!on) {
            // Lifts only a filter set by this method, recognised by its opening bracket. The limit
            // to the service relation, set in LimitHoofToRelation, starts without one and stays.
            if (FHoof->Filter().startsWith(QLatin1String("(P_ID IN ")))
                lift(FHoof);
            return;
        }
        FHoof->SetFilter(S("(P_ID IN (%1))").arg(preferred.GetAsString()));
        FHoof->SetFiltered(true);
        return;
    }
    // Leaving the editor, or not having the link tables open, gives the office or subject list
    // back in full.
    if (!on || !FAmbtHS->Active() || !FVakAmbtHS->Active()) {
        lift(editor == QLatin1String("LEAmbt") ? static_cast<TDataSet*>(FAmbt) : FVak);
        return;
    }
    TField* hoof = ds.FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"));
    TField* ambt = ds.FieldByName(S("OP_AMBT_FK"));
    if (!Editing() || hoof->IsNull())
        return;
    QStringList ids;
    if (editor == QLatin1String("LEAmbt")) {
        // Gathers the offices linked to the chosen structure, provided that structure is a
        // preferred one. If it is not, nothing is gathered and the list is left as it is, so the
        // user does not face an empty list.
        for (FAmbtHS->First(); !FAmbtHS->Eof(); FAmbtHS->Next())
            if (FAmbtHS->FieldByName(S("AC_HOOFDSTRUCTUUR_FKP"))->AsLargeInt() == hoof->AsLargeInt()
                && preferred.IndexOf(int(hoof->AsLargeInt())) >= 0)
                ids << FAmbtHS->FieldByName(S("AC_AMBT_FK"))->AsString();
        if (!ids.isEmpty()) {
            FAmbt->SetFilter(S("AM_ID IN (%1)").arg(ids.join(S(", "))));
            FAmbt->SetFiltered(true);
        }
        return;
    }
    if (ambt->IsNull())
        return;
    for (FVakAmbtHS->First(); !FVakAmbtHS->Eof(); FVakAmbtHS->Next()) {
        // Unlike FieldByName elsewhere, a column that is absent here is tested for below and
        // leaves the row out.
        TField* hs = FVakAmbtHS->FindField(S("OA_HOOFDSTRUCTUUR_FKP"));
        TField* am = FVakAmbtHS->FindField(S("OA_AMBT_FK"));
        if (hs && am && hs->AsLargeInt() == hoof->AsLargeInt() && am->AsLargeInt() == ambt->AsLargeInt()
            && preferred.IndexOf(int(hoof->AsLargeInt())) >= 0)
            ids << FVakAmbtHS->FieldByName(S("OA_OFFICIEELVAK_FK"))->AsString();
    }
    if (!ids.isEmpty()) {
        FVak->SetFilter(S("OV_ID IN (%1)").arg(ids.join(S(", "))));
        FVak->SetFiltered(true);
    }
}

// The focus usually lands on a part inside a composite editor, so the search climbs from the
// widget to the first ancestor with one of the three names. The event is only observed and goes on
// to the base class.
bool TPersoneelOpdrachtenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (QObject* o = watched; o; o = o->parent()) {
            const QString name = o->objectName();
            if (name == QLatin1String("LUHoofdstructuur") || name == QLatin1String("LEAmbt")
                || name == QLatin1String("LEVak")) {
                const bool on = event->type() == QEvent::FocusIn;
                RunUserAction([this, name, on] { LimitToPreferred(name, on); });
                break;
            }
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// --- pages

void TPersoneelOpdrachtenForm::BuildRulePages()
{
    // Replacement.
    auto* vervanging = findChild<QWidget*>(S("TSVervanging"));
    Pstabs::TFieldRows vrows(vervanging, FDSOpdrachten);
    const struct
    {
        const char* Field;
        const char* Name;
        TQumoClientDataSet* List;
        const char* Key;
        const char* Display;
    } combos[] = {{"OP_VERVANGTPERSONEEL_FK", "LEVervangtPersoneel", FVervanger, "PS_ID", "PS_DESCRIPTION"},
                  {"OP_VERVANGTDO_FK", "LEVervangtDO", FVervangtDO, "DO_ID", "DO_DESCRIPTION"},
                  {"OP_VERVANGTOPDRACHT_FK", "LEVervangtOpdracht", FVervangtOpdracht, "OP_ID", "OP_DESCRIPTION"}};
    for (const auto& c : combos) {
        auto* edit = Named<TQumoLookupEdit>(S(c.Name), vervanging);
        edit->SetLookupDataSet(c.List, S(c.Key), S(c.Display));
        edit->Bind(FDSOpdrachten, S(c.Field));
        vrows.Add(c.Field, edit);
    }
    if (auto* opdracht = findChild<TQumoLookupEdit*>(S("LEVervangtOpdracht")))
        opdracht->OnDropDown = [this](qint64&) { FilterVervangtOpdracht(); };

    // Interruptions bound to the assignment.
    auto* onderbrekingen = findChild<QWidget*>(S("TSDienstonderbrekingen"));
    auto* layout = new QVBoxLayout(onderbrekingen);
    auto* tools = Named<QToolBar>(S("TBDOPerOpdracht"), onderbrekingen);
    const struct
    {
        const char* Name;
        const char* Caption;
        std::function<void()> Run;
    } actions[] = {
        {"ADONieuw", "Nieuw", [this] { FDOPerOpdracht->Append(); }},
        {"ADOBewaren", "Bewaren", [this] { FDOPerOpdracht->Post(); }},
        {"ADOAnnuleren", "Annuleren", [this] { FDOPerOpdracht->Cancel(); }},
        {"ADOVerwijderen", "Verwijderen", [this] {
             if (!FDOPerOpdracht->IsEmpty())
                 FDOPerOpdracht->Delete();
         }}};
    for (const auto& a : actions) {
        QAction* action = tools->addAction(S(a.Caption));
        action->setObjectName(S(a.Name));
        connect(action, &QAction::triggered, this, Guarded(a.Run));
    }
    layout->addWidget(tools);
    auto* grid = Schermdelen::Grid(onderbrekingen, "GRDOPerOpdracht", FDSDOPerOpdracht);
    // The grid is for choosing a row; changes go through the detail editors below it.
    grid->SetReadOnly(true);
    layout->addWidget(grid, 1);
    auto* detail = new QWidget(onderbrekingen);
    Pstabs::TFieldRows drows(detail, FDSDOPerOpdracht);
    auto* keuze = Schermdelen::Keuze(detail, "LEOpdrachtDO", FSelectOpdrachtDO, "DO_ID", "DO_DESCRIPTION");
    keuze->Bind(FDSDOPerOpdracht, S("OD_DIENSTONDERBREKING_FK"));
    drows.Add("OD_DIENSTONDERBREKING_FK", keuze);
    drows.Edit("OD_UREN", "EDODUren");
    drows.Date("OD_EINDDATUM", "EDODEinddatum");
    if (auto* form = drows.Layout()) {
        // The captions are given by row number and follow the order in which the three editors
        // were added above. A row put in between shifts them.
        for (int row = 0; row < form->rowCount(); ++row)
            if (auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)
                                                        ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                                        : nullptr))
                label->setText(row == 0 ? S("D&ienstonderbreking") : row == 1 ? S("&Uren") : S("&Einddatum"));
    }
    layout->addWidget(detail);

    // Remark page: the P-codes of the replacement pool.
    auto* opmerkingen = findChild<QWidget*>(S("TSOpmerkingen"));
    auto* pbox = new QWidget(opmerkingen);
    auto* playout = new QVBoxLayout(pbox);
    playout->addWidget(new QLabel(S("P-Codes\r\nvervangingspool"), pbox));
    auto* pcodes = Named<QListWidget>(S("LBPCodes"), pbox);
    for (const TPCode& code : PCodes())
        pcodes->addItem(code.Code);
    auto* uitleg = Named<QLabel>(S("LPCodeUitleg"), pbox);
    uitleg->setWordWrap(true);
    connect(pcodes, &QListWidget::currentRowChanged, this, [uitleg](int row) {
        // The row is -1 when nothing is selected, which empties the explanation.
        uitleg->setText(row >= 0 && row < PCodes().size() ? PCodes().at(row).Uitleg : QString());
    });
    auto* invoegen = Named<QPushButton>(S("BInvoegen"), S("&Invoegen"), pbox);
    connect(invoegen, &QPushButton::clicked, this, Guarded([this] { InvoegenPCode(); }));
    playout->addWidget(pcodes, 1);
    playout->addWidget(uitleg);
    playout->addWidget(invoegen);
    if (auto* form = qobject_cast<QFormLayout*>(opmerkingen->layout()))
        form->addRow(pbox);

    // Flag captions again from the server.
    auto* extra = findChild<QWidget*>(S("TSExtra"));
    auto* vlaggen = Named<QToolButton>(S("BVlagCaptions"), extra);
    vlaggen->setText(S("Benamingen"));
    vlaggen->setToolTip(S("Benamingen vlaggen opnieuw ophalen"));
    connect(vlaggen, &QToolButton::clicked, this, Guarded([this] { RefreshFlagCaptions(); }));
    if (auto* form = qobject_cast<QFormLayout*>(extra->layout()))
        form->addRow(vlaggen);

    // The RL button beside the list.
    FARL = Named<QAction>(S("ARL"), S("RL"), this);
    FARL->setToolTip(S("Nieuwe RL aanmaken"));
    connect(FARL, &QAction::triggered, this, Guarded([this] {
                // Tested again at the moment of the click, in case the state changed without the
                // button having been updated.
                if (RLEnabled())
                    ARLExecute();
            }));
    if (auto* toolbar = findChild<QToolBar*>(S("TBOpdrachten")))
        toolbar->addAction(FARL);

    // The preferred main structures limit the structure, office and subject
    // lists while their editor has the focus.
    for (const char* name : {"LUHoofdstructuur", "LEAmbt", "LEVak"})
        if (QWidget* editor = findChild<QWidget*>(S(name))) {
            editor->installEventFilter(this);
            // A composite editor passes the focus to an inner widget, so its children are watched
            // too. Those added after this point would not be.
            for (QWidget* child : editor->findChildren<QWidget*>())
                child->installEventFilter(this);
        }

    // The editors whose values go to the department.
    QList<QWidget*> zerozu;
    // A name without a widget is passed over, so a renamed editor silently loses its marking.
    for (const char* name :
         {"EDAantalUren", "EDVolledigeUren", "LEAmbt", "EDBeginDatum", "EDEindDatum", "LEVak", "LEGelijkstelVak",
          "LUGelijkstelOndv", "LUGraad", "LURichtGraad", "LUOnderwijsvorm", "LUAdmToestand", "LUHoofdstructuur",
          "LULeerjaar", "LUOpleidingsvorm", "LUMeldingRW", "LUTadd", "EDTBSOB", "EDTBSOBAfstand", "LUPool", "LUTivoli",
          "LUMandaat", "CBVolledigJaar", "CBTAO", "CBGeenKandidaatVEVO", "CBGeenKandidaatTaal",
          "CBGeenKandidaatHoofdambt", "LEVervangtDO", "LEVervangtPersoneel", "MEOpmerking", "EDTADDInfo", "EDTAOInfo",
          "EDTBSOBInfo"})
        if (QWidget* widget = findChild<QWidget*>(S(name)))
            zerozu << widget;
    for (QWidget* widget : zerozu)
        Pstabs::PaintZerozu({widget});
}
