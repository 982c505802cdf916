/*
 * Turns dataset rows into period objects for seniority counting and holds the evaluations that can
 * exclude an assignment. Evaluations sit in lists by function code inside a dictionary, which has
 * to be filled before LoadOpdrachten asks it about each row. After reading the rows,
 * LoadOpdrachten runs two rules that compare assignments with each other. LoadDienstonderbrekingen
 * comes later, as it links partial interruptions to assignments already loaded. Each loader
 * demands a list that owns its periods and adds to what the list holds.
 */
#include "staff/Ancienloaders.h"

#include "staff/Ancientimeline.h"
#include "types/Dbchecks.h"

#include "classes/Classes.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoperiodes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <QList>
#include <QPair>

namespace {

constexpr QLatin1StringView Negatief("NEGATIEF");
constexpr QLatin1StringView Werk("WERK");
constexpr QLatin1StringView Positief("POSITIEF");

// Empty or non-numeric text gives standaard instead of an error, so a code column may hold
// anything.
int AlsGetal(const TField* field, int standaard)
{
    return Sysutils::StrToIntDef(field->AsString(), standaard);
}

void EisEigenaar(const TQumoPeriodeList& list)
{
    // The loaders make the periods; only a list that owns them can keep them.
    if (!list.GetOwnsPeriodes())
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de periodelijst moet haar periodes bezitten"));
}

// Adds periode to list, which owns it from then on.
template <class T>
T* Voegtoe(TQumoPeriodeList& list, std::unique_ptr<T> periode)
{
    // Ownership is released after AddPeriode has returned, so the period is still freed if adding
    // throws. The pointer returned is borrowed from the list.
    list.AddPeriode(periode.get());
    return periode.release();
}

} // namespace

// --- TBeoordeling ------------------------------------------------------------------

TBeoordeling::TBeoordeling(int ps_id, int dv_id, int ambt_id, int ancAmbtCode, int sg_id, const QDate& adatum,
                           const QString& abeoordeling)
    : FPSID(ps_id)
    , FDVID(dv_id)
    , FAMBTID(ambt_id)
    , FANCAMBT(ancAmbtCode)
    , FSGID(sg_id)
    , FDatum(adatum)
    , FBEOORDELING(abeoordeling)
{
}

// --- TBeoordelingList --------------------------------------------------------------

TBeoordelingList::TBeoordelingList() = default;
TBeoordelingList::~TBeoordelingList() = default;

int TBeoordelingList::Add(std::unique_ptr<TBeoordeling> beoordeling)
{
    FItems.push_back(std::move(beoordeling));
    return Count() - 1;
}

TBeoordeling* TBeoordelingList::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Sysutils::Format(QStringLiteral("Lijstindex buiten bereik (%d)"), {index}));
    return FItems[size_t(index)].get();
}

// The first evaluation of the school community decides, even when its text is none of the three
// known ones, so the order of adding matters. datum is written for WERK alone; in the other cases
// the caller's value stays as it was.
TBeoordelingADD TBeoordelingList::GetBeoordeling(int SGID, QDate& datum) const
{
    for (const auto& b : FItems) {
        if (b->sgid() != SGID)
            continue;
        if (b->beoordeling() == Negatief)
            return eNegatief;
        if (b->beoordeling() == Werk) {
            datum = b->datum();
            return eWerkpunten;
        }
        if (b->beoordeling() == Positief)
            return ePositief;
        return eNone;
    }
    return eNone;
}

bool TBeoordelingList::heeftNegOfWerkBeoordeling(int SGID, int DVID, const QDate& begindatum,
                                                 const QDate& einddatum) const
{
    // Unlike GetBeoordeling, this looks past the first match: one negative or work-point
    // evaluation of the same DVID and SGID is enough. Both end dates count, so an evaluation on
    // einddatum itself is included.
    for (const auto& b : FItems) {
        if (b->dvid() == DVID && b->sgid() == SGID && b->datum() >= begindatum && b->datum() <= einddatum
            && (b->beoordeling() == Negatief || b->beoordeling() == Werk))
            return true;
    }
    return false;
}

// --- TBeoordelingsDictionary -------------------------------------------------------

TBeoordelingsDictionary::TBeoordelingsDictionary() = default;
TBeoordelingsDictionary::~TBeoordelingsDictionary() = default;

