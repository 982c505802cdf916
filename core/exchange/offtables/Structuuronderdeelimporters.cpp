/*
 * Seven importers store the department's tree of structure groups, their parts, details and
 * everything below these in local tables. The group importer downloads the tree into
 * FImporter->StructuurOnderdeelGroepen(), and the other six walk that same tree without fetching
 * anything. For a record, FindRecord looks for an existing row by its key, CopyRecord fills the
 * fields or refuses the record, and AfterProcessRecord writes the row's id back into the tree with
 * SetQumoID. Later importers read those ids as foreign keys, so parents have to be imported before
 * children, and the detail items come last because they link ids gathered by the others.
 */
#include "exchange/offtables/Structuuronderdeelimporters.h"

#include "db/Db.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "types/Admtypes.h"

#include <QVariantList>

namespace {

QString Caption(const QString& description)
{
    return QStringLiteral("Importeren van \"") + description + QLatin1Char('"');
}

// Emptied without counting as a change: stored only when another field of
// the record changed.
void Cleared(TField* field)
{
    field->Clear();
}

TField* Field(TDataSet* ds, const char* name)
{
    return ds->FieldByName(QString::fromLatin1(name));
}

// Runs at scope end, also when loading or opening failed.
template <class F>
struct TFinally
{
    // Runs during stack unwinding too, so it must not throw: a destructor is noexcept by default
    // and an escaping exception would end the program. The object also needs a name, as an unnamed
    // temporary would run its action at once.
    F Action;
    ~TFinally() { Action(); }
};
// Deduction guide that lets callers write TFinally finally{lambda}; a lambda's type has no name
// that could be given as F.
template <class F>
TFinally(F) -> TFinally<F>;

} // namespace

// Turns the text flags of the API into a bool. Empty text is false, "true" and "false" match in
// any case, and a number is true unless it is zero, so "1" and "-1" give true and "0" gives false.
// Other text, such as "ja", throws EConvertError, which leaves the calling CopyRecord before it is
// done.
bool Structuuronderdeelimporters::BooleanOf(const QString& AText)
{
    if (AText.isEmpty())
        return false;
    if (AText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (AText.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // The number is tried after the two words, so that what is neither word nor number ends at the
    // throw.
    double number = 0.0;
    if (Sysutils::TryStrToFloat(AText, number))
        return number != 0.0;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(AText));
}

using Structuuronderdeelimporters::BooleanOf;

// --- TStructuurOnderdeelGroepAPIImporter ---------------------------------------------------

TStructuurOnderdeelGroepAPIImporter::~TStructuurOnderdeelGroepAPIImporter() = default;

// The info object is a function static, so its address stays the same for the whole run and can
// serve as the class reference. Unlike the six classes below, this one leaves Selectable at its
// default.
TTableImporterClass TStructuurOnderdeelGroepAPIImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStructuurOnderdeelGroepAPIImporter>(
        {QStringLiteral("TStructuurOnderdeelGroepAPIImporter"), QStringLiteral("StructuuronderdeelGroep"),
         QStringLiteral("StructuurOnderdeelGroep"), QStringLiteral("DSPStructuurOnderdeelGroep"),
         QStringLiteral("GEN_STRUCTUURONDERDEELGROEP")});
    return &info;
}

// Prepares the target table and downloads the whole tree. This is the one place that fills the
// tree, so the other importers here find nothing to walk unless it has run.
void TStructuurOnderdeelGroepAPIImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    // Declared first but run last: the count is read when the method is left, after the download
    // has filled the list. Counting here directly would give the number from before the download.
    // It also runs when loading throws, so the progress is set up in that case as well.
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()), FImporter->StructuurOnderdeelGroepen()->Count());
    }};
    PrepareDataset();
    // Needs the dataset from PrepareDataset, since it looks up the fields in FDataset.
    InitFields();
    {
        // The inner block destroys the API object as soon as the download is done. The groups stay
        // available, because they are put in the list reached through FImporter and not in the API
        // object.
        std::unique_ptr<TDepTabelAPi> api = Depapibron::CreateDepApi(FImporter);
        api->GetAllStructuuronderdeelGroepen(FImporter->CurrentDateTime(), *FImporter->StructuurOnderdeelGroepen());
    }
    // Kept in a member so that FindRecord need not build the key text again for every group.
    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);
}

// Walks the groups with FCurrent as the cursor that the hooks read. The step is raised before use,
// so progress runs from 1 up to the number of groups.
void TStructuurOnderdeelGroepAPIImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        FCurrent = groep;
        FImporter->Step(++step);
        ImportRecord();
    }
    // With the cursor empty, KeyValue gives an empty text and AfterProcessRecord does nothing when
    // called outside the walk.
    FCurrent = nullptr;
}

// Looks the fields up once, so that CopyRecord can use the pointers for each record without a
// search by name. The pointers belong to FDataset and have to be looked up again if it is
// replaced.
void TStructuurOnderdeelGroepAPIImporter::InitFields()
{
    FID = Field(FDataset, "SRG_ID");
    FChangedOn = Field(FDataset, "SRG_VERANDERDOP");
    FChangedBy = Field(FDataset, "SRG_VERANDERDDOOR");
    FSRG_GROEPNUMMER = Field(FDataset, "SRG_GROEPNUMMER");
    FSRG_TITEL = Field(FDataset, "SRG_TITEL");
    FSRG_NICHE = Field(FDataset, "SRG_NICHE");
    FSRG_OPLEIDINGSVORM_FKP = Field(FDataset, "SRG_OPLEIDINGSVORM_FKP");
    FSRG_FINALITEIT_FKP = Field(FDataset, "SRG_FINALITEIT_FKP");
    FSRG_GRAAD_FKP = Field(FDataset, "SRG_GRAAD_FKP");
    FSRG_ONDERWIJSNIVEAU_FKP = Field(FDataset, "SRG_ONDERWIJSNIVEAU_FKP");
    FSRG_SOORTLEERJAAR_FKP = Field(FDataset, "SRG_SOORTLEERJAAR_FKP");
    FSRG_LEERJAAR7TYPE_FKP = Field(FDataset, "SRG_LEERJAAR7TYPE_FKP");
}

