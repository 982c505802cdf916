/*
 * Describes where SMS and e-mail recipients come from: a table or a named query, plus the field
 * names for id, names and address. Simple types differ from their parent in the address field
 * alone. The two preferred pupil types do more: a map finds extra fields in the dataset, and
 * MapToRecipients turns one pupil into none, one or several recipients according to the bits in
 * LL_FLAGS. Registration puts the types in the shared RecipientManager under a short code, and a
 * static initialiser at the end runs it at load time.
 */
#include "Qumorecipients.h"

#include "comn/Idlist.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

// --- pupils ---------------------------------------------------------------

QString TLeerlingRecipient::GetFieldName(TRecipientField field) const
{
    // The address has no field at this level and gives an empty name. Derived types answer
    // rfAddress themselves and send the other fields here.
    switch (field) {
    case rfID:
        return QStringLiteral("LL_ID");
    case rfFirstName:
        return QStringLiteral("LL_VOORNAAM");
    case rfLastName:
        return QStringLiteral("LL_NAAM");
    case rfAddress:
        break;
    }
    return QString();
}

QString TLeerlingRecipient::GetTableName() const
{
    return QStringLiteral("LEERLING");
}

// The address types of a table differ only in the address field.
#define QUMO_ADDRESS_FIELD(cls, parent, name)                                                                \
    QString cls::GetFieldName(TRecipientField field) const                                                   \
    {                                                                                                        \
        return field == rfAddress ? QStringLiteral(name) : parent::GetFieldName(field);                      \
    }

// Each use defines GetFieldName for one type. For TLeerlingSMSRecipient, rfAddress gives LL_GSM,
// while rfID falls through to the parent and gives LL_ID.
QUMO_ADDRESS_FIELD(TLeerlingSMSRecipient, TLeerlingRecipient, "LL_GSM")
QUMO_ADDRESS_FIELD(TLeerlingEmailRecipient, TLeerlingRecipient, "LL_EMAIL")
QUMO_ADDRESS_FIELD(TLeerlingVaderSMSRecipient, TLeerlingRecipient, "LL_VADERGSM")
QUMO_ADDRESS_FIELD(TLeerlingMoederSMSRecipient, TLeerlingRecipient, "LL_MOEDERGSM")
QUMO_ADDRESS_FIELD(TLeerlingVaderEmailRecipient, TLeerlingRecipient, "LL_VADEREMAIL")
QUMO_ADDRESS_FIELD(TLeerlingMoederEmailRecipient, TLeerlingRecipient, "LL_MOEDEREMAIL")
QUMO_ADDRESS_FIELD(TLeerlingVoogdEmailRecipient, TLeerlingRecipient, "LL_VOOGDEMAIL")

// --- staff ----------------------------------------------------------------

QString TPersoneelRecipient::GetFieldName(TRecipientField field) const
{
    // Same split as for pupils: id and names are settled here, the address is left to the derived
    // types.
    switch (field) {
    case rfID:
        return QStringLiteral("PS_ID");
    case rfFirstName:
        return QStringLiteral("PS_VOORNAAM");
    case rfLastName:
        return QStringLiteral("PS_NAAM");
    case rfAddress:
        break;
    }
    return QString();
}

QString TPersoneelRecipient::GetTableName() const
{
    return QStringLiteral("PERSONEEL");
}

QUMO_ADDRESS_FIELD(TPersoneelSMSRecipient, TPersoneelRecipient, "PS_GSM")
QUMO_ADDRESS_FIELD(TPersoneelPartnerSMSRecipient, TPersoneelRecipient, "LL_PARTNERTELEFOON")
QUMO_ADDRESS_FIELD(TPersoneelEmailRecipient, TPersoneelRecipient, "PS_EMAIL")
QUMO_ADDRESS_FIELD(TPersoneelEmailPriveRecipient, TPersoneelRecipient, "PS_EMAILPRIVE")

// --- class contact persons ------------------------------------------------------

namespace {

// Shared by the SMS and e-mail types, which differ in the address field they pass. The id is that
// of the contact record (KC_ID), while the names come from the staff fields, so the dataset has to
// offer both.
QString KlasContactpersoonField(TRecipientField field, const char* address)
{
    switch (field) {
    case rfID:
        return QStringLiteral("KC_ID");
    case rfFirstName:
        return QStringLiteral("PS_VOORNAAM");
    case rfLastName:
        return QStringLiteral("PS_NAAM");
    case rfAddress:
        return QString::fromLatin1(address);
    }
    return QString();
}

} // namespace

