/*
 * Gets the rows for entering absences per half day ready, from dataset to grid. The constructor
 * hangs computed fields and handlers on a dataset that belongs to the caller, and an after-open
 * handler gives its fields their look at each opening. From then on a typed code passes through
 * CodeChange, which keeps the code text and its hidden id in step, until StuurWijzigingen sends
 * the changed rows. The codes dataset is shared by that check and by the grid's drop-down lists,
 * so it has to be filled through OpenCodes before codes can be entered. The loose functions read
 * what a class and its calendar allow, and each sets its parameters on a closed dataset before
 * opening it.
 */
#include "Afwingaverijen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVariant>

namespace Afwingaverijen {

namespace {

// In pixels, as ToonBandKolommen hands it to ToonVeld for the compulsory-schooling columns.
constexpr int cLPBreedte = 28;

// Whether a column shows is its field's: the grid keeps it when the rows are
// read again. A change lays the grid out anew, so it comes before the grid's
// own order and widths.
// Shown or not; a shown compulsory-school column of the nursery is narrow.
void ToonVeld(TQumoDBgrid& grid, const QString& name, bool tonen, int breedte = 0)
{
    // A grid without a dataset, or a name the rows don't have, is passed over silently. The width
    // is written even when it is the default 0, so a call without one replaces an earlier pixel
    // width.
    if (TDataSet* rijen = grid.DataSet())
        if (TField* field = rijen->FindField(name)) {
            field->SetVisible(tonen);
            field->SetDisplayPixels(breedte);
        }
}

} // namespace

bool GeenLes(const QString& code)
{
    return Admtypes::CodeIsVerlof(code) || Admtypes::CodeIsPedStudiedag(code) || Admtypes::CodeIsFacultVerlofdag(code);
}

// Splits the day's text at the first "@". With "A@B" the position is 1, so "A" is the morning and
// "B" the afternoon, and each is kept only if GeenLes accepts it. With `heleDag` a text such as "
// a " without "@" gives "A" for both halves and skips that test; a text with "@" is treated the
// same whatever `heleDag` says. Nothing here ties `manager` to `kalDag`, so the caller must hand
// over two that belong together.
void LeesKalenderDag(TQumoClientDataSet& kalDag, TRangeManager& manager, int klasID, const QDate& datum,
                     bool heleDag, QString& vm, QString& nm)
{
    // Emptied first, so the early return below reports two halves with lessons instead of what the
    // caller's strings held before.
    vm.clear();
    nm.clear();
    kalDag.Close();
    // Closes the dataset on each way out: the early returns, the normal end and an exception from
    // Open or MapWeek.
    const auto sluit = qScopeGuard([&kalDag] { kalDag.Close(); });
    kalDag.ParamByName(S("KL_ID"))->SetValue(klasID);
    kalDag.ParamByName(S("WERKDATUM"))->SetValue(datum);
    kalDag.Open();
    QStringList week;
    manager.MapWeek(datum, week);
    if (week.isEmpty())
        return;
    const QString dag = week.first();
    const int at = dag.indexOf(QLatin1Char('@'));
    if (at < 0 && heleDag) {
        vm = dag.trimmed().toUpper();
        nm = vm;
        return;
    }
    const QString ochtend = (at < 0 ? dag : dag.left(at)).trimmed().toUpper();
    const QString middag = (at < 0 ? QString() : dag.mid(at + 1)).trimmed().toUpper();
    if (GeenLes(ochtend))
        vm = ochtend;
    if (GeenLes(middag))
        nm = middag;
}

// The two parameters are always opposites: with `kalender` true KALENDER is "+" and LEERLING "-",
// otherwise the other way round.
void OpenCodes(TQumoClientDataSet& codes, int isID, bool kalender)
{
    codes.Close();
    codes.ParamByName(S("IS_ID"))->SetValue(isID);
    codes.ParamByName(S("KALENDER"))->SetValue(S(kalender ? "+" : "-"));
    codes.ParamByName(S("LEERLING"))->SetValue(S(kalender ? "-" : "+"));
    codes.Open();
}

// The flags add up over the rows and are never reset: a class with the structures 311 and 121 gets
// both MCode and Kleuter. A class without structures keeps all three false.
THoofdstructuren LeesHoofdstructuren(TQumoClientDataSet& hoofdstructuren, int klasID)
{
    THoofdstructuren result;
    hoofdstructuren.Close();
    hoofdstructuren.ParamByName(S("KL_ID"))->SetValue(klasID);
    hoofdstructuren.Open();
    for (hoofdstructuren.First(); !hoofdstructuren.Eof(); hoofdstructuren.Next()) {
        const QString code = hoofdstructuren.FieldByName(S("P_CODE"))->AsString().trimmed();
        if (code == S("312") || code == S("311") || code == S("321") || code == S("315"))
            result.MCode = true;
        if (code == S("221"))
            result.HCode = true;
        if (code.startsWith(QLatin1Char('1')))
            result.Kleuter = true;
    }
    hoofdstructuren.Close();
    return result;
}

// --- TAfwIngaveRijen

TAfwIngaveRijen::TAfwIngaveRijen(TQumoClientDataSet& rijen, TQumoClientDataSet& codes, TOpties opties,
                                 std::function<int()> instelling, std::function<QDate()> datum)
    : FRijen(rijen), FCodes(codes), FOpties(opties), FInstelling(std::move(instelling)), FDatum(std::move(datum))
{
    // Changes wait in the screen until processing.
    FRijen.SetAutoCommit(false);
    FRijen.SetIDField(S("J_ID"));
    for (const char* name : {"LL_ID", "LB_ID", "IU_ID", "IS_ID"})
        FRijen.AddCalcField(S(name), TFieldType::ftInteger);
    FRijen.AddCalcField(S("IsLeerplichtig"), TFieldType::ftString, 1);
    if (FOpties.Deeltijds)
        FRijen.AddCalcField(S("IsDeeltijdsLeerplichtig"), TFieldType::ftString, 1);
    for (const char* name : {"VerlofVM", "VerlofNM"})
        FRijen.AddCalcField(S(name), TFieldType::ftString, 1);
    // This handler and the ones below capture `this`, so the object must stay at its address for
    // as long as the dataset can still calculate, open or change fields.
    FRijen.OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    FRijen.AfterOpen = [this](TDataSet& dataSet) {
        if (FOpties.AlleLabels)
            dataSet.SetDisplayLabels({{"J_ID", "ID"},
                                      {"J_JOBID", "Job ID"},
                                      {"J_INTEGER1", "Leerling ID"},
                                      {"J_INTEGER2", "Loopbaan ID"},
                                      {"J_INTEGER3", "Inschrijving ID"},
                                      {"J_TEXT3", "Sortering naam"},
                                      {"J_TEXT4", "Sortering voornaam"},
                                      {"J_DATE1", "Geboortedatum"},
                                      {"J_INTEGER6", "ID Bestaand VM"},
                                      {"J_INTEGER7", "ID Bestaande Code VM"},
                                      {"J_INTEGER9", "ID Bestaand NM"},
                                      {"J_INTEGER10", "ID Bestaande Code NM"},
                                      {"J_INTEGER8", "ID nieuwe code VM"},
                                      {"J_INTEGER11", "ID nieuwe code NM"},
                                      {"J_EXTRALONGTEXT1", "Bestaande opmerking VM"},
                                      {"J_EXTRALONGTEXT3", "Bestaande opmerking NM"}});
        // Set after the optional labels and regardless of the options. An entry column and the
        // computed column of the same half share one caption, VM or NM.
        dataSet.SetDisplayLabels({{"J_INTEGER12", "Nr"},
                                  {"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_SHORTTEXT2", "VM"},
                                  {"J_SHORTTEXT3", "NM"},
                                  {"J_EXTRALONGTEXT2", "Opmerking VM"},
                                  {"J_EXTRALONGTEXT4", "Opmerking NM"},
                                  {"IsLeerplichtig", "LP"},
                                  {"VerlofVM", "VM"},
                                  {"VerlofNM", "NM"}});
        if (FOpties.Deeltijds)
            dataSet.SetDisplayLabels({{"IsDeeltijdsLeerplichtig", "DLP"}});
        // Hidden but still in use: CalcFields reads J_INTEGER1 to J_INTEGER3 and J_DATE1, and
        // CodeChange writes J_INTEGER8 and J_INTEGER11.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                            "J_TEXT3", "J_TEXT4", "J_DATE1", "J_INTEGER13", "J_INTEGER6", "J_INTEGER7", "J_INTEGER9",
                            "J_INTEGER10", "J_INTEGER8", "J_INTEGER11", "J_EXTRALONGTEXT1", "J_EXTRALONGTEXT3",
                            "LL_ID", "LB_ID", "IU_ID", "IS_ID"});
        for (const char* name : {"J_INTEGER12", "J_TEXT1", "J_TEXT2", "IsLeerplichtig", "VerlofVM", "VerlofNM"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
        if (FOpties.Deeltijds)
            dataSet.FieldByName(S("IsDeeltijdsLeerplichtig"))->SetReadOnly(true);
        dataSet.FieldByName(S("J_INTEGER12"))->SetDisplayWidth(4);
        dataSet.FieldByName(S("J_TEXT1"))->SetDisplayWidth(20);
        dataSet.FieldByName(S("J_TEXT2"))->SetDisplayWidth(16);
        for (const char* name : {"J_SHORTTEXT2", "J_SHORTTEXT3", "VerlofVM", "VerlofNM"})
            dataSet.FieldByName(S(name))->SetDisplayWidth(6);
        for (const char* name : {"J_EXTRALONGTEXT2", "J_EXTRALONGTEXT4"})
            dataSet.FieldByName(S(name))->SetDisplayWidth(30);
        // Each code field is paired with the id field of its own half; crossing the two would
        // store the morning's code id with the afternoon.
        dataSet.FieldByName(S("J_SHORTTEXT2"))->OnChange = [this](TField& field) { CodeChange(field, "J_INTEGER8"); };
        dataSet.FieldByName(S("J_SHORTTEXT3"))->OnChange = [this](TField& field) { CodeChange(field, "J_INTEGER11"); };
    };
}

// Ends in one of three ways: no code (id cleared), a known code (id filled, text in the list's
// spelling) or a refused one (both cleared, with a warning). If the list holds "X1" with id 7,
// typing " x1 " is trimmed, found, gives id 7 and is rewritten as "X1".
void TAfwIngaveRijen::CodeChange(TField& field, const char* idField)
{
    // Rewriting or clearing the field below is itself a change and would call this method again.
    // The flag stops that second round, and the rollback resets it at each return and on an
    // exception.
    if (FCodeIsChanging)
        return;
    QScopedValueRollback guard(FCodeIsChanging, true);
    TField* id = field.DataSet()->FieldByName(S(idField));
    const QString tekst = field.AsString().trimmed();
    // Here only the id goes; the text in the field is left as it is.
    if (tekst.isEmpty() || tekst == S("(geen)")) {
        if (!id->IsNull())
            id->Clear();
        return;
    }
    // Among the codes the pupil is offered, without regard to case.
    if (FCodes.Active() && FCodes.Locate(S("AC_CODE"), QVariant(tekst), loCaseInsensitive)) {
        id->SetValue(FCodes.FieldByName(S("AC_ID"))->Value());
        const QString code = FCodes.FieldByName(S("AC_CODE"))->AsString();
        // Written back only when the spelling differs, which includes spaces around the typed
        // code.
        if (field.AsString() != code)
            field.SetAsString(code);
        return;
    }
    // Refused, and said: a code that silently vanished would read as typed.
    field.Clear();
    // Also reached when the codes dataset is closed: any text other than empty or "(geen)" is then
    // refused.
    if (!id->IsNull())
        id->Clear();
    Qumodlg::MessageDlg(S("\"%1\" is geen afwezigheidscode die deze leerling kan krijgen; de code werd niet "
                          "overgenomen.")
                            .arg(tekst),
                        mtWarning, mbOK);
}

// Runs for each row and asks for the institution and date anew, so a row calculated after the
// selection changed follows the new choice. The two schooling columns exclude each other: a pupil
// who counts as part-time gets true in that column and false in IsLeerplichtig.
void TAfwIngaveRijen::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LL_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER1"))->Value());
    dataSet.FieldByName(S("LB_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER2"))->Value());
    dataSet.FieldByName(S("IU_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER3"))->Value());
    dataSet.FieldByName(S("IS_ID"))->SetValue(FInstelling());
    const QDate datum = FDatum();
    const QDate geboren = dataSet.FieldByName(S("J_DATE1"))->AsDate();
    bool deeltijds = false;
    if (FOpties.Deeltijds) {
        // A missing or invalid birth date never reaches Dbchecks and yields false in both columns.
        deeltijds = geboren.isValid() && Dbchecks::IsDeeltijdsLeerplichtig(geboren, datum);
        dataSet.FieldByName(S("IsDeeltijdsLeerplichtig"))->SetAsString(Qumoutils::Boolchars(deeltijds));
    }
    // Without the Deeltijds option `deeltijds` is still false here, so the outcome rests on the
    // birth date and IsLeerplichtig alone.
    const bool leerplichtig = geboren.isValid() && !deeltijds && Dbchecks::IsLeerplichtig(geboren, datum);
    dataSet.FieldByName(S("IsLeerplichtig"))->SetAsString(Qumoutils::Boolchars(leerplichtig));
}

