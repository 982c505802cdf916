#pragma once
// JSON web tokens in their compact form (header "." claims "." signature,
// each of the first two parts base64url-encoded JSON), read into and
// composed from typed objects.
//
//     TO365AccessToken token;
//     token.SetAsString(accessToken);                 // as the token service gave it
//     const qint64 expiry = token.Claims()->exp();    // seconds since 1970 UTC
//
// Nothing here signs or verifies: the signature part is kept as the text it
// was read as and written back unchanged. A token read here is therefore
// only trustworthy as far as the way the program got hold of it: use it to
// read the expiry of a token the program itself obtained from the token
// service, never to decide who someone is or what they may do.
//
// The JSON members map onto the published properties (Classes.h) of the
// same name. Reading: a member without a property, or with the value null,
// is skipped; properties without a member keep their value. Writing: the
// properties in declaration order, base classes first; numbers 0 and empty
// texts are left out unless `all` is asked for.

#include "qumodata_export.h"
#include "classes/Classes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

// The members of a JSON object in the order they are written; QJsonObject
// would sort them by name.
using TJWTMembers = QList<QPair<QString, QJsonValue>>;

class QUMODATA_EXPORT TBaseJWT : public TPersistent
{
    QUMO_CLASS(TBaseJWT)
public:
    TBaseJWT();
    ~TBaseJWT() override;

    // The JSON text of the object (compact), and that text in base64url.
    QString AsString() const { return GetAsString(); }
    QString AsEncodedString() const { return GetAsEncodedString(); }

    virtual QString GetAsEncodedString() const;
    // Text that is not base64url, or does not decode to a JSON object,
    // changes nothing.
    virtual void SetAsEncodedString(const QString& text);
    virtual QString GetAsString() const;
    // Text that is not a JSON object changes nothing.
    virtual void SetAsString(const QString& text);

    // A member whose value cannot be read as its property's number type
    // raises EJsonMapperError naming the JSON class and the target type; the
    // members before it are loaded by then.
    void LoadFromJSON(const QJsonObject& object);
    void SaveToJSON(TJWTMembers& object, bool all) const;

    // Base64url text (with or without "=" padding) to the UTF-8 text it
    // encodes; "" when it is not base64url.
    static QString DecodeString(const QString& text);
    // The JSON object the text holds; none when it is not a JSON object.
    static std::optional<QJsonObject> DecodeStringToJSON(const QString& text);
    // The UTF-8 bytes of the text in base64url, without padding.
    static QString EncodeString(const QString& text);
    // Compact JSON text of the members, in their order.
    static QString MembersToJson(const TJWTMembers& members);

protected:
    // Whether the property is written; every property here is.
    virtual bool WriteProp(const TPropInfo& prop, bool all) const;
    virtual void DoLoadFromJSON(const QJsonObject& object);
    virtual void DoSaveToJSON(TJWTMembers& object, bool all) const;
};

// The JOSE header.
class QUMODATA_EXPORT TJOSE : public TBaseJWT
{
    QUMO_CLASS(TJOSE)
public:
    TJOSE();
    ~TJOSE() override;

    const QString& cty() const { return Fcty; }
    void Setcty(const QString& value) { Fcty = value; }
    const QString& typ() const { return Ftyp; }
    void Settyp(const QString& value) { Ftyp = value; }
    const QString& alg() const { return Falg; }
    void Setalg(const QString& value) { Falg = value; }
    const QString& jku() const { return Fjku; }
    void Setjku(const QString& value) { Fjku = value; }
    const QString& jwk() const { return Fjwk; }
    void Setjwk(const QString& value) { Fjwk = value; }
    const QString& kid() const { return Fkid; }
    void Setkid(const QString& value) { Fkid = value; }
    const QString& x5u() const { return Fx5u; }
    void Setx5u(const QString& value) { Fx5u = value; }
    const QString& x5c() const { return Fx5c; }
    void Setx5c(const QString& value) { Fx5c = value; }
    const QString& x5t() const { return Fx5t; }
    void Setx5t(const QString& value) { Fx5t = value; }
    const QString& x5ts256() const { return Fx5ts256; }
    void Setx5ts256(const QString& value) { Fx5ts256 = value; }
    const QString& crit() const { return Fcrit; }
    void Setcrit(const QString& value) { Fcrit = value; }

private:
    QString Fcty, Ftyp, Falg, Fjku, Fjwk, Fkid, Fx5u, Fx5c, Fx5t, Fx5ts256, Fcrit;
};

