/*
 * Turns the parameter rows and the bit fields of the school database into flags and texts that the
 * getters hand out. Rows arrive one at a time in DoParam, where the code decides which member is
 * set. The bit fields come in through GetSynchronisations and GetDBParamsOptions, which split them
 * into flags once, apart from two synchronisation bits that are tested on each call. Reset belongs
 * before a fresh run of DoParam, since an absent row changes nothing by itself.
 */
#include "types/Qumoadmindbparams.h"

#include "comn/Qumoflags.h"
#include "db/Db.h"
#include "rtl/Textutils.h"

TQumoadminDBParams::TQumoadminDBParams() = default;

TQumoadminDBParams::~TQumoadminDBParams() = default;

// An option row's number column that holds no integer (empty or free text)
// still switches its option on.
void TQumoadminDBParams::DoParam(const QString& code, const QVariant& value, const QString& extra)
{
    TQumoDBParams::DoParam(code, value, extra);

    if (code == QLatin1String("LVSNIV"))
        FLVSUseNiveau = Sysutils::StrToIntDef(extra, 1) != 0;
    else if (code == QLatin1String("AOP"))
        FUseAOP = Sysutils::StrToIntDef(extra, 1) != 0;
    else if (code == QLatin1String("ENISIW"))
        FAVI = true;
    else if (code == QLatin1String("ANCPP"))
        Fapp = true;
    else if (code == QLatin1String("ANCOART"))
        FACA = true;
    else if (code == QLatin1String("ANCORUB"))
        FACR = true;
    else if (code == QLatin1String("PSBAES")) {
        // A 0 in the number column gives false, but the text is kept all the same, so GetPSESF can
        // return a key while the flag is off.
        FPSBAES = Sysutils::StrToIntDef(extra, -1) != 0;
        FPSESF = value.toString();
    } else if (code == QLatin1String("LLBAES")) {
        FLLBAES = Sysutils::StrToIntDef(extra, -1) != 0;
        FLLESF = value.toString();
    } else if (code == QLatin1String("LLFICHHIDE"))
        FHideLVBSenHerkomst = true;
    else if (code == QLatin1String("PSONBOA"))
        FEnableBetaalopdrBetAanduiden = true;
    else if (code == QLatin1String("KOPPTX"))
        FDoExportTallix = true;
    else if (code == QLatin1String("FTEL"))
        FDoFormatTel = true;
    else if (code == QLatin1String("PBZM"))
        FPBZM = value.toString();
    else if (code == QLatin1String("PBZK"))
        FPBZK = true;
    else if (code == QLatin1String("VBVPVP"))
        FVBVPV = true;
    else if (code == QLatin1String("STDBW"))
        FTestStudiebewijzen = true;
    else if (code == QLatin1String("MTWRK"))
        FMaatwerktype = SetMaatwerktype(value.toString());
}

void TQumoadminDBParams::Reset()
{
    TQumoDBParams::Reset();
    FLVSUseNiveau = false;
    FUseAOP = false;
    FLLBAES = false;
    FPSBAES = false;
    Fapp = false;
    FHideLVBSenHerkomst = false;
    FEnableBetaalopdrBetAanduiden = false;
    FDoExportTallix = false;
    FDoFormatTel = false;
    FTestStudiebewijzen = false;
    FMaatwerktype = TMaatwerktype::mtNone;
    // These rows switch options on by being present, like the ones above;
    // left alone, a row removed from the database would stay on after the
    // parameters are read again.
    FAVI = false;
    FACA = false;
    FACR = false;
    FPBZM.clear();
    FPBZK = false;
    FVBVPV = false;
}

TMaatwerktype TQumoadminDBParams::SetMaatwerktype(const QString& value)
{
    // Any other text, an empty one included, gives mtNone, so such a row replaces an earlier type
    // instead of leaving it.
    return value.toUpper() == QLatin1String("CLASS") ? TMaatwerktype::mtVendal : TMaatwerktype::mtNone;
}

void TQumoadminDBParams::GetSynchronisations(const TField* field)
{
    if (!field)
        return;
    // The whole field is kept because DoBingelSync and DoLLinkIDSync test their bits later. With
    // bits 0 and 2 set, FDoDidditSync and FDoOfficeSync become true and FDoSmartschoolSync false.
    FSyncFlags = field->AsInteger();
    FDoDidditSync = Qumoflags::BitSet(FSyncFlags, 0);
    FDoSmartschoolSync = Qumoflags::BitSet(FSyncFlags, 1);
    FDoOfficeSync = Qumoflags::BitSet(FSyncFlags, 2);
}

void TQumoadminDBParams::GetDBParamsOptions(const TField* field)
{
    if (!field)
        return;
    // Bits 2 and 3 are not read here, so a value that sets them changes none of these flags.
    const int options = field->AsInteger();
    FShowRingRingClass = Qumoflags::BitSet(options, 0);
    FClearLoginInfoOnlyByAdmin = Qumoflags::BitSet(options, 1);
    FWebZerozuToProductionURL = Qumoflags::BitSet(options, 4);
    FDimonaToProductionURL = Qumoflags::BitSet(options, 5);
    FMagdaToProductionURL = Qumoflags::BitSet(options, 6);
}

QString TQumoadminDBParams::GetLLESF() const
{
    // The default is filled in on reading and not stored, so an empty text and an absent row give
    // the same key.
    return FLLESF.isEmpty() ? QStringLiteral("LLISID") : FLLESF;
}

QString TQumoadminDBParams::GetPSESF() const
{
    return FPSESF.isEmpty() ? QStringLiteral("PSISID") : FPSESF;
}

bool TQumoadminDBParams::DoBingelSync() const
{
    // False until GetSynchronisations has been given a field, as FSyncFlags starts at 0.
    return Qumoflags::BitSet(FSyncFlags, 6);
}

bool TQumoadminDBParams::DoLLinkIDSync() const
{
    return Qumoflags::BitSet(FSyncFlags, 7);
}

void TQumoadminDBParams::SetPersonaActief(bool value)
{
    FpersonaAtief = value;
}

void TQumoadminDBParams::SetPersonaUrl(TEnvironment value)
{
    FPersonaUrl = value;
}