// The department's group number identifies the row, not the local id, so a later import finds the
// same row again.
bool TStructuurOnderdeelGroepAPIImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FCurrent->structuuronderdeel_groep_nummer());
}

QString TStructuurOnderdeelGroepAPIImporter::FindRecordKey()
{
    return QStringLiteral("SRG_GROEPNUMMER");
}

// Fills the row from the current group and never refuses it. Coded values are stored as ids of
// parameter rows: the four-letter type picks the parameter set and the code picks the row in it.
bool TStructuurOnderdeelGroepAPIImporter::CopyRecord()
{
    // An empty code means that the department gives no value, so the field is emptied instead of
    // looking up an empty code. Through Cleared this does not by itself mark the record as
    // changed.
    const auto parameter = [this](const char* type, const QString& code, TField* dest) {
        if (code.isEmpty())
            Cleared(dest);
        else
            CopyParameter(GetParamsDataset(QString::fromLatin1(type), QString(), false), code, dest, true);
    };
    CopyString(FCurrent->structuuronderdeel_groep_nummer(), FSRG_GROEPNUMMER);
    CopyString(FCurrent->titel(), FSRG_TITEL);
    CopyBoolean(BooleanOf(FCurrent->niche()), FSRG_NICHE);
    parameter("KGOV", FCurrent->opleidingsvorm()->code(), FSRG_OPLEIDINGSVORM_FKP);
    parameter("FINA", FCurrent->finaliteit()->code(), FSRG_FINALITEIT_FKP);
    parameter("KGGR", FCurrent->graad()->code(), FSRG_GRAAD_FKP);
    // The description goes along so that a level not yet among the parameters can be added, where
    // the three lines above can only refer to an existing code.
    CopyOrCreateParameter(GetParamsDataset(QStringLiteral("ONNI"), QString(), false),
                          FCurrent->onderwijsniveau()->code(), FCurrent->onderwijsniveau()->omschrijving(),
                          FSRG_ONDERWIJSNIVEAU_FKP);
    // Trimmed before the code is brought to length 2, so that surrounding spaces do not count
    // towards that length.
    CopyParameter(GetParamsDataset(QStringLiteral("AGSJ"), QString(), false),
                  MakeCodeLength(FCurrent->soort_leerjaar()->code().trimmed(), 2), FSRG_SOORTLEERJAAR_FKP, true);
    const TDepCodeOmschrijving* type7 = FCurrent->type_7de_leerjaar();
    // Without this test an empty code would reach the creating call. The code is cut to 10
    // characters, so one of 12 loses its last two, while the description is passed whole.
    if (!type7->code().isEmpty())
        CopyOrCreateParameter(GetParamsDataset(QStringLiteral("TP7J"), QString(), false), type7->code().left(10),
                              type7->omschrijving(), FSRG_LEERJAAR7TYPE_FKP);
    else
        Cleared(FSRG_LEERJAAR7TYPE_FKP);
    return true;
}

QString TStructuurOnderdeelGroepAPIImporter::KeyValue()
{
    return FCurrent ? FCurrent->structuuronderdeel_groep_nummer() : QString();
}

// Stores the local id in the tree. TStructuurOnderdeelImporter reads it as the foreign key to the
// group and refuses parts whose group has no positive id. The tree holds ids as int, hence the
// narrowing from qint64.
void TStructuurOnderdeelGroepAPIImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrent)
        FCurrent->SetQumoID(int(aID));
}

// --- TStructuurOnderdeelImporter --------------------------------------------------------------

TStructuurOnderdeelImporter::~TStructuurOnderdeelImporter() = default;

TTableImporterClass TStructuurOnderdeelImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{QStringLiteral("TStructuurOnderdeelImporter"),
                                        QStringLiteral("Structuuronderdelen"), QStringLiteral("Structuuronderdelen"),
                                        QStringLiteral("DSPStructuurOnderdeel"), QStringLiteral("GEN_STRUCTUURONDERDEEL")};
    // Has to be set before DefineClass gets the data. The static below is initialised on the first
    // call only, so later calls build data again but no longer use it.
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStructuurOnderdeelImporter>(data);
    return &info;
}

// Loads nothing itself: the tree must already be there from TStructuurOnderdeelGroepAPIImporter.
// The total for the progress is the number of parts over all groups, read when the method is left.
void TStructuurOnderdeelImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()), FImporter->StructuurOnderdeelGroepen()->StructuuronderdelenCount());
    }};
    PrepareTarget();
}

// Keeps the group next to the part, because CopyRecord needs the id of the parent. The step
// counter runs on across groups: two groups with 3 and 2 parts give steps 1 to 5, matching the
// total over all groups.
void TStructuurOnderdeelImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        FGroep = groep;
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            FCurrent = deel;
            FImporter->Step(++step);
            ImportRecord();
        }
    }
    FGroep = nullptr;
    FCurrent = nullptr;
}

void TStructuurOnderdeelImporter::InitFields()
{
    FID = Field(FDataset, "SRO_ID");
    FChangedOn = Field(FDataset, "SRO_VERANDERDOP");
    FChangedBy = Field(FDataset, "SRO_VERANDERDDOOR");
    FSRO_STRUCTUURONDERDEELNUMMER = Field(FDataset, "SRO_STRUCTUURONDERDEELNUMMER");
    FSRO_TITEL = Field(FDataset, "SRO_TITEL");
    FSRO_BEGINDATUM = Field(FDataset, "SRO_BEGINDATUM");
    FSRO_EINDDATUM = Field(FDataset, "SRO_EINDDATUM");
    FSRO_STRUCTUURONDERDEELGROEP_FK = Field(FDataset, "SRO_STRUCTUURONDERDEELGROEP_FK");
    FSRO_OV4MOGELIJK = Field(FDataset, "SRO_OV4MOGELIJK");
    FSRO_STUDIERICHTINGOUD_FKP = Field(FDataset, "SRO_STUDIERICHTINGOUD_FKP");
    FSRO_AFDELINGNUMMEROUD_FKP = Field(FDataset, "SRO_AFDELINGNUMMEROUD_FKP");
    FSRO_DUAAL = Field(FDataset, "SRO_DUAAL");
    FSRO_AANLOOP = Field(FDataset, "SRO_AANLOOP");
    FSRO_COEFFICIENT = Field(FDataset, "SRO_COEFFICIENT");
    FSRO_DISCIPLINE_FKP = Field(FDataset, "SRO_DISCIPLINE_FKP");
    FSRO_STEMCLASSIFICATIE_FKP = Field(FDataset, "SRO_STEMCLASSIFICATIE_FKP");
    FSRO_ONDERWIJSVORM_FKP = Field(FDataset, "SRO_ONDERWIJSVORM_FKP");
    FSRO_STUDIEDOMEIN_FKP = Field(FDataset, "SRO_STUDIEDOMEIN_FKP");
    FSRO_FASEBUSO_FKP = Field(FDataset, "SRO_FASEBUSO_FKP");
}