// The registered claims; the times are seconds since 1 January 1970 UTC.
class QUMODATA_EXPORT TClaims : public TBaseJWT
{
    QUMO_CLASS(TClaims)
public:
    TClaims();
    ~TClaims() override;

    const QString& iss() const { return Fiss; }
    void Setiss(const QString& value) { Fiss = value; }
    const QString& sub() const { return Fsub; }
    void Setsub(const QString& value) { Fsub = value; }
    const QString& aud() const { return Faud; }
    void Setaud(const QString& value) { Faud = value; }
    qint64 exp() const { return Fexp; }
    void Setexp(qint64 value) { Fexp = value; }
    qint64 nbf() const { return Fnbf; }
    void Setnbf(qint64 value) { Fnbf = value; }
    qint64 iat() const { return Fiat; }
    void Setiat(qint64 value) { Fiat = value; }
    const QString& jti() const { return Fjti; }
    void Setjti(const QString& value) { Fjti = value; }

private:
    QString Fiss, Fsub, Faud;
    qint64 Fexp = 0;
    qint64 Fnbf = 0;
    qint64 Fiat = 0;
    QString Fjti;
};

// The claims of an Office 365 access token: the application id and scopes.
class QUMODATA_EXPORT TO365ATClaims : public TClaims
{
    QUMO_CLASS(TO365ATClaims)
public:
    TO365ATClaims();
    ~TO365ATClaims() override;

    const QString& appid() const { return Fappid; }
    void Setappid(const QString& value) { Fappid = value; }
    const QString& scp() const { return Fscp; }
    void Setscp(const QString& value) { Fscp = value; }

private:
    QString Fappid, Fscp;
};

// A whole token. It owns its header and claims; the setters take ownership
// of the new part and free the old one.
class QUMODATA_EXPORT TJWT : public TBaseJWT
{
    QUMO_CLASS(TJWT)
public:
    TJWT();
    ~TJWT() override;

    TJOSE* JOSE() const { return FJOSE.get(); }
    void SetJOSE(std::unique_ptr<TJOSE> value);
    TClaims* Claims() const { return FClaims.get(); }
    void SetClaims(std::unique_ptr<TClaims> value);
    const QString& Signature() const { return FSignature; }
    void SetSignature(const QString& value) { FSignature = value; }

    // header "." claims, then "." signature when there is one. The encoded
    // and the plain form of a token are the same text.
    QString GetAsString() const override;
    QString GetAsEncodedString() const override { return GetAsString(); }
    // Splits at "."; missing parts count as empty, parts after the third
    // are ignored. A part that does not decode leaves its object as it was.
    void SetAsString(const QString& text) override;
    void SetAsEncodedString(const QString& text) override { SetAsString(text); }

    virtual std::unique_ptr<TJOSE> CreateJOSE() const;
    // The class of the claims a new token holds.
    virtual const TClassInfo& ClaimClass() const;

protected:
    // Derived tokens name their claim class here: the constructor cannot
    // reach a derived ClaimClass.
    explicit TJWT(const TClassInfo& claimClass);

private:
    std::unique_ptr<TJOSE> FJOSE;
    std::unique_ptr<TClaims> FClaims;
    QString FSignature;
};

// An Office 365 access token, with its claims as TO365ATClaims.
class QUMODATA_EXPORT TO365AccessToken : public TJWT
{
    QUMO_CLASS(TO365AccessToken)
public:
    TO365AccessToken();
    ~TO365AccessToken() override;

    // The claims as TO365ATClaims; nullptr when claims of another class were
    // set.
    TO365ATClaims* Claims() const;
    const TClassInfo& ClaimClass() const override;
};
