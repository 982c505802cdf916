/*
 * Turns timetable records into moments and renders them as display text. A collection load looks
 * up its dataset's columns once, keeps them for the length of the load and has each new moment
 * fill itself through them; a moment loaded outside such a load looks them up itself. A missing
 * column and a null value end up the same, as -1, an empty text or time 0, and the counts and
 * comparisons use that -1 to skip moments without an id. Descriptions grow by appending parts, so
 * the order of the calls is the order of the words.
 */
#include "pupils/Lesmoment.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/FormatSettings.h"

#include <functional>

namespace Lesmoment {

// An empty part adds neither text nor separator, so callers can pass optional fields unchecked.
// "WIS" plus "Wiskunde" with a space gives "WIS Wiskunde"; "WIS" plus "WIS" stays "WIS", so a
// description that merely repeats its code is shown once.
void AddToText(QString& text, const QString& part, const QString& separator)
{
    // Compares with the whole text, not with its last part: adding "B" to "A B" still gives "A B
    // B".
    if (part == text)
        return;
    if (!text.isEmpty() && !part.isEmpty())
        text += separator;
    text += part;
}

// Takes the first letter found in what remains of the names, cuts off everything up to the next
// name, and repeats until nothing is left. Case is kept. Names without a letter from A to Z in
// either case give an empty result.
QString Initials(const QString& firstNames)
{
    QString rest = firstNames;
    QString result;
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    const auto isBreak = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('-'); };
    while (!rest.isEmpty()) {
        // Searches instead of taking the first character, so that a leading apostrophe or digit is
        // passed over: "'Jan" gives "J.".
        for (const QChar c : rest) {
            if (isAsciiLetter(c)) {
                AddToText(result, QString(c) + QLatin1Char('.'), QStringLiteral(" "));
                break;
            }
        }
        // Steps over the current name, then over the whole run of spaces and hyphens behind it.
        // For "Jan-Pieter" next stops at 4 and "Pieter" remains. As rest is not empty here, one of
        // the two loops moves at least one place, which is what makes the outer loop end.
        qsizetype next = 0;
        while (next < rest.size() && !isBreak(rest.at(next)))
            ++next;
        while (next < rest.size() && isBreak(rest.at(next)))
            ++next;
        rest = rest.mid(next);
    }
    return result;
}

} // namespace Lesmoment

using Lesmoment::AddToText;

// The fields of a load, looked up once per dataset.
struct TLesMomenten::TFields
{
    // These pointers are borrowed from the dataset and must not be used after it is gone. One
    // stays nullptr when the dataset has no such column; read them through the helpers below,
    // which treat that like a null value.
    TField* VanUur = nullptr;
    TField* TotUur = nullptr;
    TField* Dag = nullptr;
    TField* OVID = nullptr;
    TField* OVCode = nullptr;
    TField* OVOmschrijving = nullptr;
    TField* IVID = nullptr;
    TField* IVCode = nullptr;
    TField* IVNaam = nullptr;
    TField* EEID = nullptr;
    TField* EECode = nullptr;
    TField* EENaam = nullptr;
    TField* AGID = nullptr;
    TField* AGCode = nullptr;
    TField* AGOmschrijving = nullptr;
    TField* PSID = nullptr;
    TField* PSNaam = nullptr;
    TField* PSVoornaam = nullptr;
    TField* PSStamboek = nullptr;
    TField* PSCode = nullptr;
    TField* LKID = nullptr;
    TField* LKCode = nullptr;
    TField* LKOmschrijving = nullptr;
    TField* KLID = nullptr;
    TField* KLCode = nullptr;
    TField* KLOmschrijving = nullptr;
    TField* KGID = nullptr;
    TField* KGCode = nullptr;
    TField* KGOmschrijving = nullptr;
    TField* LEID = nullptr;
    TField* LECode = nullptr;
    TField* LEOmschrijving = nullptr;