QString TKlasContactpersoonSMSRecipient::GetFieldName(TRecipientField field) const
{
    return KlasContactpersoonField(field, "PS_GSM");
}

QString TKlasContactpersoonSMSRecipient::GetSQL() const
{
    // This is a name for a query, not SQL text. The contact types give one where the plain pupil
    // and staff types give a table name.
    return QStringLiteral("RecipientsKlasContactpersoonSMS");
}

QString TKlasContactpersoonEMailRecipient::GetFieldName(TRecipientField field) const
{
    return KlasContactpersoonField(field, "PS_EMAIL");
}

QString TKlasContactpersoonEMailRecipient::GetSQL() const
{
    return QStringLiteral("RecipientsKlasContactpersoonEmail");
}

// --- outside addresses --------------------------------------------------------

QString TExtrenAdresRecipient::GetFieldName(TRecipientField field) const
{
    // An outside address has a single name field, which is offered as the last name. The first
    // name has no field and gives an empty string.
    switch (field) {
    case rfID:
        return QStringLiteral("EA_ID");
    case rfLastName:
        return QStringLiteral("EA_NAAM");
    case rfFirstName:
    case rfAddress:
        break;
    }
    return QString();
}

QString TExtrenAdresRecipient::GetTableName() const
{
    return QStringLiteral("EXTERNADRES");
}

QUMO_ADDRESS_FIELD(TExternAdresSMSRecipient, TExtrenAdresRecipient, "EA_GSM")
QUMO_ADDRESS_FIELD(TExternAdresEmailRecipient, TExtrenAdresRecipient, "EA_EMAIL")

#undef QUMO_ADDRESS_FIELD

// --- preferred maps -------------------------------------------------------------

namespace {

// Tests whether the fields exist, not whether they hold a value, and stops at the first one that
// is absent.
bool LacksAny(const TDataSet& dataset, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (dataset.FindField(QString::fromLatin1(name)) == nullptr)
            return true;
    return false;
}

// An absent field reads as empty text, so callers need no null test of their own and treat it like
// a field without a value.
QString Text(const TField* field)
{
    return field != nullptr ? field->AsString() : QString();
}

// An absent or null flags field counts as 0, which means that no preference is set.
qint64 Flags(const TField* field)
{
    return field != nullptr && !field->IsNull() ? field->AsLargeInt() : 0;
}

} // namespace

void TLeerlingVoorkeurSMSRecipientMap::InitFields(TDataSet* dataset)
{
    // The parent looks up the common fields first. The extra ones may come back null, so
    // MapToRecipients reads them through Text and Flags.
    TLeerlingRecipient::InitFields(dataset);
    FFlagsField = dataset->FindField(QStringLiteral("LL_FLAGS"));
    FVaderGSM = dataset->FindField(QStringLiteral("LL_VADERGSM"));
    FMoederGSM = dataset->FindField(QStringLiteral("LL_MOEDERGSM"));
    FNoodTelefoon = dataset->FindField(QStringLiteral("LL_NOODTELEFOON"));
    FTelefoon = dataset->FindField(QStringLiteral("LL_TELEFOON"));
}

QString TLeerlingVoorkeurSMSRecipientMap::GetFieldName(TRecipientField field) const
{
    // The pupil's own number is the regular address of this map. MapToRecipients gets it with
    // GetAddress, the other numbers through the extra fields.
    return field == rfAddress ? QStringLiteral("LL_GSM") : TLeerlingRecipient::GetFieldName(field);
}

bool TLeerlingVoorkeurSMSRecipientMap::MissingFields(const TDataSet& dataset) const
{
    // Keep this list equal to the extra fields looked up in InitFields. A field left out here
    // would not be reported as missing and would silently read as empty.
    return TLeerlingRecipient::MissingFields(dataset)
           || LacksAny(dataset, {"LL_FLAGS", "LL_VADERGSM", "LL_MOEDERGSM", "LL_NOODTELEFOON", "LL_TELEFOON"});
}

QString TLeerlingVoorkeurSMSRecipientMap::GetSQL() const
{
    return QStringLiteral("RecipientsLeerlingVoorkeurSMS");
}