// Searches by the part's number alone, without the group. A part that the department moves to
// another group is therefore found again, and CopyRecord rewrites its group key.
bool TStructuurOnderdeelImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FCurrent->structuuronderdeel_nummer());
}

QString TStructuurOnderdeelImporter::FindRecordKey()
{
    return QStringLiteral("SRO_STRUCTUURONDERDEELNUMMER");
}

// Fills the row from the current part. It refuses a part whose group has no local id, and
// otherwise accepts it even when optional values are absent.
bool TStructuurOnderdeelImporter::CopyRecord()
{
    // The id is set by the group importer's AfterProcessRecord. Zero or less means that the group
    // has no row to point to, so the part is logged and skipped instead of stored with a broken
    // foreign key.
    if (FGroep->QumoID() <= 0) {
        FImporter->Log(QStringLiteral("Geen structuuronderdeelgroep gevonden voor structuuronderdeel %s"),
                       {FCurrent->structuuronderdeel_nummer()});
        return false;
    }
    const auto parameter = [this](const char* type, const QString& code, TField* dest) {
        if (code.isEmpty())
            Cleared(dest);
        else
            CopyParameter(GetParamsDataset(QString::fromLatin1(type), QString(), false), code, dest, true);
    };
    // For the old numbers, which are brought to length 4 before the lookup. Trimming comes first,
    // so a number of only spaces counts as empty and clears the field instead of becoming a code.
    const auto oldNumber = [&](const char* type, const QString& number, TField* dest) {
        const QString trimmed = number.trimmed();
        if (trimmed.isEmpty())
            Cleared(dest);
        else
            parameter(type, MakeCodeLength(trimmed, 4), dest);
    };
    CopyInteger(FGroep->QumoID(), FSRO_STRUCTUURONDERDEELGROEP_FK);
    CopyString(FCurrent->structuuronderdeel_nummer(), FSRO_STRUCTUURONDERDEELNUMMER);
    CopyString(FCurrent->titel(), FSRO_TITEL);
    // The two dates differ when absent: a missing begin date leaves the stored one alone, while a
    // missing end date empties the field, since no end date is a meaningful value for a part that
    // goes on.
    if (FCurrent->begindatum().isValid())
        CopyDateTime(FCurrent->begindatum(), FSRO_BEGINDATUM);
    if (FCurrent->einddatum().isValid())
        CopyDateTime(FCurrent->einddatum(), FSRO_EINDDATUM);
    else
        Cleared(FSRO_EINDDATUM);
    CopyBoolean(BooleanOf(FCurrent->ov4_mogelijk()), FSRO_OV4MOGELIJK);
    oldNumber("AGSR", FCurrent->studierichting_nummer_oud(), FSRO_STUDIERICHTINGOUD_FKP);
    oldNumber("BSAF", FCurrent->afdeling_nummer_oud(), FSRO_AFDELINGNUMMEROUD_FKP);
    CopyBoolean(BooleanOf(FCurrent->duaal()), FSRO_DUAAL);
    CopyBoolean(BooleanOf(FCurrent->aanloop()), FSRO_AANLOOP);
    // Emptied for every part, whatever the API delivers, as is FSRO_STEMCLASSIFICATIE_FKP below.
    // Because Cleared does not count as a change, an old value here goes away only when another
    // field of the row changes too.
    Cleared(FSRO_DISCIPLINE_FKP);
    // A coefficient of 0 is taken as not given, so it is stored as an empty field and not as the
    // number 0.
    if (FCurrent->coefficient() != 0.0)
        CopyDouble(FCurrent->coefficient(), FSRO_COEFFICIENT);
    else
        Cleared(FSRO_COEFFICIENT);
    Cleared(FSRO_STEMCLASSIFICATIE_FKP);
    parameter("ONDV", FCurrent->onderwijsvorm()->code(), FSRO_ONDERWIJSVORM_FKP);
    parameter("DOM", FCurrent->studiedomein()->code(), FSRO_STUDIEDOMEIN_FKP);
    parameter("KGFA", FCurrent->fase_buso()->code(), FSRO_FASEBUSO_FKP);
    return true;
}

QString TStructuurOnderdeelImporter::KeyValue()
{
    return FCurrent ? FCurrent->structuuronderdeel_nummer() : QString();
}

// This id is the foreign key for the part's parameters and details, whose importers refuse their
// records while it is zero or less.
void TStructuurOnderdeelImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrent)
        FCurrent->SetQumoID(int(aID));
}

// --- TStructuurOnderdeelParamsImporter --------------------------------------------------------

TStructuurOnderdeelParamsImporter::~TStructuurOnderdeelParamsImporter() = default;

TTableImporterClass TStructuurOnderdeelParamsImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{
        QStringLiteral("TStructuurOnderdeelParamsImporter"), QStringLiteral("Structuuronderdeelparams"),
        QStringLiteral("Structuuronderdeelparams"), QStringLiteral("DSPStructuurOnderdeelParams"),
        QStringLiteral("GEN_STRUCTUURONDERDEELPARAMS")};
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStructuurOnderdeelParamsImporter>(data);
    return &info;
}

// The total counts the parameter elements of all parts, not the parts, because DoExecute makes a
// step for each element.
void TStructuurOnderdeelParamsImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()),
                            FImporter->StructuurOnderdeelGroepen()->StructuurOnderdeelParamsCount());
    }};
    PrepareTarget();
}