// Each look-up column pairs a row field with a field of the codes, so that choosing from the list
// supplies the code and its id together, the same pair that CodeChange keeps for typed text.
void TAfwIngaveRijen::ZetGrid(TQumoDBgrid& grid, TDataSource* source) const
{
    grid.SetDataSource(source);
    grid.SetEmptyText(S("Geen gegevens beschikbaar"));
    grid.SetReadOnly(false);
    grid.SetLookupColumn(S("J_SHORTTEXT2"), &FCodes, {S("AC_CODE"), S("AC_OMSCHRIJVING")},
                         {{S("J_SHORTTEXT2"), S("AC_CODE")}, {S("J_INTEGER8"), S("AC_ID")}}, true);
    grid.SetLookupColumn(S("J_SHORTTEXT3"), &FCodes, {S("AC_CODE"), S("AC_OMSCHRIJVING")},
                         {{S("J_SHORTTEXT3"), S("AC_CODE")}, {S("J_INTEGER11"), S("AC_ID")}}, true);
    grid.SetEditColumn(S("J_EXTRALONGTEXT2"));
    grid.SetEditColumn(S("J_EXTRALONGTEXT4"));
    grid.SetCheckBoxColumn(S("IsLeerplichtig"));
    if (FOpties.Deeltijds)
        grid.SetCheckBoxColumn(S("IsDeeltijdsLeerplichtig"));
}

