#pragma once
// The recipient types of the school administration: which table, fields or
// server query give the recipients of pupils, their parents, staff, class
// contact persons and outside addresses, and how one pupil yields several
// recipients by the family's preference flags.
//
// The four types read through a query name a named query of the server's
// catalog (GetSQL gives its name); the framework's recipient manager reads
// their rows with the selected ids bound as one parameter when the screen's
// dataset lacks fields.

#include "serverlink_export.h"
#include "messaging/Recipients.h"
#include "types/Admtypes.h"

#include <QList>
#include <QString>

#include <memory>

class TDataSet;
class TField;
class TIDList;
class TQumoClientDataSet;

// A type that differs from its table's type only in the address field.
#define QUMO_ADDRESS_RECIPIENT(cls, parent)                                                                  \
    class SERVERLINK_EXPORT cls : public parent                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        QString GetFieldName(TRecipientField field) const override;                                         \
    };

// --- pupils ---------------------------------------------------------------

class SERVERLINK_EXPORT TLeerlingRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override;
    QString GetTableName() const override;
};

QUMO_ADDRESS_RECIPIENT(TLeerlingSMSRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingEmailRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingVaderSMSRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingMoederSMSRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingVaderEmailRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingMoederEmailRecipient, TLeerlingRecipient)
QUMO_ADDRESS_RECIPIENT(TLeerlingVoogdEmailRecipient, TLeerlingRecipient)

// --- staff ----------------------------------------------------------------

class SERVERLINK_EXPORT TPersoneelRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override;
    QString GetTableName() const override;
};

QUMO_ADDRESS_RECIPIENT(TPersoneelSMSRecipient, TPersoneelRecipient)

// The partner's number is kept in the staff table under LL_PARTNERTELEFOON.
QUMO_ADDRESS_RECIPIENT(TPersoneelPartnerSMSRecipient, TPersoneelRecipient)
QUMO_ADDRESS_RECIPIENT(TPersoneelEmailRecipient, TPersoneelRecipient)
QUMO_ADDRESS_RECIPIENT(TPersoneelEmailPriveRecipient, TPersoneelRecipient)

// --- class contact persons (server queries) ---------------------------------

class SERVERLINK_EXPORT TKlasContactpersoonSMSRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override;
    QString GetSQL() const override;
};

class SERVERLINK_EXPORT TKlasContactpersoonEMailRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override;
    QString GetSQL() const override;
};

// --- outside addresses --------------------------------------------------------

class SERVERLINK_EXPORT TExtrenAdresRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override;
    QString GetTableName() const override;
};

QUMO_ADDRESS_RECIPIENT(TExternAdresSMSRecipient, TExtrenAdresRecipient)
QUMO_ADDRESS_RECIPIENT(TExternAdresEmailRecipient, TExtrenAdresRecipient)

#undef QUMO_ADDRESS_RECIPIENT

// --- the pupils' preferred numbers and addresses --------------------------------

// The preference bits in LL_FLAGS.
namespace Qumorecipients {
constexpr qint64 cVoorkeurSMSLeerling = 0x80000;
constexpr qint64 cVoorkeurSMSVader = 0x100000;
constexpr qint64 cVoorkeurSMSMoeder = 0x200000;
constexpr qint64 cVoorkeurSMSNood = 0x400000;
constexpr qint64 cVoorkeurEmailLeerling = 0x1000000;
constexpr qint64 cVoorkeurEmailVader = 0x2000000;
constexpr qint64 cVoorkeurEmailMoeder = 0x4000000;
constexpr qint64 cVoorkeurEmailVoogd = 0x8000000;
} // namespace Qumorecipients

class SERVERLINK_EXPORT TLeerlingVoorkeurSMSRecipientMap : public TLeerlingRecipient
{
public:
    void InitFields(TDataSet* dataset) override;
    QString GetFieldName(TRecipientField field) const override;
    QString GetTableName() const override { return QString(); }
    bool MissingFields(const TDataSet& dataset) const override;
    QString GetSQL() const override;

    TField* FlagsField() const { return FFlagsField; }
    TField* VaderGSM() const { return FVaderGSM; }
    TField* MoederGSM() const { return FMoederGSM; }
    TField* NoodTelefoon() const { return FNoodTelefoon; }
    TField* Telefoon() const { return FTelefoon; }

private:
    TField* FFlagsField = nullptr;
    TField* FVaderGSM = nullptr;
    TField* FMoederGSM = nullptr;
    TField* FNoodTelefoon = nullptr;
    TField* FTelefoon = nullptr;
};

class SERVERLINK_EXPORT TLeerlingVoorkeurEmailRecipientMap : public TLeerlingRecipient
{
public:
    void InitFields(TDataSet* dataset) override;
    QString GetFieldName(TRecipientField field) const override;
    QString GetTableName() const override { return QString(); }
    bool MissingFields(const TDataSet& dataset) const override;
    QString GetSQL() const override;

    TField* FlagsField() const { return FFlagsField; }
    TField* VaderEmail() const { return FVaderEmail; }
    TField* MoederEmail() const { return FMoederEmail; }
    TField* VoogdEmail() const { return FVoogdEmail; }
    TField* Office365Email() const { return FOffice365Email; }

private:
    TField* FFlagsField = nullptr;
    TField* FVaderEmail = nullptr;
    TField* FMoederEmail = nullptr;
    TField* FVoogdEmail = nullptr;
    TField* FOffice365Email = nullptr;
};

class SERVERLINK_EXPORT TLeerlingVoorkeurSMSRecipient : public TRecipients
{
public:
    TMapFactory GetFieldMapClass() const override;
    void MapToRecipients(TRecipientMap& map) override;
    bool HandlesDataset(const TDataSet& dataset) const override;
};

class SERVERLINK_EXPORT TLeerlingVoorkeurEmailRecipient : public TRecipients
{
public:
    TMapFactory GetFieldMapClass() const override;
    void MapToRecipients(TRecipientMap& map) override;
    bool HandlesDataset(const TDataSet& dataset) const override;
};

namespace Qumorecipients {

// Registers the seventeen recipient types with the recipient manager. The
// structures are not consulted; the application shell may run it again.
SERVERLINK_EXPORT void RegisterRecipientTypes(const THoofdstructuurSet& structures = {});

// Describes the four parents' types by the parents' captions ("%s leerling").
SERVERLINK_EXPORT void SetLeerlingGezinRecipientCaptions(const QString& vader, const QString& moeder);

// The text as a URL query value: the UTF-8 bytes of every character outside
// the unreserved set (letters, digits, "-", ".", "_", "~") percent-encoded,
// so "&" is "%26", "+" is "%2B" and a blank "%20".
SERVERLINK_EXPORT QString EncodeSpecParam(const QString& text);

} // namespace Qumorecipients
