/*
 * Counts enrolment rows into one list of groups per grouping and builds texts from the counts.
 * OSPRij or VWORij turns a dataset row into a TRij; TTelling::Tel passes it to the matching group
 * of each grouping, which TStatLijst::Get makes on first sight and GetStat describes. A lesson
 * place has no id of its own, so its position in FLesplaatsen serves as one. The names and flags
 * of a model and the fields read by its row function must stay in the same order.
 */
#include "Cursiststat.h"

#include "types/Dbchecks.h"

#include <QSet>

namespace Cursiststat {

namespace {

// A single bit, tested with & so that the other bits of LL_FLAGS do not matter.
constexpr int cC98 = 0x40000;

// Null and text that is no number both give 0, which the counting reads as no id.
int Int(const QVariant& value)
{
    return value.isNull() ? 0 : value.toInt();
}

const QList<TTeller> cAlleTypes = {TTeller::Count, TTeller::Fin,     TTeller::NotFin,
                                   TTeller::Persoon, TTeller::Man,   TTeller::Vrouw,
                                   TTeller::Krediet, TTeller::C98,   TTeller::Lesuren};

} // namespace

TStatistic::TStatistic(int sourceID) : FSourceID(sourceID)
{
    // IncCounts recognises a new person by the list growing, which needs a repeated id to be
    // dropped on Add.
    FPersonen.SetSorted(true);
    FPersonen.SetDuplicates(dupIgnore);
}

int TStatistic::GetTypeCount(TTeller teller) const
{
    switch (teller) {
    case TTeller::Count: return FCount;
    case TTeller::Fin: return FFinCount;
    case TTeller::NotFin: return FNotFinCount;
    case TTeller::Persoon: return GetPersoonCount();
    case TTeller::Man: return FManCount;
    case TTeller::Vrouw: return GetVrouwCount();
    case TTeller::Krediet: return FKredietUren;
    case TTeller::C98: return FCountC98;
    case TTeller::Lesuren: return FLesurenCursist;
    }
    return 0;
}

void TStatistic::IncCounts(int persoon, int lestijden, bool financierbaar, bool man, bool krediet, bool c98)
{
    ++FCount;
    if (financierbaar) {
        ++FFinCount;
        // Lesson periods add up over financeable enrolments only, but for each of them, also when
        // the person is already known.
        FLesurenCursist += lestijden;
    } else {
        ++FNotFinCount;
    }
    // The count before and after Add tells whether the person is new to this group. A man enrolled
    // twice in one class gives FCount 2, one person and FManCount 1, so GetVrouwCount stays 1 - 1
    // = 0. The first row decides: a different gender or C98 flag on a later row of the same person
    // changes nothing.
    const int voor = FPersonen.Count();
    FPersonen.Add(persoon);
    if (FPersonen.Count() > voor) {
        if (man)
            ++FManCount;
        if (c98)
            ++FCountC98;
    }
    if (krediet)
        ++FKredietUren;
}

TStatLijst::TStatLijst()
{
    // Sorting gives the ascending order by id, so an index can shift when Get adds a group; hold
    // on to the id instead.
    FIDs.SetSorted(true);
}

TStatLijst::~TStatLijst()
{
    Clear();
}

void TStatLijst::Clear()
{
    // The list stores plain object pointers, so the statistics are deleted here before the entries
    // that lead to them disappear.
    for (int i = 0; i < FIDs.Count(); ++i)
        delete static_cast<TStatistic*>(FIDs.GetObject(i));
    FIDs.Clear();
}

TStatistic& TStatLijst::Statistic(int index) const
{
    return *static_cast<TStatistic*>(FIDs.GetObject(index));
}

TStatistic* TStatLijst::Find(int id) const
{
    const int index = FIDs.IndexOf(id);
    return index < 0 ? nullptr : static_cast<TStatistic*>(FIDs.GetObject(index));
}

TStatistic& TStatLijst::Get(int id)
{
    if (TStatistic* found = Find(id))
        return *found;
    // The unique_ptr owns the statistic until AddObject has succeeded; if adding throws, it is
    // still freed. Only then does release hand it to the list.
    auto statistic = std::make_unique<TStatistic>(id);
    FIDs.AddObject(id, statistic.get());
    return *statistic.release();
}

const TModel& OSPModel()
{
    // Seven flags stand against eight names, because Tel treats the lesson place apart. All are
    // false, so id 0 forms a group of its own in every id grouping.
    static const TModel model{
        {S("klas"), S("adm. groep"), S("eenheid"), S("opleiding"), S("studiegebied"), S("vrijstelling IG"),
         S("vestigingsplaats"), S("lesplaats")},
        {false, false, false, false, false, false, false},
        false,
        cAlleTypes};
    return model;
}

const TModel& VWOModel()
{
    // The true flags fall on opleiding, opleidingsvariant and tarief, where id 0 is left out.
    // TTeller::Krediet is missing from the types because VWORij leaves Krediet false.
    static const TModel model{
        {S("klas"), S("module"), S("modulevariant"), S("ingerichte modulevariant"), S("opleiding"),
         S("opleidingsvariant"), S("tarief"), S("vestiging"), S("lesplaats")},
        {false, false, false, false, true, true, true, false},
        true,
        {TTeller::Count, TTeller::Fin, TTeller::NotFin, TTeller::Persoon, TTeller::Man, TTeller::Vrouw, TTeller::C98,
         TTeller::Lesuren}};
    return model;
}

TRij OSPRij(const TVeld& veld)
{
    TRij rij;
    rij.Persoon = Int(veld("LL_ID"));
    rij.Financierbaar = veld("CU_FINANCIERBAARHEID").toString() == S("12");
    rij.Man = veld("LL_GESLACHT").toString() == S("M");
    rij.Krediet = veld("CU_AANVRAAGKREDIETUREN").toString() == S("+");
    rij.Lestijden = Int(veld("EE_LESTIJDEN"));
    // A null or 0 falls back on the default: null with a default of 40 gives 40, while 20 with a
    // default of 40 stays 20.
    if (rij.Lestijden == 0)
        rij.Lestijden = Int(veld("OE_DEFAULTLESTIJDEN"));
    rij.C98 = (Int(veld("LL_FLAGS")) & cC98) != 0;
    // Position is meaning here: KL_ID is grouping 0 of OSPModel, AG_ID grouping 1, and so on.
    // Swapping two fields would count ids under the wrong grouping.
    for (const char* name : {"KL_ID", "AG_ID", "OE_ID", "OO_ID", "AG_STUDIEGEBIED_FKP", "CU_OSPVRIJSTELLINGIG_FK",
                             "KL_VESTIGINGSPLAATS_FK"})
        rij.Ids << Int(veld(name));
    rij.Lesplaats = veld("KL_MATRIXLESPLAATS").toString();
    return rij;
}

TRij VWORij(const TVeld& veld)
{
    TRij rij;
    rij.Persoon = Int(veld("LL_ID"));
    rij.Financierbaar = Int(veld("FINANCIERBAARHEID")) == 8;
    rij.Man = veld("LL_GESLACHT").toString() == S("M");
    rij.Lestijden = Int(veld("VMV_LESTIJDENORGANISATIE"));
    rij.C98 = (Int(veld("LL_FLAGS")) & cC98) != 0;
    // Follows the order of VWOModel; VO_ID, VOO_ID and VL_VWOTARIEF_FK must stay at positions 4 to
    // 6, where the flags skip a 0.
    for (const char* name : {"VWK_ID", "VOM_ID", "VMV_ID", "IMV_ID", "VO_ID", "VOO_ID", "VL_VWOTARIEF_FK",
                             "VWK_VESTIGINGSPLAATS_FK"})
        rij.Ids << Int(veld(name));
    rij.Lesplaats = veld("VLP_OMSCHRIJVING").toString();
    return rij;
}

QString OnbekendeGroep(int id)
{
    return S("? ID : %1").arg(id);
}

TTelling::TTelling(const TModel& model) : FModel(model)
{
    // The lesson place gets a list too, and it must stay the last one: GetStat and Tel find it by
    // size minus one.
    for (int i = 0; i < FModel.Groeperingen.size(); ++i)
        FLijsten.push_back(std::make_unique<TStatLijst>());
}

void TTelling::Clear()
{
    for (auto& lijst : FLijsten)
        lijst->Clear();
    // Lesson-place ids are positions in this list, so it is emptied together with the groups that
    // carry them.
    FLesplaatsen.clear();
}

TStatistic& TTelling::GetStat(int groepering, int id, const TBeschrijving& beschrijf)
{
    TStatistic& stat = FLijsten[groepering]->Get(id);
    // A group whose look-up gave no code is described again on its next row.
    if (stat.FCode.isEmpty()) {
        const int lesplaats = static_cast<int>(FLijsten.size()) - 1;
        if (groepering == lesplaats) {
            stat.FCode = FLesplaatsen.value(id);
            stat.Fomschrijving = stat.FCode;
        } else {
            QString code;
            QString omschrijving;
            if (beschrijf && beschrijf(groepering, id, code, omschrijving)) {
                stat.FCode = code;
                stat.Fomschrijving = omschrijving;
            } else {
                // This text is not empty, so a group whose look-up failed keeps it and is not
                // looked up again. Id 5 becomes "? ID : 5".
                stat.FCode = OnbekendeGroep(id);
                stat.Fomschrijving = stat.FCode;
            }
        }
    }
    return stat;
}

void TTelling::Tel(const TRij& rij, const TBeschrijving& beschrijf)
{
    if (FModel.PersoonNulTeltNiet && rij.Persoon == 0)
        return;
    const auto tel = [&rij](TStatistic& stat) {
        stat.IncCounts(rij.Persoon, rij.Lestijden, rij.Financierbaar, rij.Man, rij.Krediet, rij.C98);
    };
    // Stops at the shorter of the two lists, so a row with too few ids is counted only in the
    // groupings it has ids for.
    for (int i = 0; i < FModel.NulOverslaan.size() && i < rij.Ids.size(); ++i) {
        if (rij.Ids[i] == 0 && FModel.NulOverslaan[i])
            continue;
        tel(GetStat(i, rij.Ids[i], beschrijf));
    }
    if (!rij.Lesplaats.isEmpty()) {
        // Places are numbered in order of first appearance and compared exactly, case included:
        // "A", "B", "A" give 0, 1, 0. A new text must be appended before GetStat runs, which reads
        // the code from this list.
        int index = FLesplaatsen.indexOf(rij.Lesplaats);
        if (index < 0) {
            FLesplaatsen << rij.Lesplaats;
            index = static_cast<int>(FLesplaatsen.size()) - 1;
        }
        tel(GetStat(static_cast<int>(FLijsten.size()) - 1, index, beschrijf));
    }
}

namespace {

QString Item(const TTotaal& totaal)
{
    return totaal.Label + S(": ") + QString::number(totaal.Waarde.isNull() ? 0 : totaal.Waarde.toInt());
}

constexpr auto cScheiding = "    ";

} // namespace

QString Totaalregel(const QList<TTotaal>& totalen)
{
    QStringList items;
    for (const TTotaal& totaal : totalen)
        items << Item(totaal);
    return S("Totalen :    ") + items.join(S(cScheiding));
}

QString TotaalregelPersonen(const QList<TTotaal>& totalen, int personen, int mannen, int vrouwen)
{
    QString regel;
    bool personenGezet = false;
    bool eerste = true;
    for (const TTotaal& totaal : totalen) {
        if (!eerste)
            regel += S(cScheiding);
        eerste = false;
        // The first of these three labels to turn up places all three distinct counts at once, and
        // the others add no number. Their own sums are passed over because a person can be counted
        // in several groups.
        if (totaal.Label == S("Personen") || totaal.Label == S("Mannen") || totaal.Label == S("Vrouwen")) {
            if (!personenGezet)
                regel += S(cScheiding) + S("Personen: %1").arg(personen) + S(cScheiding) + S("Mannen: %1").arg(mannen)
                         + S(cScheiding) + S("Vrouwen: %1").arg(vrouwen);
            personenGezet = true;
            continue;
        }
        regel += Item(totaal);
    }
    return S("Totalen :    ") + regel;
}

TPersonen TelPersonen(const QList<std::pair<int, QString>>& personenEnGeslacht)
{
    // Sorted lists that ignore an id already present, as the counting's own.
    TIDList personen(10);
    TIDList mannen(10);
    TIDList vrouwen(10);
    for (TIDList* lijst : {&personen, &mannen, &vrouwen}) {
        lijst->SetSorted(true);
        lijst->SetDuplicates(dupIgnore);
    }
    // Another gender text counts among the persons only, so women are not simply the rest as in
    // GetVrouwCount. The rows (7, M), (7, M), (8, V), (9, empty) give 3 persons, 1 man and 1
    // woman.
    for (const auto& [persoon, geslacht] : personenEnGeslacht) {
        personen.Add(persoon);
        if (geslacht == S("M"))
            mannen.Add(persoon);
        else if (geslacht == S("V"))
            vrouwen.Add(persoon);
    }
    return {personen.Count(), mannen.Count(), vrouwen.Count()};
}

int KiesGroepering(const QString& omschrijving, const QStringList& woorden)
{
    const QString tekst = omschrijving.toLower();
    // The order of the words decides, not their place in the text. Only the text is lowered, so
    // the words must be in lower case already.
    for (int i = 0; i < woorden.size(); ++i)
        if (tekst.contains(woorden[i]))
            return i;
    return -1;
}

const QStringList& OSPSleutelwoorden()
{
    // An index in this list is not a grouping number: "klas" is 2 here and 0 in OSPModel.
    static const QStringList woorden = {S("adm"),       S("eenheid"),      S("klas"),      S("studie"),
                                        S("opleiding"), S("vrijstelling"), S("vestiging"), S("lesplaats")};
    return woorden;
}

const QStringList& VWOSleutelwoorden()
{
    // Longer words come before the words they contain. "Per modulevariant" also contains "module",
    // so with "module" first it would never reach index 1. As with the other list, the index is
    // not that of the model.
    static const QStringList woorden = {S("ingerichte modulevariant"), S("modulevariant"), S("module"),
                                        S("klas"),                     S("opleidingsvariant"), S("opleiding"),
                                        S("tarief"),                   S("vestiging"),     S("lesplaats")};
    return woorden;
}

QString IsSchoolJaar(const QDate& vanaf, const QDate& tot)
{
    // The end date is measured against the school year it falls in itself, not against that of the
    // start date.
    return vanaf == Dbchecks::GetSchooljaarStartFrom(vanaf) && tot >= Dbchecks::GetSchooljaarEndFrom(tot) ? S("1")
                                                                                                           : S("2");
}

} // namespace Cursiststat
