/*
 * Turns the career and attendance rows of a module variant into items with weighted counts, and
 * derives from those what the screen shows. TVWOLoopbanen holds the datasets, the lesson moments
 * and the three dates; its Add reads the current career row through the field map and then filters
 * the shared attendance dataset on that career. So datasets, moments and dates must be set before
 * the first Add, and CalcStats runs after the last. Changing the fundable flag goes the other way,
 * from the item through its bookmark back to its row. The functions in Vwoverificatie keep no
 * state.
 */
#include "Vwoverificatie.h"

#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cAanwezig = "AANWEZIG";
constexpr auto cVerantwoordAfwezig = "VERANTW_AFWEZIG";
constexpr auto cIngeschreven = "INGESCHREVEN";
// VWL_FLAGS of a lesson moment: lapsed (bit 1) and distance learning (bit 3).
constexpr int cVlagAfgelast = 2;
constexpr int cVlagAfstand = 8;

// A null pointer or null value gives an invalid date, which OpOfVoor and Tussen answer with false,
// so a missing date adds to no count.
QDate Datum(TField* field)
{
    if (!field || field->IsNull())
        return {};
    return Sysutils::DateTimeToQDate(field->AsDateTime());
}

QString Tekst(TField* field)
{
    return field && !field->IsNull() ? field->AsString() : QString();
}

bool OpOfVoor(const QDate& dag, const QDate& grens)
{
    return dag.isValid() && grens.isValid() && dag <= grens;
}

// Both bounds are exclusive, unlike in OpOfVoor: with R on 1 October and F on 29 October, only 2
// to 28 October lie between.
bool Tussen(const QDate& dag, const QDate& na, const QDate& voor)
{
    return dag.isValid() && na.isValid() && voor.isValid() && dag > na && dag < voor;
}

// The attendance dataset filtered on one career while it lives.
class TFilterGuard
{
public:
    TFilterGuard(TDataSet& dataSet, const QString& filter) : FDataSet(dataSet)
    {
        FDataSet.SetFilter(filter);
        FDataSet.SetFiltered(true);
    }
    ~TFilterGuard()
    {
        // This also runs during unwinding, where an exception leaving the destructor would end the
        // program. The filter is cleared, not put back to an earlier one.
        try {
            FDataSet.SetFiltered(false);
            FDataSet.SetFilter(QString());
        } catch (...) {
        }
    }
    TFilterGuard(const TFilterGuard&) = delete;
    TFilterGuard& operator=(const TFilterGuard&) = delete;

private:
    TDataSet& FDataSet;
};

// p < ratio * (p + a), exactly on the raw units; ratio in tenths.
bool Onder(Currency p, Currency a, int tienden)
{
    // Multiplying out avoids a division and its rounding. For 3 against 5 with 4 tenths, 300000 <
    // 320000 holds, as 37.5% is under 40%. Exactly 40% is not under it, and a zero sum gives
    // false.
    return p.Raw() * 10 < (p + a).Raw() * tienden;
}

} // namespace

// --- TVWOLoopbaanFieldMap

TVWOLoopbaanFieldMap::TVWOLoopbaanFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    // A virtual call from the base constructor cannot reach this override, so the fields are
    // looked up here, after the null initialisers have run.
    TVWOLoopbaanFieldMap::InitFields();
}

TVWOLoopbaanFieldMap::~TVWOLoopbaanFieldMap() = default;

void TVWOLoopbaanFieldMap::InitFields()
{
    TFieldMap::InitFields();
    VL_Van = FieldByName(S("VL_Van"));
    VL_ID = FieldByName(S("VL_ID"));
    LL_Geboortedatum = FieldByName(S("LL_Geboortedatum"));
    LL_Naam = FieldByName(S("LL_Naam"));
    LL_Voornaam = FieldByName(S("LL_Voornaam"));
    VL_FLAGS = FieldByName(S("VL_FLAGS"));
    VL_Tot = FieldByName(S("VL_Tot"));
    VL_STOPZETTINGSDATUM = FieldByName(S("VL_STOPZETTINGSDATUM"));
    VL_PLAATSINGSSTATUS = FieldByName(S("VL_PLAATSINGSSTATUS"));
    VL_ToelatingsVoorwaarde = FieldByName(S("VL_ToelatingsVoorwaarde"));
    VL_VrijstellingBetaling = FieldByName(S("VL_VrijstellingBetaling"));
    VL_VrijstellingHint = FieldByName(S("VL_VrijstellingHint"));
    VL_ToelatingsProefResultaat = FieldByName(S("VL_ToelatingsProefResultaat"));
    VL_ToelatingsProefOpmerking = FieldByName(S("VL_ToelatingsProefOpmerking"));
    VL_MotivatieVrijstelling = FieldByName(S("VL_MotivatieVrijstelling"));
    VL_VerificatieBeslissing = FieldByName(S("VL_VerificatieBeslissing"));
    vl_VerificatieMotivering = FieldByName(S("vl_VerificatieMotivering"));
    LL_ID = FieldByName(S("LL_ID"));
}