void TLeerlingVoorkeurEmailRecipientMap::InitFields(TDataSet* dataset)
{
    TLeerlingRecipient::InitFields(dataset);
    FFlagsField = dataset->FindField(QStringLiteral("LL_FLAGS"));
    FVaderEmail = dataset->FindField(QStringLiteral("LL_VADEREMAIL"));
    FMoederEmail = dataset->FindField(QStringLiteral("LL_MOEDEREMAIL"));
    FVoogdEmail = dataset->FindField(QStringLiteral("LL_VOOGDEMAIL"));
    FOffice365Email = dataset->FindField(QStringLiteral("OFFICE365EMAIL"));
    // The Office365 field is made writable when the dataset has it. The test is needed because
    // FindField gives null for an unknown name.
    if (FOffice365Email != nullptr)
        FOffice365Email->SetReadOnly(false);
}

QString TLeerlingVoorkeurEmailRecipientMap::GetFieldName(TRecipientField field) const
{
    return field == rfAddress ? QStringLiteral("LL_EMAIL") : TLeerlingRecipient::GetFieldName(field);
}

bool TLeerlingVoorkeurEmailRecipientMap::MissingFields(const TDataSet& dataset) const
{
    // OFFICE365EMAIL is required along with the LL_ fields, so a dataset with just the pupil's own
    // columns counts as incomplete.
    return TLeerlingRecipient::MissingFields(dataset)
           || LacksAny(dataset, {"LL_FLAGS", "LL_VADEREMAIL", "LL_MOEDEREMAIL", "LL_VOOGDEMAIL", "OFFICE365EMAIL"});
}

QString TLeerlingVoorkeurEmailRecipientMap::GetSQL() const
{
    return QStringLiteral("RecipientsLeerlingVoorkeurEmail");
}

// --- preferred collections --------------------------------------------------------

TRecipients::TMapFactory TLeerlingVoorkeurSMSRecipient::GetFieldMapClass() const
{
    // Makes a new map at each call. It has to be this class, because MapToRecipients casts to it
    // to reach the extra numbers.
    return [] { return std::unique_ptr<TRecipientMap>(new TLeerlingVoorkeurSMSRecipientMap()); };
}

// Adds one recipient for each flagged number that is filled in. With the flags for Vader and
// Moeder set and the father's number empty, the result is one recipient, with " (Moeder)" after
// the name. Without any of the four flags the pupil is added once with the regular address of the
// map.
void TLeerlingVoorkeurSMSRecipient::MapToRecipients(TRecipientMap& map)
{
    auto* voorkeur = dynamic_cast<TLeerlingVoorkeurSMSRecipientMap*>(&map);
    // A map of another class has no flags or extra numbers, so it gives one plain recipient.
    if (voorkeur == nullptr) {
        AddFromMap(map);
        return;
    }
    const QString telefoon = Text(voorkeur->Telefoon());
    const QString nood = Text(voorkeur->NoodTelefoon());
    QString note;
    // The remark offers a fallback number. The home telephone goes before the emergency number,
    // which is used only when there is no home telephone.
    if (!telefoon.isEmpty())
        note = QStringLiteral("Thuistel: ") + telefoon;
    else if (!nood.isEmpty())
        note = QStringLiteral("Noodtel: ") + nood;

    struct TCase
    {
        qint64 Flag;
        QString Label;
        QString Number;
        QString Note;
    };
    // The order here is the order in which the recipients are added. The emergency entry has no
    // remark, and the pupil's own entry has no label, so that name stays unchanged.
    const TCase cases[] = {
        {Qumorecipients::cVoorkeurSMSLeerling, QString(), map.GetAddress(), note},
        {Qumorecipients::cVoorkeurSMSVader, QStringLiteral("Vader"), Text(voorkeur->VaderGSM()), note},
        {Qumorecipients::cVoorkeurSMSMoeder, QStringLiteral("Moeder"), Text(voorkeur->MoederGSM()), note},
        {Qumorecipients::cVoorkeurSMSNood, QStringLiteral("Noodtelefoon"), nood, QString()},
    };
    const qint64 flags = Flags(voorkeur->FlagsField());
    bool anyFlag = false;
    for (const TCase& c : cases) {
        if ((flags & c.Flag) == 0)
            continue;
        // Set before the test for an empty number on purpose: a pupil whose flagged numbers are
        // all empty gets no recipient at all, and not the unflagged default below.
        anyFlag = true;
        // A flagged number that is empty could only fail at the gateway.
        if (c.Number.trimmed().isEmpty())
            continue;
        // Each recipient starts as a copy of the map's data, after which the name, address and
        // remark for this case replace it.
        TRecipient* r = AddFromMap(map);
        if (!c.Label.isEmpty())
            r->SetName(r->GetName() + QStringLiteral(" (") + c.Label + QLatin1Char(')'));
        r->SetAddress(c.Number);
        r->SetRemark(c.Note);
    }
    // No preference was recorded, so the address stays the one AddFromMap supplied, and just the
    // remark is added.
    if (!anyFlag) {
        TRecipient* r = AddFromMap(map);
        r->SetRemark(note);
    }
}