// Stores for each part the links to its parameters, taken from four lists of which each has its
// own parameter type. All lists share one step counter.
void TStructuurOnderdeelParamsImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            FStructuurOnderdeel = deel;
            // Handles a list of plain code and description pairs. FParamType has to be set before
            // ImportElement, which uses it to choose the parameter set, and the null second
            // argument tells CopyRecord that there are no dates to copy.
            const auto walk = [&](const char* type, TDepList<TDepCodeOmschrijving>* list) {
                FParamType = QString::fromLatin1(type);
                for (TDepCodeOmschrijving* element : *list) {
                    FImporter->Step(++step);
                    ImportElement(element, nullptr);
                }
                FParamType.clear();
                FCurrent = nullptr;
            };
            walk("ONST", deel->onderwijsstelsels());
            walk("ISTP", deel->instellingstypes());
            walk("HOOF", deel->hoofdstructuren());
            // The school years have their own loop because their elements also carry begin and end
            // dates. The same object is passed twice: once as code and description, once as the
            // source of the dates.
            FParamType = QStringLiteral("KGLJ");
            for (TDepLeerjaarSR* leerjaar : *deel->leerjaren()) {
                FImporter->Step(++step);
                ImportElement(leerjaar, leerjaar);
            }
            FParamType.clear();
            FCurrent = nullptr;
            FCurrentDepLJ = nullptr;
        }
    }
    FStructuurOnderdeel = nullptr;
}

// Sets up the state that the hooks read and then imports one link. The parameter id is looked up
// before ImportRecord because it is half of the key in FindRecord. An unknown code shows as an id
// of zero or less and is dealt with in CopyRecord.
void TStructuurOnderdeelParamsImporter::ImportElement(TDepCodeOmschrijving* AElement, TDepLeerjaarSR* ALeerjaar)
{
    FCurrent = AElement;
    FCurrentDepLJ = ALeerjaar;
    FParamID = GetParamsDataset(FParamType, QString(), false)->GetIdFromCode(AElement->code());
    ImportRecord();
}

// The row is a link between two others: SRP_STRUCTUURONDERDEEL_FK holds the part's id and
// SRP_PARAM_FKP the parameter's id.
void TStructuurOnderdeelParamsImporter::InitFields()
{
    FID = Field(FDataset, "SRP_ID");
    FChangedOn = Field(FDataset, "SRP_VERANDERDOP");
    FChangedBy = Field(FDataset, "SRP_VERANDERDDOOR");
    FSRP_PARAM_FKP = Field(FDataset, "SRP_PARAM_FKP");
    FSRP_STRUCTUURONDERDEEL_FK = Field(FDataset, "SRP_STRUCTUURONDERDEEL_FK");
    FSRP_BEGINDATUM = Field(FDataset, "SRP_BEGINDATUM");
    FSRP_EINDDATUM = Field(FDataset, "SRP_EINDDATUM");
}

bool TStructuurOnderdeelParamsImporter::FindRecord()
{
    // A parameter that does not exist yet cannot be linked to a part, so there is nothing to
    // search for. CopyRecord creates the parameter afterwards.
    if (FParamID <= 0)
        return false;
    // The values have to stand in the order of the columns in FindRecordKey: first the part, then
    // the parameter.
    return FDataset->Locate(FFindRecordKey, QVariantList{FStructuurOnderdeel->QumoID(), FParamID});
}

QString TStructuurOnderdeelParamsImporter::FindRecordKey()
{
    return QStringLiteral("SRP_STRUCTUURONDERDEEL_FK;SRP_PARAM_FKP");
}

// Fills one link. It refuses when the part has no local id, or when the parameter is unknown and
// cannot be created either.
bool TStructuurOnderdeelParamsImporter::CopyRecord()
{
    if (FStructuurOnderdeel->QumoID() <= 0) {
        FImporter->Log(QStringLiteral("Geen structuuronderdeel gevonden voor Parameter"));
        return false;
    }
    // Creates the missing parameter from the code and description of the element. The new id
    // replaces FParamID, so that the copy below and KeyValue use it too.
    if (FParamID <= 0) {
        FParamID = FImporter->CreateParam(GetParamsDataset(FParamType, QString(), false), FCurrent->code(),
                                          FCurrent->omschrijving());
        // Tested a second time because creating may have failed as well; a link without a
        // parameter would mean nothing, so it is logged and skipped.
        if (FParamID <= 0) {
            FImporter->Log(QStringLiteral("Geen parameter gevonden voor type %s en code %s"),
                           {FParamType, FCurrent->code()});
            return false;
        }
    }
    // Null for the three plain lists, whose rows keep their dates untouched. For a school year a
    // missing date also leaves the stored one as it is.
    if (FCurrentDepLJ) {
        if (FCurrentDepLJ->begindatum().isValid())
            CopyDate(FCurrentDepLJ->begindatum().date(), FSRP_BEGINDATUM);
        if (FCurrentDepLJ->einddatum().isValid())
            CopyDate(FCurrentDepLJ->einddatum().date(), FSRP_EINDDATUM);
    }
    // Comes after the creation above, as FParamID may have been zero until then.
    CopyInteger(FParamID, FSRP_PARAM_FKP);
    CopyInteger(FStructuurOnderdeel->QumoID(), FSRP_STRUCTUURONDERDEEL_FK);
    return true;
}

// Joins both halves of the key: part 12 with parameter 345 gives "12_345". Without a current part
// the first half is 0, which keeps the call usable outside the walk.
QString TStructuurOnderdeelParamsImporter::KeyValue()
{
    return Sysutils::Format(QStringLiteral("%d_%d"),
                            {FStructuurOnderdeel ? FStructuurOnderdeel->QumoID() : 0, FParamID});
}

// --- TStructuurOnderdeelDetailsImporter -------------------------------------------------------

TStructuurOnderdeelDetailsImporter::~TStructuurOnderdeelDetailsImporter() = default;

TTableImporterClass TStructuurOnderdeelDetailsImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{
        QStringLiteral("TStructuurOnderdeelDetailsImporter"), QStringLiteral("StructuuronderdeelDetail"),
        QStringLiteral("Structuuronderdeeldetails"), QStringLiteral("DSPStructuurOnderdeelDetail"),
        QStringLiteral("GEN_STRUCTUURONDERDEELDETAIL")};
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStructuurOnderdeelDetailsImporter>(data);
    return &info;
}