    explicit TFields(const TDataSet& ds)
    {
        const auto find = [&ds](const char* name) { return ds.FindField(QLatin1String(name)); };
        // The fallback is chosen by the presence of the column, not by its value: a dataset with
        // IV_ID uses it even in records where it is null, and LTD_VAK_FK is used only when IV_ID
        // is not there at all.
        const auto findEither = [&](const char* name, const char* fallback) {
            TField* field = find(name);
            return field ? field : find(fallback);
        };
        VanUur = find("LTD_VANUUR");
        TotUur = find("LTD_TOTUUR");
        Dag = find("LTD_DAG");
        OVID = find("OV_ID");
        OVCode = find("OV_CODE");
        OVOmschrijving = find("OV_OMSCHRIJVING");
        IVID = findEither("IV_ID", "LTD_VAK_FK");
        IVCode = find("IV_CODE");
        IVNaam = find("IV_NAAMGEBRUIKER");
        EEID = findEither("EE_ID", "LTD_EENHEID_FK");
        EECode = find("EE_CODE");
        EENaam = find("EE_NAAMGEBRUIKER");
        AGID = findEither("AG_ID", "LTD_ADMGROEP_FK");
        AGCode = find("AG_CODE");
        AGOmschrijving = find("AG_OMSCHRIJVING");
        PSID = findEither("PS_ID", "LTD_PERSONEEL_FK");
        PSNaam = find("PS_NAAM");
        PSVoornaam = find("PS_VOORNAAM");
        PSStamboek = find("PS_STAMBOEKNUMMER");
        PSCode = find("PS_CODE");
        LKID = findEither("LK_ID", "LTD_LOKAAL_FK");
        LKCode = find("LK_CODE");
        LKOmschrijving = find("LK_OMSCHRIJVING");
        // Class, class group and teaching unit have no fallback column. Without KL_ID, KG_ID or
        // LE_ID the ids become -1 and the moments do not take part in those counts.
        KLID = find("KL_ID");
        KLCode = find("KL_CODE");
        KLOmschrijving = find("KL_OMSCHRIJVING");
        KGID = find("KG_ID");
        KGCode = find("KG_CODE");
        KGOmschrijving = find("KG_OMSCHRIJVING");
        LEID = find("LE_ID");
        LECode = find("LE_CODE");
        LEOmschrijving = find("LE_OMSCHRIJVING");
    }
};

namespace {

bool HasValue(const TField* field)
{
    return field && !field->IsNull();
}

// A stored 0 is returned as 0; only a missing column or a null value gives -1.
int IntOf(const TField* field)
{
    return HasValue(field) ? field->AsInteger() : -1;
}

QString TextOf(const TField* field)
{
    return HasValue(field) ? field->AsString() : QString();
}

// Time 0 is midnight, so a missing start or end appears as 00:00 in a description and cannot be
// told from a real midnight.
TDateTime DateTimeOf(const TField* field)
{
    return HasValue(field) ? field->AsDateTime() : 0;
}

QString ShortDayName(int dag)
{
    // Keeps the index below within 0 to 6; the -1 of a moment without a day ends here as an empty
    // name.
    if (dag < 1 || dag > 7)
        return QString();
    // The settings count from Sunday; our days from Monday (7 is Sunday).
    return DefaultFormatSettings().ShortDayNames.at(dag % 7);
}

} // namespace

// --- one moment ---------------------------------------------------------------

QUMO_BEGIN_CLASS(TLesMoment, TCollectionItem)
    .DateTime("Van", &TLesMoment::Van, &TLesMoment::SetVan)
    .DateTime("Tot", &TLesMoment::Tot, &TLesMoment::SetTot)
    .Int("Dag", &TLesMoment::Dag, &TLesMoment::SetDag)
    .Int("IVID", &TLesMoment::IVID, &TLesMoment::SetIVID)
    .String("Vak", &TLesMoment::Vak, &TLesMoment::SetVak)
    .Int("PSID", &TLesMoment::PSID, &TLesMoment::SetPSID)
    .String("Personeel", &TLesMoment::Personeel, &TLesMoment::SetPersoneel)
    .Int("LKID", &TLesMoment::LKID, &TLesMoment::SetLKID)
    .String("Lokaal", &TLesMoment::Lokaal, &TLesMoment::SetLokaal)
    .Int("KLID", &TLesMoment::KLID, &TLesMoment::SetKLID)
    .String("Klas", &TLesMoment::Klas, &TLesMoment::SetKlas)
    .Int("KGID", &TLesMoment::KGID, &TLesMoment::SetKGID)
    .String("Klasgroep", &TLesMoment::Klasgroep, &TLesMoment::SetKlasgroep)
    .Int("LEID", &TLesMoment::LEID, &TLesMoment::SetLEID)
    .String("LesEenheid", &TLesMoment::LesEenheid, &TLesMoment::SetLesEenheid)
QUMO_END_CLASS

void TLesMoment::Assign(const TPersistent& source)
{
    // The copy goes through the properties registered above, so a new field has to be added to
    // that list to be copied along. A source of another type is left to the base class.
    if (const auto* other = dynamic_cast<const TLesMoment*>(&source)) {
        Typinfo::CopyProperties(*this, *other);
        return;
    }
    TCollectionItem::Assign(source);
}

