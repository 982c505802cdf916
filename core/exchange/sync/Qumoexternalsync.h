#pragma once
// Institution groups that link the school to outside platforms, and the
// configuration and credentials such a group keeps.

#include "schoolcore_export.h"

#include "classes/Classes.h"

#include <QString>

#include <array>

// Stored as its ordinal.
enum TInstellingGroepType : quint8 {
    igtBingel,
    igtLLinkID,
    igtRapport,
    igtVrijeGroep,
    igtPedagogischeEntiteit,
};

class SCHOOLCORE_EXPORT TInstellingGroepTypeSet
{
public:
    constexpr TInstellingGroepTypeSet() = default;
    constexpr TInstellingGroepTypeSet(std::initializer_list<TInstellingGroepType> types)
    {
        for (TInstellingGroepType type : types)
            FBits |= Bit(type);
    }
    constexpr bool Contains(TInstellingGroepType type) const { return (FBits & Bit(type)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr bool operator==(const TInstellingGroepTypeSet&) const = default;

private:
    static constexpr quint8 Bit(TInstellingGroepType type) { return static_cast<quint8>(1u << type); }
    quint8 FBits = 0;
};

struct TInstellingGroep
{
    TInstellingGroepType Typegroep;
    const char* Omschrijving;
};

// One row per type, in type order.
inline constexpr std::array<TInstellingGroep, 5> cInstellingGroeptypes = {{
    {igtBingel, "Bingel"},
    {igtLLinkID, "LLinkID"},
    {igtRapport, "Rapporten"},
    {igtVrijeGroep, "Vrije groep"},
    {igtPedagogischeEntiteit, "Pedagogische entiteit"},
}};

// Group types whose configuration this program keeps.
inline constexpr TInstellingGroepTypeSet QumoadIGConfigTypes{igtBingel, igtLLinkID, igtVrijeGroep};
// Group types configured by the sister web platform; never kept here.
inline constexpr TInstellingGroepTypeSet VelmoraIGConfigTypes{igtRapport};

// Base of a group's configuration, stored as JSON of its published properties.
class SCHOOLCORE_EXPORT TInstellingGroepConfig : public TPersistent
{
    QUMO_CLASS(TInstellingGroepConfig)
};

// Class reference: makes an empty configuration of one kind.
using TInstellingGroepConfigClass = TInstellingGroepConfig* (*)();

// The credentials an outside platform needs. The key and id are secrets:
// never put them in a log or a message.
class SCHOOLCORE_EXPORT TSchoolCredentials : public TPersistent
{
    QUMO_CLASS(TSchoolCredentials)
public:
    QString GetApiKey() const { return FAPIKey; }
    void SetAPIKey(const QString& value) { FAPIKey = value; }
    QString GetGuid() const { return FGUID; }
    void SetGuid(const QString& value) { FGUID = value; }
    QString APIKey() const { return GetApiKey(); }
    QString GUID() const { return GetGuid(); }

    // The key with which the stored credentials are scrambled.
    virtual QString EncryptKey() const = 0;

private:
    QString FAPIKey;
    QString FGUID;
};