bool TLeerlingVoorkeurSMSRecipient::HandlesDataset(const TDataSet& dataset) const
{
    // LL_ID alone decides. The extra fields are checked separately, by MissingFields of the map.
    return dataset.FindField(QStringLiteral("LL_ID")) != nullptr;
}

TRecipients::TMapFactory TLeerlingVoorkeurEmailRecipient::GetFieldMapClass() const
{
    return [] { return std::unique_ptr<TRecipientMap>(new TLeerlingVoorkeurEmailRecipientMap()); };
}

// Works like the SMS version with two differences. The Office365 address needs no flag, and there
// is no default when no flag is set. A pupil with only the Vader flag, a father's address and an
// Office365 address gives two recipients; one without flags and without an Office365 address gives
// none.
void TLeerlingVoorkeurEmailRecipient::MapToRecipients(TRecipientMap& map)
{
    auto* voorkeur = dynamic_cast<TLeerlingVoorkeurEmailRecipientMap*>(&map);
    if (voorkeur == nullptr) {
        AddFromMap(map);
        return;
    }
    struct TCase
    {
        qint64 Flag; // 0: no flag needed
        QString Label;
        QString Address;
    };
    // The label ends up between brackets after the name, so several addresses of one pupil can be
    // told apart in the list.
    const TCase cases[] = {
        {Qumorecipients::cVoorkeurEmailLeerling, QString(), map.GetAddress()},
        {Qumorecipients::cVoorkeurEmailVader, QStringLiteral("Vader"), Text(voorkeur->VaderEmail())},
        {Qumorecipients::cVoorkeurEmailMoeder, QStringLiteral("Moeder"), Text(voorkeur->MoederEmail())},
        {Qumorecipients::cVoorkeurEmailVoogd, QStringLiteral("Voogd"), Text(voorkeur->VoogdEmail())},
        {0, QStringLiteral("Office365"), Text(voorkeur->Office365Email())},
    };
    const qint64 flags = Flags(voorkeur->FlagsField());
    for (const TCase& c : cases) {
        // The test for 0 must stay: a bitwise AND with 0 is always 0, so without it the Office365
        // entry would be skipped every time.
        if (c.Flag != 0 && (flags & c.Flag) == 0)
            continue;
        if (c.Address.isEmpty())
            continue;
        TRecipient* r = AddFromMap(map);
        if (!c.Label.isEmpty())
            r->SetName(r->GetName() + QStringLiteral(" (") + c.Label + QLatin1Char(')'));
        r->SetAddress(c.Address);
        // Clears the remark, since these recipients have no fallback number to mention.
        r->SetRemark(QString());
    }
}

bool TLeerlingVoorkeurEmailRecipient::HandlesDataset(const TDataSet& dataset) const
{
    return dataset.FindField(QStringLiteral("LL_ID")) != nullptr;
}

// --- registration and helpers ---------------------------------------------------------