// Each field is overwritten, so nothing of an earlier record remains. The dataset is only read at
// its current record; moving on is the caller's task.
void TLesMoment::LoadFromDataset(TDataSet* dataSet, TLMLoadOptions options)
{
    const auto* collection = dynamic_cast<const TLesMomenten*>(Collection());
    std::unique_ptr<TLesMomenten::TFields> own;
    // During a collection load the cached fields are used and dataSet itself is not consulted.
    // Otherwise own holds a fresh lookup that lives until the end of this call; without fields and
    // without a dataset the moment stays unchanged.
    const TLesMomenten::TFields* f = collection ? collection->LoadFields() : nullptr;
    if (!f) {
        if (!dataSet)
            return;
        own = std::make_unique<TLesMomenten::TFields>(*dataSet);
        f = own.get();
    }
    const bool codesOnly = options.testFlag(loCodesOnly);
    const QString space = QStringLiteral(" ");

    // 1. times and the organised subject's id
    FVan = DateTimeOf(f->VanUur);
    FTot = DateTimeOf(f->TotUur);
    FDag = IntOf(f->Dag);
    // This id is taken from the same column whichever subject options are set. Grouping by subject
    // compares this id, not the text built below.
    FIVID = IntOf(f->IVID);

    // 2. the subject's text
    FVak.clear();
    // Adds to the subject text gathered so far, so several options can each contribute:
    // loUseOffVak and loUseIngVak together give the OV texts followed by the IV texts.
    const auto addCoded = [&](const TField* code, const TField* description) {
        AddToText(FVak, TextOf(code), space);
        if (!codesOnly)
            AddToText(FVak, TextOf(description), space);
    };
    if (options.testFlag(loUseOffVak))
        addCoded(f->OVCode, f->OVOmschrijving);
    if (options.testFlag(loUseIngVak))
        addCoded(f->IVCode, f->IVNaam);
    // Decided by the unit's id, not its texts. With both loUseEenheid and loUseAdmGroep a record
    // that has a unit shows the unit and then the group; one without a unit shows just the group.
    const bool hasEenheid = HasValue(f->EEID);
    bool admGroepAdded = false;
    if (options.testFlag(loUseEenheid)) {
        if (hasEenheid) {
            addCoded(f->EECode, f->EENaam);
        } else if (!options.testFlag(loUseAdmGroep)) {
            addCoded(f->AGCode, f->AGOmschrijving);
            admGroepAdded = true;
        }
    }
    // The administrative group stands in for a missing unit above; it is
    // not added a second time.
    if (!admGroepAdded && HasValue(f->AGID)
        && (options.testFlag(loUseAdmGroep) || (options.testFlag(loUseEenheid) && !hasEenheid)))
        addCoded(f->AGCode, f->AGOmschrijving);

    // 3. the teacher
    FPSID = IntOf(f->PSID);
    // A stored 0 also means no teacher. Turning it into -1 keeps it out of the teacher count and
    // comparison.
    if (FPSID == 0)
        FPSID = -1;
    FPersoneel.clear();
    if (options.testFlag(loUsePSCode))
        AddToText(FPersoneel, TextOf(f->PSCode), space);
    const QString voornaam = TextOf(f->PSVoornaam);
    // The order is fixed: code, first names or initials, surname, then the number in brackets.
    AddToText(FPersoneel, options.testFlag(loUseInitials) ? Lesmoment::Initials(voornaam) : voornaam, space);
    AddToText(FPersoneel, TextOf(f->PSNaam), space);
    if (options.testFlag(loUseStamboek) && f->PSStamboek)
        AddToText(FPersoneel, QLatin1Char('(') + TextOf(f->PSStamboek) + QLatin1Char(')'), space);

    // 4.-7. room, class, class group, teaching unit
    const auto coded = [&](const TField* code, const TField* description) {
        // Starts from an empty text for each call, unlike addCoded. A null code with a description
        // gives the description alone.
        QString text = TextOf(code);
        if (description && !codesOnly)
            AddToText(text, TextOf(description), space);
        return text;
    };
    FLKID = IntOf(f->LKID);
    FLokaal = coded(f->LKCode, f->LKOmschrijving);
    FKLID = IntOf(f->KLID);
    FKlas = coded(f->KLCode, f->KLOmschrijving);
    FKGID = IntOf(f->KGID);
    // The class group shows its code alone, with or without loCodesOnly.
    FKlasgroep = TextOf(f->KGCode);
    FLEID = IntOf(f->LEID);
    FLesEenheid = coded(f->LECode, f->LEOmschrijving);
}