// Besides the target table this opens the way to two lookup datasets, which AfterImportRecord uses
// to find the ids of qualifications and AfterImportTable closes again.
void TStructuurOnderdeelDetailsImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()),
                            FImporter->StructuurOnderdeelGroepen()->StructuurOnderdeelDetailsCount());
    }};
    PrepareTarget();
    FBeroepskwalificaties = GetDataset(QStringLiteral("DSPBeroepsKwalificaties"));
    FDeelkwalificaties = GetDataset(QStringLiteral("DSPDeelkwalificatie"));
}

// Stores the details, and after each one looks up the ids of what hangs below it. The current part
// is kept as well, since CopyRecord needs its id.
void TStructuurOnderdeelDetailsImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            FStructuurOnderdeel = deel;
            for (TDepStructuurOnderdeelDetail* detail : *deel->structuuronderdeel_details()) {
                FCurrent = detail;
                FImporter->Step(++step);
                ImportRecord();
                // Called for each detail whatever ImportRecord did with it, so the ids below a
                // refused detail are looked up too.
                AfterImportRecord();
            }
        }
    }
    FStructuurOnderdeel = nullptr;
    FCurrent = nullptr;
}

// Writes no rows but puts local ids in the tree, for the required contexts and for both kinds of
// qualification. TStructuurOnderdeelDetailItemImporter reads them later and leaves out whatever
// has no id, so without this call those items would not be linked.
void TStructuurOnderdeelDetailsImporter::AfterImportRecord()
{
    TParamsDataset* contexts = GetParamsDataset(QStringLiteral("CONT"), QString(), false);
    TParamsDataset* volledigheid = GetParamsDataset(QStringLiteral("VOLK"), QString(), false);
    // Contexts are found by their description, of which at most the first 1024 characters are
    // compared.
    for (TDepOffOmschrijving* context : *FCurrent->verplichte_contexten()->contexten())
        context->SetQumoID(contexts->GetIDFromDescription(context->omschrijving().left(1024)));
    for (TStructBeroepsKwalif* bkw : *FCurrent->beroepskwalificaties()) {
        bkw->SetQumoID(FImporter->GetBeroepskwalificatieID(FBeroepskwalificaties, bkw->versie_nr_lang()));
        // The parameter code is the first three letters in capitals, so "volledig" is looked up as
        // "VOL". The result becomes the option id of the detail item.
        bkw->SetParmIDvolledig(volledigheid->GetIdFromCode(bkw->volledigheid().left(3).toUpper()));
    }
    for (TStructDeelKwalif* dkw : *FCurrent->deelkwalificaties()) {
        dkw->SetQumoID(FImporter->GetDeelKwalificatieID(FDeelkwalificaties, dkw->deelkwalificatie_nr_lang()));
        dkw->SetParmIDvolledig(volledigheid->GetIdFromCode(dkw->volledigheid().left(3).toUpper()));
    }
}

// The inherited work goes first, then the lookup datasets are closed. Both pointers are tested
// because PrepareImport sets them only after PrepareTarget has succeeded. TStudieBKImporter asks
// for the same datasets again in its own PrepareImport.
void TStructuurOnderdeelDetailsImporter::AfterImportTable()
{
    TAPITableImporter::AfterImportTable();
    if (FBeroepskwalificaties)
        FBeroepskwalificaties->Close();
    if (FDeelkwalificaties)
        FDeelkwalificaties->Close();
}

void TStructuurOnderdeelDetailsImporter::InitFields()
{
    FID = Field(FDataset, "SRD_ID");
    FChangedOn = Field(FDataset, "SRD_VERANDERDOP");
    FChangedBy = Field(FDataset, "SRD_VERANDERDDOOR");
    FSRD_NUMMER = Field(FDataset, "SRD_NUMMER");
    FSRD_STRUCTUURONDERDEEL_FK = Field(FDataset, "SRD_STRUCTUURONDERDEEL_FK");
    FSRD_ERKEND = Field(FDataset, "SRD_ERKEND");
    FSRD_BEGINDATUM = Field(FDataset, "SRD_BEGINDATUM");
    FSRD_EINDDATUM = Field(FDataset, "SRD_EINDDATUM");
    FSRD_OMSCHRIJVING = Field(FDataset, "SRD_OMSCHRIJVING");
    FSRD_DOORSTROOMPROFIEL = Field(FDataset, "SRD_DOORSTROOMPROFIEL");
    FSRD_VERPLICHTECONTEXT_FKP = Field(FDataset, "SRD_VERPLICHTECONTEXT_FKP");
    FSRD_VERPLICHTECONTEXTAANTAL = Field(FDataset, "SRD_VERPLICHTECONTEXTAANTAL");
}

bool TStructuurOnderdeelDetailsImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FCurrent->structuuronderdeel_detail_nummer());
}

QString TStructuurOnderdeelDetailsImporter::FindRecordKey()
{
    return QStringLiteral("SRD_NUMMER");
}

// Fills the row from the current detail and refuses it when the part it belongs to has no local
// id.
bool TStructuurOnderdeelDetailsImporter::CopyRecord()
{
    if (FStructuurOnderdeel->QumoID() <= 0) {
        FImporter->Log(QStringLiteral("Geen structuuronderdeel gevonden voor structuuronderdeeldetail %s"),
                       {FCurrent->structuuronderdeel_detail_nummer()});
        return false;
    }
    CopyString(FCurrent->structuuronderdeel_detail_nummer(), FSRD_NUMMER);
    CopyInteger(FStructuurOnderdeel->QumoID(), FSRD_STRUCTUURONDERDEEL_FK);
    CopyDate(FCurrent->begindatum().date(), FSRD_BEGINDATUM);
    // Set for each detail that comes in, as the value is not taken from the API.
    CopyBoolean(true, FSRD_ERKEND);
    // A detail without an end date loses the stored one, and the two texts below are likewise
    // emptied when the API gives none. None of this counts as a change on its own.
    if (FCurrent->einddatum().isValid())
        CopyDateTime(FCurrent->einddatum(), FSRD_EINDDATUM);
    else
        Cleared(FSRD_EINDDATUM);
    if (FCurrent->omschrijving().isEmpty())
        Cleared(FSRD_OMSCHRIJVING);
    else
        CopyString(FCurrent->omschrijving(), FSRD_OMSCHRIJVING);
    if (FCurrent->doorstroomprofiel().isEmpty())
        Cleared(FSRD_DOORSTROOMPROFIEL);
    else
        CopyString(FCurrent->doorstroomprofiel(), FSRD_DOORSTROOMPROFIEL);
    const TDepVerplichteContext* context = FCurrent->verplichte_contexten();
    // The code is passed as its own description, so a parameter that has to be created gets the
    // same text twice.
    CopyOrCreateParameter(GetParamsDataset(QStringLiteral("SDVC"), QString(), false), context->code(),
                          context->code(), FSRD_VERPLICHTECONTEXT_FKP);
    CopySmallInt(context->aantal(), FSRD_VERPLICHTECONTEXTAANTAL);
    return true;
}