namespace Qumorecipients {

void RegisterRecipientTypes(const THoofdstructuurSet& structures)
{
    // The argument has no influence: the same types are registered for any set of structures.
    Q_UNUSED(structures);
    TRecipientManager& m = RecipientManager();
    const TMessageKind sms = TMessageKind::mkSMS;
    const TMessageKind mail = TMessageKind::mkEmail;
    // The code in the first argument differs for every type, while descriptions may repeat:
    // "Leerling" serves both SMS and e-mail, and the message kind separates them.
    m.RegisterRecipientMap<TKlasContactpersoonSMSRecipient>(QStringLiteral("KCSMS"), QStringLiteral("Contactpersonen"), sms);
    m.RegisterRecipientMap<TKlasContactpersoonEMailRecipient>(QStringLiteral("KCEMAIL"), QStringLiteral("Contactpersonen"), mail);
    m.RegisterRecipientMap<TLeerlingSMSRecipient>(QStringLiteral("LLSMS"), QStringLiteral("Leerling"), sms);
    m.RegisterRecipientMap<TLeerlingVaderSMSRecipient>(QStringLiteral("LLVADERSMS"), QStringLiteral("Vader Leerling"), sms);
    m.RegisterRecipientMap<TLeerlingMoederSMSRecipient>(QStringLiteral("LLMOEDERSMS"), QStringLiteral("Moeder Leerling"), sms);
    m.RegisterRecipientMap<TLeerlingEmailRecipient>(QStringLiteral("LLEMAIL"), QStringLiteral("Leerling"), mail);
    m.RegisterRecipientMap<TLeerlingVaderEmailRecipient>(QStringLiteral("LLVADEREMAIL"), QStringLiteral("Vader Leerling"), mail);
    m.RegisterRecipientMap<TLeerlingMoederEmailRecipient>(QStringLiteral("LLMOEDEREMAIL"), QStringLiteral("Moeder Leerling"), mail);
    m.RegisterRecipientMap<TLeerlingVoogdEmailRecipient>(QStringLiteral("LLVOOGDEMAIL"), QStringLiteral("Voogd Leerling"), mail);
    // The two preferred types use RegisterRecipientClass because they are collections with their
    // own MapToRecipients. The others are registered as plain maps.
    m.RegisterRecipientClass<TLeerlingVoorkeurEmailRecipient>(QStringLiteral("LLVOORKEUREMAIL"),
                                                               QStringLiteral("Voorkeur e-mail(s) leerling"), mail);
    m.RegisterRecipientMap<TPersoneelSMSRecipient>(QStringLiteral("PSSMS"), QStringLiteral("Personeelslid"), sms);
    m.RegisterRecipientMap<TPersoneelPartnerSMSRecipient>(QStringLiteral("PSPARTNERSMS"), QStringLiteral("Partner Personeelslid"), sms);
    m.RegisterRecipientMap<TPersoneelEmailRecipient>(QStringLiteral("PSEMAIL"), QStringLiteral("Personeelslid"), mail);
    m.RegisterRecipientMap<TPersoneelEmailPriveRecipient>(QStringLiteral("PSEMAILPRIVE"), QStringLiteral("Personeelslid privé"), mail);
    m.RegisterRecipientClass<TLeerlingVoorkeurSMSRecipient>(QStringLiteral("LLVOORKEURSMS"),
                                                             QStringLiteral("Voorkeur GSM(s) leerling"), sms);
    m.RegisterRecipientMap<TExternAdresSMSRecipient>(QStringLiteral("EASMS"), QStringLiteral("Extern adres"), sms);
    m.RegisterRecipientMap<TExternAdresEmailRecipient>(QStringLiteral("EAEmail"), QStringLiteral("Extern adres"), mail);
}

// Replaces the descriptions given at registration, so the types must be registered first. The text
// is put before " leerling": "Ouder 1" becomes "Ouder 1 leerling", for SMS and e-mail alike. The
// guardian and the preferred types keep their descriptions.
void SetLeerlingGezinRecipientCaptions(const QString& vader, const QString& moeder)
{
    TRecipientManager& m = RecipientManager();
    const QString v = vader + QStringLiteral(" leerling");
    const QString mo = moeder + QStringLiteral(" leerling");
    m.UpdateDescription<TLeerlingVaderSMSRecipient>(v);
    m.UpdateDescription<TLeerlingVaderEmailRecipient>(v);
    m.UpdateDescription<TLeerlingMoederSMSRecipient>(mo);
    m.UpdateDescription<TLeerlingMoederEmailRecipient>(mo);
}

// Makes text fit for use inside a parameter: "a&b c" becomes "a%26b%20c". Other characters are
// encoded as their UTF-8 bytes, so "é" gives "%C3%A9". The result is plain ASCII, and fromLatin1
// loses nothing.
QString EncodeSpecParam(const QString& text)
{
    // Without exceptions toPercentEncoding leaves only the unreserved set.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace Qumorecipients

namespace {

// The types are there as soon as the library is loaded.
const bool gRegistered = [] {
    // Runs during static initialisation, when globals of other source files may not have been
    // built yet. Whatever registration uses must therefore work that early. The constant exists
    // just to trigger the call.
    Qumorecipients::RegisterRecipientTypes();
    return true;
}();

} // namespace