// The schooling columns come straight after number, name and first name because freezing counts
// from the left. For toddlers that makes 3 + 1 = 4 frozen columns, or 3 + 2 = 5 with the Deeltijds
// option; for other classes the columns are hidden and 3 remain.
void TAfwIngaveRijen::ToonBandKolommen(TQumoDBgrid& grid, bool kleuter) const
{
    QStringList lp{S("IsLeerplichtig")};
    if (FOpties.Deeltijds)
        lp << S("IsDeeltijdsLeerplichtig");
    for (const QString& name : lp)
        ToonVeld(grid, name, kleuter, cLPBreedte);
    grid.SetColumnOrder(QStringList{S("J_INTEGER12"), S("J_TEXT1"), S("J_TEXT2")}
                        + lp
                        + QStringList{S("J_SHORTTEXT2"), S("VerlofVM"), S("J_SHORTTEXT3"), S("VerlofNM"),
                                      S("J_EXTRALONGTEXT2"), S("J_EXTRALONGTEXT4")});
    grid.SetFrozenColumns(kleuter ? 3 + int(lp.size()) : 3);
}

// `ingave` and `verlof` are independent, so a half can show its entry fields, its computed column,
// both or neither.
void TAfwIngaveRijen::ToonHalf(TQumoDBgrid& grid, bool voormiddag, bool ingave, bool verlof)
{
    ToonVeld(grid, S(voormiddag ? "J_SHORTTEXT2" : "J_SHORTTEXT3"), ingave);
    ToonVeld(grid, S(voormiddag ? "J_EXTRALONGTEXT2" : "J_EXTRALONGTEXT4"), ingave);
    ToonVeld(grid, S(voormiddag ? "VerlofVM" : "VerlofNM"), verlof);
}

bool TAfwIngaveRijen::StuurWijzigingen()
{
    // An edit still open in the grid is posted first, so that it is among the changes counted and
    // sent below.
    if (FRijen.State() == dsEdit || FRijen.State() == dsInsert)
        FRijen.Post();
    if (FRijen.ChangeCount() == 0)
        return false;
    FRijen.ApplyUpdates(0);
    return true;
}

} // namespace Afwingaverijen