void TBeoordelingsDictionary::AddBeoordelingsList(int ANCAMBTCODE, std::unique_ptr<TBeoordelingList> list)
{
    // emplace would leave the existing entry in place and drop the new list without a word; the
    // explicit test turns a duplicate key into an error.
    if (FDict.contains(ANCAMBTCODE)) {
        throw EListError(
            Sysutils::Format(QStringLiteral("Dubbele sleutel: de beoordelingen van ambt %d staan er al"), {ANCAMBTCODE}));
    }
    FDict.emplace(ANCAMBTCODE, std::move(list));
}

TBeoordelingList* TBeoordelingsDictionary::FindList(int ANCAMBTCODE) const
{
    // A function without evaluations gives null, which both queries below treat as "nothing found"
    // rather than as an error.
    const auto it = FDict.find(ANCAMBTCODE);
    return it == FDict.end() ? nullptr : it->second.get();
}

TBeoordelingADD TBeoordelingsDictionary::GetBeoordeling(int SGID, int ANCAMBTCODE, QDate& datum) const
{
    const TBeoordelingList* list = FindList(ANCAMBTCODE);
    return list ? list->GetBeoordeling(SGID, datum) : eNone;
}

bool TBeoordelingsDictionary::heeftNegOfWerkBeoordeling(int SGID, int DVID, int ANCAMBTCODE,
                                                        const QDate& begindatum, const QDate& einddatum) const
{
    const TBeoordelingList* list = FindList(ANCAMBTCODE);
    return list && list->heeftNegOfWerkBeoordeling(SGID, DVID, begindatum, einddatum);
}

// --- loaders -----------------------------------------------------------------------