// --- TVWOLoopbaanItem

QUMO_BEGIN_CLASS(TVWOLoopbaanItem, TCollectionItem)
QUMO_END_CLASS

TVWOLoopbaanItem::TVWOLoopbaanItem() : FAfwezigheden(std::make_unique<TVWOAfwezigheden>()) {}

TVWOLoopbaanItem::~TVWOLoopbaanItem() = default;

TVWOLoopbanen* TVWOLoopbaanItem::Loopbanen() const
{
    // The cast is unchecked: an item must live in a TVWOLoopbanen, whose Add creates it.
    return static_cast<TVWOLoopbanen*>(Collection());
}

// The order matters: the second step filters on VL_ID and compares lesson days with Van and Tot,
// all filled by the first.
void TVWOLoopbaanItem::Initialize()
{
    ReadFromDataset();
    ReadAfwezigheden();
}

// The career dataset must stand on the wanted row and the list must have its field map; Add sees
// to the latter.
void TVWOLoopbaanItem::ReadFromDataset()
{
    const TVWOLoopbaanFieldMap& map = *Loopbanen()->VWOLoopbaanFieldmap();
    VL_ID = map.VL_ID->AsInteger();
    Vlags = map.VL_FLAGS->IsNull() ? 0 : map.VL_FLAGS->AsInteger();
    Naam = Tekst(map.LL_Naam);
    Voornaam = Tekst(map.LL_Voornaam);
    Van = Datum(map.VL_Van);
    Tot = Datum(map.VL_Tot);
    Stopzettingsdatum = Datum(map.VL_STOPZETTINGSDATUM);
    Plaatsingsstatus = Tekst(map.VL_PLAATSINGSSTATUS);
    Geboortedatum = Datum(map.LL_Geboortedatum);
    ToelatingsVoorwaarde = Tekst(map.VL_ToelatingsVoorwaarde);
    VrijstellingBetaling = Tekst(map.VL_VrijstellingBetaling);
    VrijstellingHint = Tekst(map.VL_VrijstellingHint);
    // The prefix is written even when both fields are null, so this text is never empty.
    ToelatingsproefOpmerking = Sysutils::Format(S("resultaat: %s\r\n%s"),
                                                {Tekst(map.VL_ToelatingsProefResultaat),
                                                 Tekst(map.VL_ToelatingsProefOpmerking)});
    MotivatieVrijstelling = Tekst(map.VL_MotivatieVrijstelling);
    VerificatieBeslissing = Tekst(map.VL_VerificatieBeslissing);
    VerificatieMotivering = Tekst(map.vl_VerificatieMotivering);
    LL_ID = map.LL_ID->IsNull() ? 0 : map.LL_ID->AsInteger();
    // UpdateFinancierbaarheid returns to the row with this after the dataset has moved on.
    Bookmark = map.DataSet()->GetBookmark();
}

