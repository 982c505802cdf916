#include "types/Qumoadmindbparams.h"

#include "comn/Qumoflags.h"
#include "db/Db.h"

#include <algorithm>
#include <limits>

namespace {

// The number column as an integer, or the fallback when it holds no
// integer: an empty or free text in that column still switches the option
// on. Leading blanks, a sign and the hexadecimal forms "$1F" and "0x1F" are
// read as integers, as the option rows were always read.
int NumberOr(const QString& text, int fallback)
{
    QString digits = text;
    while (!digits.isEmpty() && digits.front().isSpace())
        digits.remove(0, 1);
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        digits.remove(0, 1);
        base = 16;
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits.remove(0, 2);
        base = 16;
    }
    if (digits.isEmpty())
        return fallback;
    const auto isDigit = [base](QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return true;
        return base == 16 && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'));
    };
    if (!std::all_of(digits.cbegin(), digits.cend(), isDigit))
        return fallback;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, base);
    const qint64 signedValue = negative ? -value : value;
    if (!ok || signedValue < std::numeric_limits<qint32>::min() || signedValue > std::numeric_limits<qint32>::max())
        return fallback;
    return int(signedValue);
}

} // namespace

TQumoadminDBParams::TQumoadminDBParams() = default;

TQumoadminDBParams::~TQumoadminDBParams() = default;

void TQumoadminDBParams::DoParam(const QString& code, const QVariant& value, const QString& extra)
{
    TQumoDBParams::DoParam(code, value, extra);

    if (code == QLatin1String("LVSNIV"))
        FLVSUseNiveau = NumberOr(extra, 1) != 0;
    else if (code == QLatin1String("AOP"))
        FUseAOP = NumberOr(extra, 1) != 0;
    else if (code == QLatin1String("ENISIW"))
        FAVI = true;
    else if (code == QLatin1String("ANCPP"))
        Fapp = true;
    else if (code == QLatin1String("ANCOART"))
        FACA = true;
    else if (code == QLatin1String("ANCORUB"))
        FACR = true;
    else if (code == QLatin1String("PSBAES")) {
        FPSBAES = NumberOr(extra, -1) != 0;
        FPSESF = value.toString();
    } else if (code == QLatin1String("LLBAES")) {
        FLLBAES = NumberOr(extra, -1) != 0;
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
    return value.toUpper() == QLatin1String("CLASS") ? TMaatwerktype::mtVendal : TMaatwerktype::mtNone;
}

void TQumoadminDBParams::GetSynchronisations(const TField* field)
{
    if (!field)
        return;
    FSyncFlags = field->AsInteger();
    FDoDidditSync = Qumoflags::BitSet(FSyncFlags, 0);
    FDoSmartschoolSync = Qumoflags::BitSet(FSyncFlags, 1);
    FDoOfficeSync = Qumoflags::BitSet(FSyncFlags, 2);
}

void TQumoadminDBParams::GetDBParamsOptions(const TField* field)
{
    if (!field)
        return;
    const int options = field->AsInteger();
    FShowRingRingClass = Qumoflags::BitSet(options, 0);
    FClearLoginInfoOnlyByAdmin = Qumoflags::BitSet(options, 1);
    FWebZerozuToProductionURL = Qumoflags::BitSet(options, 4);
    FDimonaToProductionURL = Qumoflags::BitSet(options, 5);
    FMagdaToProductionURL = Qumoflags::BitSet(options, 6);
}

QString TQumoadminDBParams::GetLLESF() const
{
    return FLLESF.isEmpty() ? QStringLiteral("LLISID") : FLLESF;
}

QString TQumoadminDBParams::GetPSESF() const
{
    return FPSESF.isEmpty() ? QStringLiteral("PSISID") : FPSESF;
}

bool TQumoadminDBParams::DoBingelSync() const
{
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