namespace Ancienloaders {

namespace {

// Picks the assignments out of a list that may hold other periods. The pointers stay owned by that
// list and are valid as long as it keeps them.
QList<TPeriodeOpdracht*> Opdrachten(const TQumoPeriodeList& list)
{
    QList<TPeriodeOpdracht*> result;
    result.reserve(list.GetCount());
    for (TQumoPeriode* periode : list.GetPeriodes()) {
        if (auto* opdr = dynamic_cast<TPeriodeOpdracht*>(periode))
            result.append(opdr);
    }
    return result;
}

bool IsVO(const QString& bekwaamheidsbewijs)
{
    return bekwaamheidsbewijs == QLatin1String("VO") || bekwaamheidsbewijs == QLatin1String("OMVO");
}

// An "A" qualification counts with the secondary subject of the same function
// and description.
void PasBekwaamheidsregelToe(const QList<TPeriodeOpdracht*>& opdrachten)
{
    // Remembers which pairs of function and description are done, so several VO assignments of the
    // same subject trigger one search for "A" assignments instead of one each.
    QList<QPair<int, QString>> paren;
    for (TPeriodeOpdracht* vo : opdrachten) {
        if (!vo->IsVOVak)
            continue;
        bool gekend = false;
        for (const auto& paar : paren) {
            if (paar.first == vo->Ambt && paar.second.compare(vo->VakOmschrijving, Qt::CaseInsensitive) == 0) {
                gekend = true;
                break;
            }
        }
        if (gekend)
            continue;
        paren.append({vo->Ambt, vo->VakOmschrijving});
        for (TPeriodeOpdracht* a : opdrachten) {
            if (a->Ambt == vo->Ambt && a->bekwaamheidsbewijs == QLatin1String("A")
                && a->VakOmschrijving.compare(vo->VakOmschrijving, Qt::CaseInsensitive) == 0)
                a->VevoATeltMee = true;
        }
    }
}

void PasUitsluitingenToe(const QList<TPeriodeOpdracht*>& opdrachten)
{
    // An exclusion later in the same school year reaches back to the earlier
    // assignments of that function.
    for (TPeriodeOpdracht* a : opdrachten) {
        const QDate e = Dbchecks::GetSchooljaarEndFrom(a->Tot);
        // The flag is copied whether true or false, and each match overwrites the previous one, so
        // the last matching b in list order decides. An assignment ending in December takes over
        // the flag of one for the same DVID and AncAmbt ending the next June, in the same school
        // year.
        for (TPeriodeOpdracht* b : opdrachten) {
            if (b->DVID == a->DVID && b->AncAmbt == a->AncAmbt && a->Tot < b->Tot && b->Tot <= e)
                a->UitsluitingAmbt = b->UitsluitingAmbt;
        }
    }
    // A later school year without exclusion lifts it.
    for (TPeriodeOpdracht* a : opdrachten) {
        // This pass must follow the first, as it also has to lift exclusions that were only just
        // copied. If a ends in June 2020 and an assignment without exclusion for the same DVID and
        // AncAmbt ends in June 2021, a loses its exclusion.
        if (!a->UitsluitingAmbt)
            continue;
        const QDate e = Dbchecks::GetSchooljaarEndFrom(a->Tot);
        for (TPeriodeOpdracht* b : opdrachten) {
            if (b->DVID == a->DVID && b->AncAmbt == a->AncAmbt && b->Tot > a->Tot && b->Tot > e && !b->UitsluitingAmbt)
                a->UitsluitingAmbt = false;
        }
    }
}

} // namespace

void LoadOpdrachten(TDataSet& dataset, TQumoPeriodeList& list, const TBeoordelingsDictionary& dictionary,
                    bool partitie)
{
    EisEigenaar(list);
    // Columns are looked up once, before the loop, so a missing one raises its error before any
    // period has been added.
    auto veld = [&dataset](const char* name) { return dataset.FieldByName(QString::fromLatin1(name)); };

    TField* fOpID = veld("OP_ID");
    TField* fBegin = veld("OP_BEGINDATUM");
    TField* fEinde = veld("OP_EINDDATUM");
    TField* fUren = veld("OP_AANTALUREN");
    TField* fVolledig = veld("OP_VOLLEDIGEUREN");
    TField* fAmbt = veld("OP_AMBT_FK");
    TField* fAmCode = veld("AM_CODE");
    TField* fVak = veld("OP_VAK_FK");
    TField* fVakCode = veld("OP_VAKCODE");
    TField* fVakOmschr = veld("OP_VakOmschrijving");
    TField* fGelijkVak = veld("OP_GELIJKSTELVAK_FK");
    TField* fGelijkVakCode = veld("OP_GELIJKSTELVAKCODE");
    TField* fGelijkVakOmschr = veld("OP_GelijkstelVakOmschr");
    TField* fIM = veld("SC_INRICHTENDEMACHT_FK");
    TField* fIMCode = veld("IM_Code");
    TField* fIMType = veld("IM_Type");
    // With partitie the partition takes the place of the school community in SG. The evaluation
    // test below compares SG with the SGID of each evaluation, so the dictionary must have been
    // filled with ids of the same kind.
    TField* fSG = partitie ? veld("IS_PARTITIE_FKP") : veld("SC_SCHOLENGEMEENSCHAP_FK");
    TField* fSGCode = partitie ? veld("IS_PARTITIE") : veld("SG_Nummer");
    TField* fVakVerplicht = veld("AC_VakVerplicht");
    TField* fIMFlags = veld("IM_FLAGS");
    TField* fSchool = veld("SC_ID");
    TField* fSCCode = veld("SC_instellingsnummer");
    TField* fInst = veld("IS_ID");
    TField* fISCode = veld("IS_Code");
    TField* fATO = veld("OP_ADMTOESTAND");
    TField* fVevo = veld("OP_VEVO");
    TField* fHS = veld("OP_Hoofdstructuur");
    TField* fOV = veld("OP_OV");
    TField* fCategorie = veld("AM_PERSONEELSCATEGORIE");
    TField* fOpleiding = veld("OP_OFFOSPOpleiding_FK");
    TField* fModule = veld("OP_VWOModule_FK");
    TField* fAncAmbt = veld("AM_ANCIENNITEITSAMBT");
    TField* fDV = veld("DV_ID");
    // SC_Naam is optional, but when it is present the two columns after it are required. Without
    // it SchoolOmschrijving is not filled.
    TField* fSCNaam = dataset.FindField(QStringLiteral("SC_Naam"));
    TField* fNaamGebruiker = fSCNaam ? veld("IS_NAAMGEBRUIKER") : nullptr;
    TField* fSCNummer = fSCNaam ? veld("SC_INSTELLINGSNUMMER") : nullptr;

    bool metVO = false;
    bool metA = false;
    dataset.First();
    while (!dataset.Eof()) {
        auto opdr = std::make_unique<TPeriodeOpdracht>(fBegin->AsDate(), fEinde->AsDate(), fOpID->AsInteger());
        opdr->Uren = fUren->AsFloat();
        opdr->TotaalUren = fVolledig->AsFloat();
        opdr->Ambt = fAmbt->AsInteger();
        // An equated subject replaces id, code and description together, so the three always
        // describe the same subject. Later rules that compare VakOmschrijving therefore see the
        // equated one.
        if (!fGelijkVak->IsNull()) {
            opdr->Vak = fGelijkVak->AsInteger();
            opdr->VakCode = AlsGetal(fGelijkVakCode, 0);
            opdr->VakOmschrijving = fGelijkVakOmschr->AsString();
        } else {
            opdr->Vak = fVak->AsInteger();
            opdr->VakCode = AlsGetal(fVakCode, 0);
            opdr->VakOmschrijving = fVakOmschr->AsString();
        }
        opdr->VakVerplicht = fVakVerplicht->AsString() == QLatin1String("+");
        // SplitOpdrPerAmbt reads this to decide whether forms 2 and 3 of function 5 are counted
        // together.
        opdr->Ambt5OV23Samen = Qumoflags::FlagSet(fIMFlags->AsInteger(), 2);
        opdr->AmbtCode = AlsGetal(fAmCode, 0);
        opdr->IM = fIM->AsInteger();
        opdr->IMCode = fIMCode->AsString();
        opdr->IMtype = AlsGetal(fIMType, 0);
        opdr->School = fSchool->AsInteger();
        opdr->SCCode = fSCCode->AsString();
        opdr->Inst = fInst->AsInteger();
        opdr->ISCode = fISCode->AsString();
        opdr->SG = fSG->AsInteger();
        opdr->SGCode = fSGCode->AsString();
        opdr->ATO = quint8(AlsGetal(fATO, 0));
        opdr->HS = AlsGetal(fHS, 0);
        opdr->OV = AlsGetal(fOV, 0);
        opdr->PersoneelsCategorie = fCategorie->AsString();
        opdr->bekwaamheidsbewijs = fVevo->AsString();
        // The default must be filled in before the tests below, so an empty value counts as "VE"
        // and makes Vevo true.
        if (opdr->bekwaamheidsbewijs.isEmpty())
            opdr->bekwaamheidsbewijs = QStringLiteral("VE");
        // The semicolons on both sides force a whole-word match: "VO" is looked up as ";VO;" and
        // found, while "MVO" becomes ";MVO;" and is not, although its letters occur in OMVO.
        opdr->Vevo = QStringLiteral(";VE;OMVO;VO;A;")
                         .contains(QLatin1Char(';') + opdr->bekwaamheidsbewijs + QLatin1Char(';'));
        opdr->VO = IsVO(opdr->bekwaamheidsbewijs);
        opdr->IsVOVak = opdr->VO;
        opdr->VevoATeltMee = false;
        opdr->Opleiding = fOpleiding->AsInteger();
        opdr->Module = fModule->AsInteger();
        opdr->Van = fBegin->AsDate();
        opdr->Tot = fEinde->AsDate();
        opdr->DVID = fDV->AsInteger();
        opdr->AncAmbt = fAncAmbt->AsInteger();
        // Needs SG, DVID, AncAmbt, Van and Tot, so it must stay below their assignments. It looks
        // at evaluations within the assignment's own dates; PasUitsluitingenToe spreads or lifts
        // the result afterwards.
        opdr->UitsluitingAmbt =
            dictionary.heeftNegOfWerkBeoordeling(opdr->SG, opdr->DVID, opdr->AncAmbt, opdr->Van, opdr->Tot);
        if (fSCNaam) {
            // The number is followed by the school's name when ISCode is empty, and otherwise by
            // the name from IS_NAAMGEBRUIKER.
            opdr->SchoolOmschrijving = fSCNummer->AsString() + QLatin1Char(' ')
                                       + (opdr->ISCode.isEmpty() ? fSCNaam->AsString() : fNaamGebruiker->AsString());
        }
        metVO = metVO || opdr->VO;
        metA = metA || opdr->bekwaamheidsbewijs == QLatin1String("A");
        // The move leaves opdr empty, so everything that reads it, such as the two flags above,
        // has to come first.
        Voegtoe(list, std::move(opdr));
        dataset.Next();
    }

    // Both rules compare an assignment with others that may come later in the dataset, so they
    // cannot run inside the loop. They also cover assignments that were in the list before this
    // call.
    const QList<TPeriodeOpdracht*> opdrachten = Opdrachten(list);
    // The rule pairs a VO or OMVO assignment with an "A" one, so the nested search is skipped
    // unless both kinds were read.
    if (metVO && metA)
        PasBekwaamheidsregelToe(opdrachten);
    PasUitsluitingenToe(opdrachten);
}

void LoadInMutualiteit(TDataSet& dataset, TQumoPeriodeList& list)
{
    EisEigenaar(list);
    TField* fID = dataset.FieldByName(QStringLiteral("DO_ID"));
    TField* fStart = dataset.FieldByName(QStringLiteral("DO_StartMutualiteit"));
    TField* fEinde = dataset.FieldByName(QStringLiteral("DO_Einddatum"));
    dataset.First();
    while (!dataset.Eof()) {
        // The period runs from DO_StartMutualiteit, not from the start of the interruption. The
        // InMutualiteit mark set next tells it apart from the ordinary interruptions, which have
        // the same type.
        auto d = std::make_unique<TPeriodeDienstOnderbreking>(fStart->AsDate(), fEinde->AsDate(), fID->AsInteger());
        d->InMutualiteit = true;
        Voegtoe(list, std::move(d));
        dataset.Next();
    }
}

// opdrachtList must already be loaded, because partial interruptions look up their assignment in
// it by OP_ID. The linked assignments get a pointer to the interruption, so neither list should be
// used after the other has been destroyed.
TDataSet& LoadDienstonderbrekingen(TDataSet& dataset, TQumoPeriodeList& list, const TQumoPeriodeList& opdrachtList)
{
    EisEigenaar(list);
    TField* fBegin = dataset.FieldByName(QStringLiteral("DO_BEGINDATUM"));
    TField* fEinde = dataset.FieldByName(QStringLiteral("DO_EINDDATUM"));
    TField* fCode = dataset.FieldByName(QStringLiteral("DO_CODE"));
    TField* fID = dataset.FindField(QStringLiteral("DO_ID"));
    TField* fOmschr = dataset.FindField(QStringLiteral("DO_Omschrijving"));
    TField* fAmCode = dataset.FindField(QStringLiteral("AM_Code"));
    TField* fOpID = dataset.FindField(QStringLiteral("OP_ID"));
    TField* fOdUren = nullptr;
    TField* fOdEinde = nullptr;
    // The presence of OP_ID tells whether the query can deliver partial interruptions. If it does,
    // the columns below become required; if not, every row is read as a whole interruption.
    if (fOpID) {
        // The full-time hours come with the partial interruptions' columns;
        // a partial interruption keeps hours, not a fraction.
        dataset.FieldByName(QStringLiteral("OP_VOLLEDIGEUREN"));
        fOdUren = dataset.FieldByName(QStringLiteral("OD_UREN"));
        fOdEinde = dataset.FieldByName(QStringLiteral("OD_EINDDATUM"));
    }

    dataset.First();
    while (!dataset.Eof()) {
        const QString code = fCode->AsString();
        // Codes 109 and 113 count as whole even when the row names an assignment. The order of the
        // tests matters, as fOpID may be null.
        const bool geheel = !fOpID || fOpID->IsNull() || code == QLatin1String("109") || code == QLatin1String("113");
        const int id = fID ? fID->AsInteger() : 0;
        TPeriodeDienstOnderbreking* d = nullptr;
        if (geheel) {
            d = Voegtoe(list, std::make_unique<TPeriodeDienstOnderbreking>(fBegin->AsDate(), fEinde->AsDate(), id));
        } else {
            // A partial interruption starts on the general start date but ends on its own
            // OD_EINDDATUM, where a whole one uses DO_EINDDATUM.
            auto doop = std::make_unique<TPeriodeDOOP>(fBegin->AsDate(), fOdEinde->AsDate(), id);
            doop->Uren = fOdUren->AsFloat();
            // Without a match the interruption still joins the list, but is not linked to an
            // assignment, and the grouping lists pass over a partial interruption that has none.
            if (auto* opdr = dynamic_cast<TPeriodeOpdracht*>(opdrachtList.FindPeriodeForID(fOpID->AsInteger()))) {
                doop->Opdracht = opdr;
                // AddItem receives the address while doop still holds the object. Handing it to
                // the list afterwards does not move the object, so that address stays valid.
                opdr->AddItem(doop.get());
            }
            d = Voegtoe(list, std::move(doop));
        }
        // A code that is not a number becomes -1, which keeps it apart from a real code 0.
        d->Code = Sysutils::StrToIntDef(code, -1);
        if (fOmschr)
            d->Omschrijving = fOmschr->AsString();
        // A missing column, a null or unreadable text all give 0, which
        // TAmbtList::AddDienstonderbreking takes as "every function".
        d->AlleenAmbt = fAmCode && !fAmCode->IsNull() ? AlsGetal(fAmCode, 0) : 0;
        dataset.Next();
    }
    return dataset;
}

} // namespace Ancienloaders