// Weighs the absences first, then counts the lesson moments within the career; attendance is what
// is left after subtracting. Of 10 moments with two plain absences and one justified, 2.3 is
// absence and 7.7 attendance. The cursor of the shared attendance dataset is moved.
void TVWOLoopbaanItem::ReadAfwezigheden()
{
    TVWOLoopbanen& lijst = *Loopbanen();
    TDataSet& afw = *lijst.AfwezighedenDataset();
    const QDate r = lijst.RegistratieMoment();
    const QDate f = lijst.FotoMoment();
    const QDate s = lijst.ServerDatum();
    TFilterGuard filter(afw, S("VL_ID = ") + QString::number(VL_ID));
    // List and counts start afresh, so reading the same career again does not add up twice.
    FAfwezigheden->Clear();
    AantalAfwezigheden = AantalAfwVoorReg = AantalAfwVoorFoto = AantalAfwTussenRegEnFoto = Currency();
    Aantalaanwezigheden = AantalAanwVoorReg = AantalAanwVoorFoto = AantalAanwTussenRegEnFoto = Currency();

    TField* datum = afw.FieldByName(S("VWL_DATUM"));
    TField* status = afw.FieldByName(S("VAC_PARTICIPATIESTATUS"));
    TField* les = afw.FieldByName(S("VWP_LES_FK"));
    TField* code = afw.FieldByName(S("VAC_CODE"));
    TField* id = afw.FieldByName(S("VWP_ID"));
    TField* vlaggen = afw.FieldByName(S("VWL_FLAGS"));
    for (afw.First(); !afw.Eof(); afw.Next()) {
        const QDate dag = Datum(datum);
        if (!OpOfVoor(dag, s))
            continue;
        const QString st = Tekst(status);
        if (st == S(cAanwezig))
            continue;
        const int lesID = les->IsNull() ? 0 : les->AsInteger();
        if (lesID <= 0)
            continue;
        const QString c = Tekst(code);
        // Added before the flags are tested, so LesmomentRegel still finds an absence in a lapsed
        // or distance lesson, though it weighs nothing. An empty code is stored as a space, which
        // LesmomentRegel takes for present.
        FAfwezigheden->AddAfwezigheid(id->AsInteger(), 0, lesID, c.isEmpty() ? QLatin1Char(' ') : c.at(0));
        const int v = vlaggen->IsNull() ? 0 : vlaggen->AsInteger();
        if ((v & (cVlagAfgelast | cVlagAfstand)) != 0)
            continue;
        // Raw units are ten-thousandths, so 3000 is 0.3. Every status that gets here other than
        // the justified one, an empty one included, weighs a full 1.
        const Currency w = st == S(cVerantwoordAfwezig) ? Currency::FromRaw(3000) : Currency(1);
        AantalAfwezigheden += w;
        // The periods overlap: with F after R, an absence on or before R also counts as one before
        // F.
        if (OpOfVoor(dag, r))
            AantalAfwVoorReg += w;
        if (OpOfVoor(dag, f))
            AantalAfwVoorFoto += w;
        if (Tussen(dag, r, f))
            AantalAfwTussenRegEnFoto += w;
    }

    // Without lesson moments the attendance ends at zero, while the absences keep their counts.
    if (TVWOLEsMomenten* momenten = lijst.Lesmomenten()) {
        for (int i = 0; i < momenten->Count(); ++i) {
            const TVWOLesMoment& m = *momenten->GetLesMoment(i);
            const QDate dag = Sysutils::DateTimeToQDate(m.Lesdag());
            // Both end days belong to the career; one lacking either date gets no attendance.
            if (m.Vervalt() || !OpOfVoor(dag, s) || !Van.isValid() || !Tot.isValid() || dag < Van || dag > Tot)
                continue;
            Aantalaanwezigheden += 1;
            if (OpOfVoor(dag, r))
                AantalAanwVoorReg += 1;
            if (OpOfVoor(dag, f))
                AantalAanwVoorFoto += 1;
            if (Tussen(dag, r, f))
                AantalAanwTussenRegEnFoto += 1;
        }
    }
    // Absences can outweigh the counted moments, say 3 against 2; the attendance then becomes 0,
    // not -1.
    const auto min = [](Currency& aanw, Currency afw) { aanw = aanw - afw < Currency() ? Currency() : aanw - afw; };
    min(Aantalaanwezigheden, AantalAfwezigheden);
    min(AantalAanwVoorReg, AantalAfwVoorReg);
    min(AantalAanwVoorFoto, AantalAfwVoorFoto);
    min(AantalAanwTussenRegEnFoto, AantalAfwTussenRegEnFoto);
}

// Takes whatever row the dataset stands on, so call it only while that is this career's row.
void TVWOLoopbaanItem::RefreshBookmark()
{
    Bookmark = Loopbanen()->Dataset()->GetBookmark();
}

bool TVWOLoopbaanItem::Financierbaarheid() const
{
    return (Vlags & Vwoloopbaan::VlagFinancierbaar) != 0;
}

void TVWOLoopbaanItem::SetFinancierbaarheid(bool value)
{
    if (value)
        Vlags |= Vwoloopbaan::VlagFinancierbaar;
    else
        Vlags &= ~Vwoloopbaan::VlagFinancierbaar;
    UpdateFinancierbaarheid();
}