// The day and hours are always written; the other parts need their option and a text. Class "3A",
// day 1 named "ma", 08:30 to 09:20, subject "WIS" and room "12" give "3A : ma: 08:30 - 09:20: WIS
// in 12".
QString TLesMoment::GetDescription(TLMDescriptionOptions options) const
{
    QString result;
    if (options.testFlag(doKlas) && !FKlas.isEmpty())
        AddToText(result, FKlas, QStringLiteral(" "));
    if (options.testFlag(doKlasGroep) && !FKlasgroep.isEmpty())
        AddToText(result, FKlasgroep, QStringLiteral(" - "));
    if (options.testFlag(doLesEenheid) && !FLesEenheid.isEmpty())
        AddToText(result, FLesEenheid, QStringLiteral(" - "));

    // Day and hours are joined on their own first, so that their separators do not depend on what
    // result already holds. Without a valid day the name is empty and the hours stand without ": "
    // before them.
    QString time = ShortDayName(FDag);
    QString hours = Sysutils::FormatDateTime(QStringLiteral("hh:nn"), FVan);
    // In this format nn stands for minutes. When start and end read the same, the joining rule
    // drops the second: 08:30 to 08:30 gives "08:30".
    AddToText(hours, Sysutils::FormatDateTime(QStringLiteral("hh:nn"), FTot), QStringLiteral(" - "));
    AddToText(time, hours, QStringLiteral(": "));
    AddToText(result, time, QStringLiteral(" : "));

    if (options.testFlag(doVak) && !FVak.isEmpty())
        AddToText(result, FVak, QStringLiteral(": "));
    if (options.testFlag(doPersoon) && !FPersoneel.isEmpty())
        AddToText(result, FPersoneel, QStringLiteral(" door "));
    if (options.testFlag(doLokaal) && !FLokaal.isEmpty())
        AddToText(result, FLokaal, QStringLiteral(" in "));
    return result;
}

// --- the collection -----------------------------------------------------------

TLesMomenten::TLesMomenten() = default;

// Defined here because the header only declares TFields, and the unique_ptr needs the complete
// type to delete it.
TLesMomenten::~TLesMomenten() = default;

// The moment at index stays the same object and takes over the values; nullptr leaves it as it
// was.
void TLesMomenten::SetLesMoment(int index, const TLesMoment* value)
{
    if (value)
        Items(index)->Assign(*value);
}

// A null dataset returns before the clearing, so the existing moments stay. Reading starts where
// the dataset stands and leaves it at its end; a second load needs it moved back first.
void TLesMomenten::LoadFromDataset(TDataSet* dataSet, TLMLoadOptions options)
{
    if (!dataSet)
        return;
    // Must be set before the first Add, as each moment asks its collection for these fields.
    FFields = std::make_unique<TFields>(*dataSet);
    try {
        if (!options.testFlag(loNoClear))
            Clear();
        for (; !dataSet->Eof(); dataSet->Next())
            Add()->LoadFromDataset(dataSet, options);
    } catch (...) {
        // The pointers belong to this dataset, so they may not outlive the load on either way out;
        // a later single load would otherwise read through them. Moments added before the
        // exception stay in the collection.
        FFields.reset();
        throw;
    }
    FFields.reset();
}

namespace {

// Ids 5, 7, 5 and -1 give 2. The list is told to ignore duplicates before the first id goes in,
// and -1 is kept out so that "none" is not counted as a value.
int DistinctCount(const TLesMomenten& momenten, int (TLesMoment::*id)() const)
{
    TIDList ids;
    ids.SetDuplicates(dupIgnore);
    for (int i = 0; i < momenten.Count(); ++i) {
        const int value = (momenten.Items(i)->*id)();
        if (value != -1)
            ids.Add(value);
    }
    return ids.Count();
}

// Moments without an id do not break the sameness: -1, 5, 5 is true, while 5, 7 is false.
bool AllSame(const TLesMomenten& momenten, int (TLesMoment::*id)() const)
{
    int first = -1;
    for (int i = 0; i < momenten.Count(); ++i) {
        const int value = (momenten.Items(i)->*id)();
        if (value == -1)
            continue;
        // Because -1 was skipped above, first can use it to mean that no id has been seen yet.
        if (first == -1)
            first = value;
        else if (value != first)
            return false;
    }
    return true;
}

// Picks by id, not by text: the first moment with an id decides, even when its text is empty.
QString FirstText(const TLesMomenten& momenten, int (TLesMoment::*id)() const,
                  const QString& (TLesMoment::*text)() const)
{
    for (int i = 0; i < momenten.Count(); ++i) {
        const TLesMoment* moment = momenten.Items(i);
        if ((moment->*id)() != -1)
            return (moment->*text)();
    }
    return QString();
}

} // namespace