QString TStructuurOnderdeelDetailsImporter::KeyValue()
{
    return FCurrent ? FCurrent->structuuronderdeel_detail_nummer() : QString();
}

// The item importer uses this id as the parent of its rows and skips a detail whose id is below 1.
void TStructuurOnderdeelDetailsImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrent)
        FCurrent->SetQumoID(int(aID));
}

// --- TStudieBKImporter --------------------------------------------------------------------------

TStudieBKImporter::~TStudieBKImporter() = default;

TTableImporterClass TStudieBKImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{QStringLiteral("TStudieBKImporter"), QStringLiteral("Studiebekrachtiging"),
                                        QStringLiteral("Studiebekrachtiging"), QStringLiteral("DSPStudieBekrachtiging"),
                                        QStringLiteral("GEN_STUDIEBEKRACHTIGING")};
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStudieBKImporter>(data);
    return &info;
}

// The datasets for the lookups are fetched once here and not per record; FBewijstypes is used
// twice in every CopyRecord.
void TStudieBKImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()),
                            FImporter->StructuurOnderdeelGroepen()->StudiebekrachtigingenCount());
    }};
    PrepareTarget();
    FBeroepskwalificaties = GetDataset(QStringLiteral("DSPBeroepsKwalificaties"));
    FDeelkwalificaties = GetDataset(QStringLiteral("DSPDeelkwalificatie"));
    FBewijstypes = GetParamsDataset(QStringLiteral("LDBW"), QString(), false);
}

// Goes down four levels, from group to part to detail to the item itself, but keeps only the last
// one. The row has no foreign key to a detail, so the parents are not needed here.
void TStudieBKImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            for (TDepStructuurOnderdeelDetail* detail : *deel->structuuronderdeel_details()) {
                for (TDepStudieBekrachtiging* sbk : *detail->studiebekrachtigingen()) {
                    FCurrent = sbk;
                    FImporter->Step(++step);
                    ImportRecord();
                }
            }
        }
    }
    FCurrent = nullptr;
}

void TStudieBKImporter::AfterImportTable()
{
    TAPITableImporter::AfterImportTable();
    if (FBeroepskwalificaties)
        FBeroepskwalificaties->Close();
    if (FDeelkwalificaties)
        FDeelkwalificaties->Close();
}

void TStudieBKImporter::InitFields()
{
    FID = Field(FDataset, "SBK_ID");
    FChangedOn = Field(FDataset, "SBK_VERANDERDOP");
    FChangedBy = Field(FDataset, "SBK_VERANDERDDOOR");
    FSBK_NAAM = Field(FDataset, "SBK_NAAM");
    FSBK_NAAMVOLLEDIG = Field(FDataset, "SBK_NAAMVOLLEDIG");
    FSBK_OFFSTUDIEBEWIJS_FK = Field(FDataset, "SBK_OFFSTUDIEBEWIJS_FK");
    FSBK_LEDBEWIJSTYPE_FKP = Field(FDataset, "SBK_LEDBEWIJSTYPE_FKP");
    FSBK_VKSNIVEAU = Field(FDataset, "SBK_VKSNIVEAU");
    FSBK_ONDERWIJSKWALIFICATIE = Field(FDataset, "SBK_ONDERWIJSKWALIFICATIE");
    FSBK_CATEGORIE_FKP = Field(FDataset, "SBK_CATEGORIE_FKP");
    FSBK_BEROEPSKWALIFICATIE_FK = Field(FDataset, "SBK_BEROEPSKWALIFICATIE_FK");
    FSBK_DEELKWALIFICATIE_FK = Field(FDataset, "SBK_DEELKWALIFICATIE_FK");
    FSBK_MAXIMAAL = Field(FDataset, "SBK_MAXIMAAL");
}

// The full name is the whole key, so the same name under two details looks up the same row. Which
// details it belongs to is recorded by TStructuurOnderdeelDetailItemImporter.
bool TStudieBKImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FCurrent->uitgebreide_naam());
}

QString TStudieBKImporter::FindRecordKey()
{
    return QStringLiteral("SBK_NAAMVOLLEDIG");
}