// Moves the shared career dataset to this row, so a caller looping over it loses its place. Vlags
// is written whole, with the other bits as the item holds them.
void TVWOLoopbaanItem::UpdateFinancierbaarheid()
{
    TDataSet& ds = *Loopbanen()->Dataset();
    ds.GotoBookmark(Bookmark);
    ds.Edit();
    Loopbanen()->VWOLoopbaanFieldmap()->VL_FLAGS->SetAsInteger(Vlags);
    // A client dataset keeps a posted change in memory until it is applied; for another dataset
    // the post is enough.
    if (auto* cds = dynamic_cast<TQumoClientDataSet*>(&ds)) {
        ds.Post();
        cds->ApplyUpdates(0);
    } else {
        ds.Post();
    }
    RefreshBookmark();
}

// A stop date alone is not enough: status INGESCHREVEN, in upper or lower case, means not stopped.
// An empty status with a stop date does count as stopped.
bool TVWOLoopbaanItem::IsGestopt() const
{
    return Stopzettingsdatum.isValid() && Plaatsingsstatus.toUpper() != S(cIngeschreven);
}

// --- TVWOLoopbanen

TVWOLoopbanen::TVWOLoopbanen() = default;

TVWOLoopbanen::~TVWOLoopbanen() = default;

void TVWOLoopbanen::SetDataset(TDataSet* dataSet)
{
    FDataset = dataSet;
    // The old map holds fields of the previous dataset, so it goes first. A dataset that is still
    // closed gets its map later, in Add.
    FFieldMap.reset();
    if (dataSet && dataSet->Active())
        FFieldMap = std::make_unique<TVWOLoopbaanFieldMap>(dataSet);
}

TVWOLoopbaanItem* TVWOLoopbanen::Add()
{
    if (FDataset && !FFieldMap && FDataset->Active())
        FFieldMap = std::make_unique<TVWOLoopbaanFieldMap>(FDataset);
    // Checked before an item is made, so a refusal leaves the list as it was.
    if (!FDataset || !FFieldMap || !FAfwezigheden)
        Qumoutils::RaiseClientError(S("Een dataset of lijst is niet opgegeven in vwoloopbaan collection."));
    TVWOLoopbaanItem* item = TCollectionOf<TVWOLoopbaanItem>::Add();
    try {
        item->Initialize();
    } catch (...) {
        // The new item is the last one; removing it keeps a half-read career out of the list and
        // the statistics.
        Delete(Count() - 1);
        throw;
    }
    return item;
}

void TVWOLoopbanen::CalcStats()
{
    FStats.fill(0);
    for (int i = 0; i < Count(); ++i) {
        const TVWOLoopbaanItem& item = *Items(i);
        if (!item.VerificatieBeslissing.isEmpty())
            ++FStats[csVerif];
        if (item.Financierbaarheid()) {
            ++FStats[csFinancierbaar];
            // Only fundable careers are divided by exemption, on the first letter. An empty value
            // counts as none; a letter other than D, V or G lands in no group, so the three groups
            // may add up to less than csFinancierbaar.
            const QChar eerste = item.VrijstellingBetaling.isEmpty() ? QChar() : item.VrijstellingBetaling.at(0);
            if (eerste == QLatin1Char('D'))
                ++FStats[csDeelvrijstelling];
            else if (eerste == QLatin1Char('V'))
                ++FStats[csVolledigVrij];
            else if (eerste.isNull() || eerste == QLatin1Char('G'))
                ++FStats[csGeenVrijStelling];
        } else {
            ++FStats[csNietFinancierbaar];
        }
    }
}

// --- the screen's rules