int TLesMomenten::GetKlasCount() const { return DistinctCount(*this, &TLesMoment::KLID); }
int TLesMomenten::GetKlasGroepCount() const { return DistinctCount(*this, &TLesMoment::KGID); }
int TLesMomenten::GetleraarCount() const { return DistinctCount(*this, &TLesMoment::PSID); }
int TLesMomenten::GetLesEenheidCount() const { return DistinctCount(*this, &TLesMoment::LEID); }
int TLesMomenten::GetLokaalCount() const { return DistinctCount(*this, &TLesMoment::LKID); }

bool TLesMomenten::GetSingleKlas() const { return AllSame(*this, &TLesMoment::KLID); }
bool TLesMomenten::GetSingleKlasgroep() const { return AllSame(*this, &TLesMoment::KGID); }
bool TLesMomenten::GetSingleLeraar() const { return AllSame(*this, &TLesMoment::PSID); }
bool TLesMomenten::GetSingleLesEenheid() const { return AllSame(*this, &TLesMoment::LEID); }
bool TLesMomenten::GetSingleVak() const { return AllSame(*this, &TLesMoment::IVID); }
bool TLesMomenten::GetSingleLokaal() const { return AllSame(*this, &TLesMoment::LKID); }

QString TLesMomenten::FirstKlas() const { return FirstText(*this, &TLesMoment::KLID, &TLesMoment::Klas); }
QString TLesMomenten::FirstKlasGroep() const { return FirstText(*this, &TLesMoment::KGID, &TLesMoment::Klasgroep); }
QString TLesMomenten::FirstLeraar() const { return FirstText(*this, &TLesMoment::PSID, &TLesMoment::Personeel); }
QString TLesMomenten::FirstLesEenheid() const
{
    return FirstText(*this, &TLesMoment::LEID, &TLesMoment::LesEenheid);
}
QString TLesMomenten::FirstVak() const { return FirstText(*this, &TLesMoment::IVID, &TLesMoment::Vak); }
QString TLesMomenten::FirstLokaal() const { return FirstText(*this, &TLesMoment::LKID, &TLesMoment::Lokaal); }

// With doKlas, doLokaal and doGroupItems, two moments of class "3A" in room "12" give four lines:
// "3A", the two day and hour lines, and "in 12". A value that differs between moments stays in
// their own lines.
QString TLesMomenten::GetDescription(TLMDescriptionOptions options) const
{
    QString result;
    // A copy, because options is still needed after the loop to decide what goes at the end.
    TLMDescriptionOptions perMoment = options;
    const bool group = options.testFlag(doGroupItems);
    if (group) {
        // Also true when no moment has a class; the heading text is then empty and adds nothing.
        if (options.testFlag(doKlas) && SingleKlas()) {
            AddToText(result, FirstKlas(), QStringLiteral(" "));
            perMoment &= ~TLMDescriptionOptions(doKlas);
        }
        if (options.testFlag(doKlasGroep) && SingleKlasgroep()) {
            AddToText(result, FirstKlasGroep(), QStringLiteral(" - "));
            perMoment &= ~TLMDescriptionOptions(doKlasGroep);
        }
        if (options.testFlag(doLesEenheid) && SingleLesEenheid()) {
            AddToText(result, FirstLesEenheid(), QStringLiteral(" - "));
            perMoment &= ~TLMDescriptionOptions(doLesEenheid);
        }
        // Subject, teacher and room are only taken out of the lines here; their shared text
        // follows after the loop. The tests there must match these, or a value would be lost or
        // shown twice.
        if (options.testFlag(doVak) && SingleVak())
            perMoment &= ~TLMDescriptionOptions(doVak);
        if (options.testFlag(doPersoon) && SingleLeraar())
            perMoment &= ~TLMDescriptionOptions(doPersoon);
        if (options.testFlag(doLokaal) && SingleLokaal())
            perMoment &= ~TLMDescriptionOptions(doLokaal);
    }
    const QString lineBreak = QStringLiteral("\r\n");
    for (int i = 0; i < Count(); ++i)
        AddToText(result, Items(i)->GetDescription(perMoment), lineBreak);
    if (group) {
        // These come after the moments, each on a new line, the last two led in by "door " and "in
        // ".
        if (options.testFlag(doVak) && SingleVak())
            AddToText(result, FirstVak(), lineBreak);
        if (options.testFlag(doPersoon) && SingleLeraar())
            AddToText(result, FirstLeraar(), lineBreak + QStringLiteral("door "));
        if (options.testFlag(doLokaal) && SingleLokaal())
            AddToText(result, FirstLokaal(), lineBreak + QStringLiteral("in "));
    }
    return result;
}