// Fills the row and never refuses it: a qualification that cannot be found is logged and leaves
// its foreign key empty, but the rest is still stored.
bool TStudieBKImporter::CopyRecord()
{
    CopyString(FCurrent->naam(), FSBK_NAAM);
    CopyString(FCurrent->uitgebreide_naam(), FSBK_NAAMVOLLEDIG);
    Cleared(FSBK_OFFSTUDIEBEWIJS_FK);
    // The API gives this type as a description without a code, so the code is first looked up by
    // that description. The description is passed along for the case that the parameter must be
    // created.
    CopyOrCreateParameter(FBewijstypes, FImporter->GetCodeForDescription(FCurrent->led_bewijstype(), FBewijstypes),
                          FCurrent->led_bewijstype(), FSBK_LEDBEWIJSTYPE_FKP);
    const QString vks = FCurrent->vks_niveau();
    // Only the last character counts: a text such as "VKS 4" gives 4. The text therefore has to
    // end in a digit, and a level of two digits would lose its first.
    if (!vks.isEmpty())
        CopySmallInt(qint16(Sysutils::StrToInt(vks.right(1))), FSBK_VKSNIVEAU);
    else
        Cleared(FSBK_VKSNIVEAU);
    CopyBoolean(BooleanOf(FCurrent->onderwijskwalificatie()), FSBK_ONDERWIJSKWALIFICATIE);
    // The first letter serves as the code and the full text as the description, so categories
    // starting with the same letter share one parameter.
    CopyOrCreateParameter(GetParamsDataset(QStringLiteral("SBCG"), QString(), false), FCurrent->categorie().left(1),
                          FCurrent->categorie(), FSBK_CATEGORIE_FKP);
    CopyBoolean(FCurrent->maximale_studiebekrachtiging(), FSBK_MAXIMAAL);

    int bkwID = 0;
    const TStructBeroepsKwalif* bkw = FCurrent->beroepskwalificatie();
    // An empty number means that there is no professional qualification, which is normal and not
    // logged. The log line is for a number that was given but has no row; in both cases the id
    // stays 0 and the field is emptied below.
    if (!bkw->beroepskwalificatie_nr().isEmpty()) {
        bkwID = FImporter->GetBeroepskwalificatieID(FBeroepskwalificaties, bkw->versie_nr_lang());
        if (bkwID == 0)
            FImporter->Log(QStringLiteral("Beroepskwalificatie %s niet gevonden"), {bkw->versie_nr_lang()});
    }
    if (bkwID > 0)
        CopyInteger(bkwID, FSBK_BEROEPSKWALIFICATIE_FK);
    else
        Cleared(FSBK_BEROEPSKWALIFICATIE_FK);

    // The same pattern for the partial qualification, here with one number for both the test and
    // the lookup. It is independent of the one above, so a row can hold both keys, one or none.
    int dkwID = 0;
    const TStructDeelKwalif* dkw = FCurrent->deelkwalificatie();
    if (!dkw->deelkwalificatie_nr_lang().isEmpty()) {
        dkwID = FImporter->GetDeelKwalificatieID(FDeelkwalificaties, dkw->deelkwalificatie_nr_lang());
        if (dkwID == 0)
            FImporter->Log(QStringLiteral("Deelkwalificatie %s niet gevonden"), {dkw->deelkwalificatie_nr_lang()});
    }
    if (dkwID > 0)
        CopyInteger(dkwID, FSBK_DEELKWALIFICATIE_FK);
    else
        Cleared(FSBK_DEELKWALIFICATIE_FK);
    return true;
}

QString TStudieBKImporter::KeyValue()
{
    return FCurrent ? FCurrent->uitgebreide_naam() : QString();
}

// Needed by the item importer, which links this id to each detail that holds the object.
void TStudieBKImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrent)
        FCurrent->SetQumoID(int(aID));
}

// --- TOTrajectImporter ---------------------------------------------------------------------------

TOTrajectImporter::~TOTrajectImporter() = default;

TTableImporterClass TOTrajectImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{QStringLiteral("TOTrajectImporter"), QStringLiteral("Opleidingstraject"),
                                        QStringLiteral("Opleidingstraject"), QStringLiteral("DSPOpleidingsTraject"),
                                        QStringLiteral("GEN_OPLEIDINGSTRAJECT")};
    data.Selectable = false;
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TOTrajectImporter>(data);
    return &info;
}

void TOTrajectImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()),
                            FImporter->StructuurOnderdeelGroepen()->OpleidingsTrajectenCount());
    }};
    PrepareTarget();
    // Fetched once because each record uses it twice: to find the code for a description and to
    // store the parameter.
    FTypes = GetParamsDataset(QStringLiteral("OTTP"), QString(), false);
}

// Like TStudieBKImporter this keeps no parent, since the row has no foreign key to a detail; the
// link is made later from the ids in the tree.
void TOTrajectImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            for (TDepStructuurOnderdeelDetail* detail : *deel->structuuronderdeel_details()) {
                for (TDepOpleidingsTraject* traject : *detail->trajecten()) {
                    FCurrent = traject;
                    FImporter->Step(++step);
                    ImportRecord();
                }
            }
        }
    }
    FCurrent = nullptr;
}

void TOTrajectImporter::InitFields()
{
    FID = Field(FDataset, "OTJ_ID");
    FChangedOn = Field(FDataset, "OTJ_VERANDERDOP");
    FChangedBy = Field(FDataset, "OTJ_VERANDERDDOOR");
    FOTJ_CODE = Field(FDataset, "OTJ_CODE");
    FOTJ_TITEL = Field(FDataset, "OTJ_TITEL");
    FOTJ_TYPE_FKP = Field(FDataset, "OTJ_TYPE_FKP");
    FOTJ_SOORT_FKP = Field(FDataset, "OTJ_SOORT_FKP");
}

// The code alone is the key, so a trajectory that comes back under another detail looks up the
// same row.
bool TOTrajectImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, FCurrent->code());
}

QString TOTrajectImporter::FindRecordKey()
{
    return QStringLiteral("OTJ_CODE");
}

bool TOTrajectImporter::CopyRecord()
{
    CopyString(FCurrent->code(), FOTJ_CODE);
    CopyString(FCurrent->naam(), FOTJ_TITEL);
    // The type arrives as a description, so its code is looked up first, and the description is at
    // hand should the parameter need to be created.
    CopyOrCreateParameter(FTypes, FImporter->GetCodeForDescription(FCurrent->type(), FTypes), FCurrent->type(),
                          FOTJ_TYPE_FKP);
    // Here the code is made from the text itself: the first two letters in capitals, so "voltijds"
    // becomes "VO". Kinds that begin with the same two letters share a parameter.
    CopyOrCreateParameter(GetParamsDataset(QStringLiteral("OTSO"), QString(), false),
                          FCurrent->soort().left(2).toUpper(), FCurrent->soort(), FOTJ_SOORT_FKP);
    return true;
}

QString TOTrajectImporter::KeyValue()
{
    return FCurrent ? FCurrent->code() : QString();
}

// The item importer reads this id as the source of its trajectory items.
void TOTrajectImporter::AfterProcessRecord(qint64 aID)
{
    if (FCurrent)
        FCurrent->SetQumoID(int(aID));
}

// --- TStructuurOnderdeelDetailItemImporter --------------------------------------------------------