namespace Vwoverificatie {

// Below 40% attendance up to R is not fundable, from 60% it is. Between those, the share between R
// and F decides at 50%. With 5 against 5 and then 3 against 1, the first is undecided and 75%
// gives ProgFinanFotom. No counts at all up to R gives ProgFinanZelf.
TPrognose Prognose(Currency p, Currency a, Currency t, Currency u)
{
    if (p + a > Currency()) {
        if (Onder(p, a, 4))
            return TPrognose::ProgNietFinan;
        if (!Onder(p, a, 6))
            return TPrognose::ProgFinan;
        if (t + u > Currency())
            return Onder(t, u, 5) ? TPrognose::ProgNietFinanFotom : TPrognose::ProgFinanFotom;
        return TPrognose::Normaal;
    }
    return TPrognose::ProgFinanZelf;
}

TPrognose Prognose(const TVWOLoopbaanItem& item)
{
    return Prognose(item.AantalAanwVoorReg, item.AantalAfwVoorReg, item.AantalAanwTussenRegEnFoto,
                    item.AantalAfwTussenRegEnFoto);
}

QList<TMaand> Registratiemaanden(const QDate& van, const QDate& tot)
{
    QList<TMaand> maanden;
    if (!van.isValid() || !tot.isValid())
        return maanden;
    for (QDate d = van; d <= tot; d = Sysutils::IncMonth(d, 1)) {
        // The range covers the whole calendar month, also when `van` falls halfway: 15 February
        // 2024 gives 1 to 29 February.
        const QDate eerste(d.year(), d.month(), 1);
        maanden.append({Sysutils::FormatDateTime(S("mmmm yyyy"), d),
                        TMonthRange(eerste, eerste.addDays(eerste.daysInMonth() - 1))});
    }
    return maanden;
}

QStringList Statistieken(int aantal, const TStatArray& stats, int lestijden)
{
    // Lesson hours are careers times periods: 20 careers, 15 of them fundable, with 40 periods
    // give 800 and 600.
    return {Sysutils::Format(S("Cursisten: %d,  geverifieerd: %d,  niet geverifieerd: %d."),
                             {aantal, stats[csVerif], aantal - stats[csVerif]})
                + Sysutils::Format(S("   -   Financierbaar : %d,  Niet financierbaar: %d."),
                                   {stats[csFinancierbaar], stats[csNietFinancierbaar]}),
            Sysutils::Format(S("Aantal lesuren cursist: %d,  financierbare lesuren: %d"),
                             {aantal * lestijden, stats[csFinancierbaar] * lestijden}),
            Sysutils::Format(S("Vrijstelling betaling;  Geen: %d, Gedeeltelijk: %d, Volledig: %d "),
                             {stats[csGeenVrijStelling], stats[csDeelvrijstelling], stats[csVolledigVrij]})};
}

QString LesmomentRegel(const TVWOLoopbanen& loopbanen, const TVWOLesMoment& les)
{
    const QDate dag = Sysutils::DateTimeToQDate(les.Lesdag());
    int aanwezig = 0;
    int afwezig = 0;
    for (int i = 0; i < loopbanen.Count(); ++i) {
        const TVWOLoopbaanItem& item = *loopbanen.GetVWOLoopbaan(i);
        // Only careers running on the lesson day count as enrolled, first and last day included.
        if (!item.Van.isValid() || !item.Tot.isValid() || dag < item.Van || dag > item.Tot)
            continue;
        const TVWOAfwezigheid* afw = item.Afwezigheden().GetAfwezigheidLesmoment(les.ID());
        // An absence with a blank code counts as present, just like no absence at all.
        if (afw && afw->Code() != QLatin1Char(' ') && !afw->Code().isNull())
            ++afwezig;
        else
            ++aanwezig;
    }
    const QString datum = Sysutils::FormatDateTime(S("ddddd"), dag);
    if (les.Vervalt())
        return Sysutils::Format(S("Lesmoment %s - Lesmoment afgelast, ingeschreven cursisten: %d"),
                                {datum, aanwezig + afwezig});
    return Sysutils::Format(S("Lesmoment %s - ingeschreven cursisten: %d,  aanwezig: %d,  afwezig: %d"),
                            {datum, aanwezig + afwezig, aanwezig, afwezig});
}

QString Aantal(Currency value)
{
    // One decimal is enough for counts built from 1 and 0.3: 7.7 keeps it, 8 shows none.
    if (value == Currency())
        return QString();
    return Sysutils::FormatFloat(S("0.#"), value.ToDouble());
}

bool IsAfwijking(int vlFlags, int beslissing, const TBeslissingIDs& ids)
{
    const bool aanwezig = beslissing > 0;
    // The test on `aanwezig` is needed: without it a `beslissing` of -1 would equal an id that is
    // -1 because the code is lacking.
    if (Vwoloopbaan::Financierbaar(vlFlags))
        return aanwezig && (beslissing == ids.NietFinancierbaar || beslissing == ids.NietInschrijfbaar);
    // Without the flag, having no decision is already a deviation; that test comes first, so -1 is
    // not compared with the ids here either.
    return !aanwezig || beslissing == ids.Financierbaar || beslissing == ids.Onbekend;
}

} // namespace Vwoverificatie