TStructuurOnderdeelDetailItemImporter::~TStructuurOnderdeelDetailItemImporter() = default;

TTableImporterClass TStructuurOnderdeelDetailItemImporter::StaticClass()
{
    TTableImporterClassInfo::TData data{
        QStringLiteral("TStructuurOnderdeelDetailItemImporter"), QStringLiteral("StructuuronderdeelDetailItem"),
        QStringLiteral("StructuuronderdeelDetailItem"), QStringLiteral("DSPStructOnderdeelDetailItem"),
        QStringLiteral("GEN_STRUCTONDERDEELDETAILITEM")};
    data.Selectable = false;
    static const TTableImporterClassInfo info =
        Tableimporter::DefineClass<TStructuurOnderdeelDetailItemImporter>(data);
    return &info;
}

void TStructuurOnderdeelDetailItemImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    TFinally finally{[this] {
        FImporter->StepInit(Caption(Description()), FImporter->StructuurOnderdeelGroepen()->DetailItemsCount());
    }};
    PrepareTarget();
}

// Puts one link in the members that the hooks read and imports it. AStep is a reference, so that
// the five loops in DoExecute share one counter.
void TStructuurOnderdeelDetailItemImporter::ImportItem(int AKind, int ASourceID, int AOptionID, int& AStep)
{
    // An id below 1 means that the source has no local row, so there is nothing to link. The
    // return comes before the step, so skipped items do not move the progress.
    if (ASourceID < 1)
        return;
    FKind = AKind;
    FSourceID = ASourceID;
    FOptionID = AOptionID;
    FImporter->Step(++AStep);
    ImportRecord();
}

// Links each stored detail to its trajectories, contexts, studiebekrachtigingen and both kinds of
// qualification. It reads nothing but ids that earlier importers left in the tree, so it has to
// run after all of them.
void TStructuurOnderdeelDetailItemImporter::DoExecute()
{
    int step = 0;
    for (TDepStructuurOnderdeelGroep* groep : *FImporter->StructuurOnderdeelGroepen()) {
        for (TDepStructuurOnderdeel* deel : *groep->structuuronderdelen()) {
            for (TDepStructuurOnderdeelDetail* detail : *deel->structuuronderdeel_details()) {
                // Without a local id the detail has no row to act as parent, so everything below
                // it is skipped.
                if (detail->QumoID() < 1)
                    continue;
                FDetailID = detail->QumoID();
                // The option id -1 says that this kind of item has no option; CopyRecord does not
                // store it.
                for (TDepOpleidingsTraject* traject : *detail->trajecten())
                    ImportItem(int(TSRItemType::srOTJ), traject->QumoID(), -1, step);
                // These ids, like those of the qualifications below, come from
                // TStructuurOnderdeelDetailsImporter::AfterImportRecord.
                for (TDepOffOmschrijving* context : *detail->verplichte_contexten()->contexten())
                    ImportItem(int(TSRItemType::srContext), context->QumoID(), -1, step);
                for (TDepStudieBekrachtiging* sbk : *detail->studiebekrachtigingen())
                    ImportItem(int(TSRItemType::srSBK), sbk->QumoID(), -1, step);
                // The option is the id of the completeness parameter, which tells whether the
                // qualification counts in full for this detail.
                for (TStructBeroepsKwalif* bkw : *detail->beroepskwalificaties())
                    ImportItem(int(TSRItemType::srBKW), bkw->QumoID(), bkw->ParmIDvolledig(), step);
                for (TStructDeelKwalif* dkw : *detail->deelkwalificaties())
                    ImportItem(int(TSRItemType::srDKW), dkw->QumoID(), dkw->ParmIDvolledig(), step);
            }
        }
    }
    // Back to a value that is no row id, so that no detail seems current after the walk.
    FDetailID = -1;
}

// SRI_SOURCE_FK has no fixed target: SRI_ITEMTYPE decides which table the id belongs to, so the
// two have to be read together.
void TStructuurOnderdeelDetailItemImporter::InitFields()
{
    FID = Field(FDataset, "SRI_ID");
    FChangedOn = Field(FDataset, "SRI_VERANDERDOP");
    FChangedBy = Field(FDataset, "SRI_VERANDERDDOOR");
    FSRI_ITEMTYPE = Field(FDataset, "SRI_ITEMTYPE");
    FSRI_STRUCTUURONDERDEELDETAIL_FK = Field(FDataset, "SRI_STRUCTUURONDERDEELDETAIL_FK");
    FSRI_SOURCE_FK = Field(FDataset, "SRI_SOURCE_FK");
    FSRI_OPTIE_FK = Field(FDataset, "SRI_OPTIE_FK");
}

// The kind must be part of the key because ids from different tables can be equal: trajectory 7
// and studiebekrachtiging 7 under one detail are two items. The option is left out, so a changed
// option updates the existing row.
bool TStructuurOnderdeelDetailItemImporter::FindRecord()
{
    return FDataset->Locate(FFindRecordKey, QVariantList{FKind, FDetailID, FSourceID});
}

QString TStructuurOnderdeelDetailItemImporter::FindRecordKey()
{
    return QStringLiteral("SRI_ITEMTYPE;SRI_STRUCTUURONDERDEELDETAIL_FK;SRI_SOURCE_FK");
}

// Needs no tests of its own, as DoExecute and ImportItem have already dropped details and sources
// without an id.
bool TStructuurOnderdeelDetailItemImporter::CopyRecord()
{
    CopyInteger(FSourceID, FSRI_SOURCE_FK);
    CopyInteger(FDetailID, FSRI_STRUCTUURONDERDEELDETAIL_FK);
    CopyInteger(FKind, FSRI_ITEMTYPE);
    // Only the two kinds of qualification have an option. For the others the field is emptied, so
    // the -1 from DoExecute never lands in the table.
    if (FKind == int(TSRItemType::srBKW) || FKind == int(TSRItemType::srDKW))
        CopyInteger(FOptionID, FSRI_OPTIE_FK);
    else
        Cleared(FSRI_OPTIE_FK);
    return true;
}

// Empty for every item, unlike the other importers, which give the key of the current record.
QString TStructuurOnderdeelDetailItemImporter::KeyValue()
{
    return QString();
}
