/*
 * Checks how TJWT with its header and claims objects reads and composes tokens, and how TJwtMgr
 * verifies RS256 signatures. A token text goes in through SetAsString, is split at the dots, and
 * each decoded part fills its own object; AsString goes the other way. Loading does not check a
 * signature, which is left to VerifyToken. Results are compared with fixed texts and with those of
 * a Python script, basenc and openssl, so that an error made the same way in encoding and decoding
 * still shows. Without basenc its test is skipped; the tests that use Python or openssl fail
 * without them.
 */
#include "net/Jwt.h"
#include "net/Jwtmgr.h"

#include "Testtools.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// RFC 7519 section 3.1: header {"typ":"JWT",\r\n "alg":"HS256"}, claims
// {"iss":"joe",\r\n "exp":1300819380,\r\n "http://example.com/is_root":true}.
const char* const RfcHeader = "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9";
const char* const RfcClaims =
    "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ";
// Belongs to the exact bytes of the two parts above, including the CR LF inside their JSON.
const char* const RfcSignature = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";

// The tail is added as it stands, with its own dots: "" gives two parts, "." an empty third part
// and ".sig.extra" four parts.
QString Rfc(const char* tail)
{
    return QString::fromLatin1(RfcHeader) + QLatin1Char('.') + QString::fromLatin1(RfcClaims)
           + QString::fromLatin1(tail);
}

// The script prints one JSON object with the members "header" and "claims". If it fails, the
// failure is recorded with its error output and the function still returns, so the caller's
// comparisons may fail as well.
QJsonObject DecodePython(const QString& token)
{
    QByteArray out, err;
    EXPECT_TRUE(Testtools::Run(Testtools::Python(),
                               {Testtools::DataFile(QStringLiteral("jwt_tool.py")), QStringLiteral("decode"), token},
                               out, &err))
        << err.constData();
    return QJsonDocument::fromJson(out).object();
}

// Without a key the argument is left out and the script composes an unsigned token. The output is
// trimmed because a line end would otherwise become part of the last token part.
QString EncodePython(const QByteArray& claimsJson, const QString& key = QString())
{
    QByteArray out, err;
    QStringList args{Testtools::DataFile(QStringLiteral("jwt_tool.py")), QStringLiteral("encode"),
                     QString::fromUtf8(claimsJson)};
    if (!key.isEmpty())
        args << key;
    EXPECT_TRUE(Testtools::Run(Testtools::Python(), args, out, &err)) << err.constData();
    return QString::fromLatin1(out).trimmed();
}

} // namespace

TEST(Jwt, ReadsTheRfcExampleAndKeepsItsSignature)
{
    TJWT token;
    token.SetAsString(Rfc(".") + QString::fromLatin1(RfcSignature));

    EXPECT_EQ(token.JOSE()->typ(), QStringLiteral("JWT"));
    EXPECT_EQ(token.JOSE()->alg(), QStringLiteral("HS256"));
    EXPECT_EQ(token.Claims()->iss(), QStringLiteral("joe"));
    EXPECT_EQ(token.Claims()->exp(), 1300819380);
    EXPECT_EQ(token.Signature(), QString::fromLatin1(RfcSignature));

    // The member without a property is not written back; the rest in the
    // order of the properties, and the signature as it was read.
    EXPECT_EQ(token.JOSE()->AsString(), QStringLiteral("{\"typ\":\"JWT\",\"alg\":\"HS256\"}"));
    EXPECT_EQ(token.Claims()->AsString(), QStringLiteral("{\"iss\":\"joe\",\"exp\":1300819380}"));
    // The parts are encoded anew from the objects, not kept as they were read. Line breaks and
    // unknown members are gone, so the old signature no longer fits the composed text. To verify a
    // token or pass it on, keep the original string.
    EXPECT_EQ(token.AsString(), TBaseJWT::EncodeString(QStringLiteral("{\"typ\":\"JWT\",\"alg\":\"HS256\"}"))
                                    + QLatin1Char('.')
                                    + TBaseJWT::EncodeString(QStringLiteral("{\"iss\":\"joe\",\"exp\":1300819380}"))
                                    + QLatin1Char('.') + QString::fromLatin1(RfcSignature));
}

TEST(Jwt, TokensWithoutSignatureLoadBothPartsAndComposeTwo)
{
    for (const char* tail : {"", ".", ".sig.extra"}) {
        SCOPED_TRACE(tail);
        TJWT token;
        token.SetAsString(Rfc(tail));
        EXPECT_EQ(token.JOSE()->alg(), QStringLiteral("HS256"));
        EXPECT_EQ(token.Claims()->iss(), QStringLiteral("joe"));
        // Made a QByteArray so that the contents are compared; == on two char pointers would
        // compare addresses.
        if (QByteArray(tail) == ".sig.extra") {
            // Parts after the third are ignored.
            EXPECT_EQ(token.Signature(), QStringLiteral("sig"));
            continue;
        }
        EXPECT_TRUE(token.Signature().isEmpty());
        // A composed token without a signature ends after the claims, even if the text that was
        // read had a trailing dot.
        EXPECT_EQ(token.AsString().count(QLatin1Char('.')), 1);
        EXPECT_EQ(token.AsEncodedString(), token.AsString());
    }
}

TEST(Jwt, ZeroNumbersAndEmptyTextsAreLeftOutUnlessAllAreAsked)
{
    TClaims claims;
    claims.Setiss(QStringLiteral("qumo"));
    claims.Setexp(1700000000);
    // A value set to zero or to an empty text cannot be told apart from one that was not set:
    // AsString leaves out both.
    claims.Setnbf(0);
    claims.Setjti(QString());
    EXPECT_EQ(claims.AsString(), QStringLiteral("{\"iss\":\"qumo\",\"exp\":1700000000}"));

    TJWTMembers all;
    // The second argument asks for the empty members too. The seven then appear in the order of
    // the properties, not in the order in which they were set.
    claims.SaveToJSON(all, true);
    EXPECT_EQ(TBaseJWT::MembersToJson(all),
              QStringLiteral("{\"iss\":\"qumo\",\"sub\":\"\",\"aud\":\"\",\"exp\":1700000000,\"nbf\":0,"
                             "\"iat\":0,\"jti\":\"\"}"));
}

TEST(Jwt, Base64UrlIsPaddedToAMultipleOfFour)
{
    struct Case
    {
        const char* encoded;
        const char* decoded;
    };
    // The padding follows from the length: 10 characters are 2 past a multiple of four, so two "="
    // are missing. The backslash in "?\?>" keeps the characters from being read as a trigraph.
    const Case cases[] = {
        {"YWJjZGVmZw", "abcdefg"},      // length 10: two "=" added
        {"YWJjZGVmZ2hp", "abcdefghi"},  // length 12: none
        {"YWJjZGVmZw==", "abcdefg"},    // already padded
        {"Pz8-", "?\?>"},               // "-" for "+"
        {"Pz8_", "???"},                // "_" for "/"
        {"w6lsw6h2ZQ", "\xc3\xa9l\xc3\xa8ve"}, // UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(TBaseJWT::DecodeString(QString::fromLatin1(c.encoded)), QString::fromUtf8(c.decoded));
    }
    // "+" and "/" pass too: the text is decoded as Base64 after the swap.
    EXPECT_EQ(TBaseJWT::DecodeString(QStringLiteral("Pz8+")), QStringLiteral("?\?>"));
    // A single character carries 6 bits, too few for a byte; the other two hold characters outside
    // the alphabet. The result is an empty text, not an exception, so a caller cannot tell it from
    // an encoded empty text.
    for (const char* broken : {"Y", "YW*j", "é"})
        EXPECT_TRUE(TBaseJWT::DecodeString(QString::fromUtf8(broken)).isEmpty()) << broken;
}

TEST(Jwt, EncodingMatchesBasenc)
{
    // Keep these texts to 57 bytes at most. basenc breaks its output after 76 characters, and only
    // the line end at the very end is trimmed below. The first two texts produce the "-" and "_"
    // in which base64url differs from plain Base64.
    const QStringList texts{QStringLiteral("?\?>"), QStringLiteral("???"), QStringLiteral("abcdefg"),
                            QStringLiteral("{\"alg\":\"none\"}"), QStringLiteral("élève ~ ü")};
    for (const QString& text : texts) {
        QByteArray out;
        if (!Testtools::Run(QStringLiteral("basenc"), {QStringLiteral("--base64url")}, out, nullptr,
                            text.toUtf8()))
            GTEST_SKIP() << "basenc (coreutils) is not available";
        QByteArray expected = out.trimmed();
        // basenc pads and EncodeString does not: for "abcdefg" it prints "YWJjZGVmZw==", which is
        // compared as "YWJjZGVmZw".
        while (expected.endsWith('='))
            expected.chop(1);
        EXPECT_EQ(TBaseJWT::EncodeString(text), QString::fromLatin1(expected)) << text.toStdString();
        // basenc's padded form reads back as well.
        EXPECT_EQ(TBaseJWT::DecodeString(QString::fromLatin1(out.trimmed())), text);
    }
}

TEST(Jwt, APartThatDoesNotDecodeLeavesItsObjectAsItWas)
{
    TJWT token;
    // Fills both objects first, so that there is something to keep when the second text fails.
    token.SetAsString(Rfc(""));
    // Not base64url, and base64url of text that is no JSON object.
    token.SetAsString(QStringLiteral("%%%.") + TBaseJWT::EncodeString(QStringLiteral("[1,2]")));
    // The second load neither raises nor clears, so the values of the first token are still there.
    // Code that has to tell the two apart should start with a new TJWT.
    EXPECT_EQ(token.JOSE()->alg(), QStringLiteral("HS256"));
    EXPECT_EQ(token.Claims()->iss(), QStringLiteral("joe"));
}

TEST(Jwt, LoadingReadsByKindAndKeepsWhatIsAbsent)
{
    TClaims claims;
    claims.Setsub(QStringLiteral("kept"));
    // Each member tests one rule: names match whatever their case, a text of digits is accepted
    // for a number, a number for a text, and a nested object under an unknown name is passed over.
    claims.SetAsString(QStringLiteral("{\"ISS\":\"upper\",\"exp\":\"1300819380\",\"nbf\":null,\"aud\":12,"
                                      "\"extra\":{\"a\":1}}"));
    EXPECT_EQ(claims.iss(), QStringLiteral("upper"));
    EXPECT_EQ(claims.exp(), 1300819380); // a numeric text reads as its number
    EXPECT_EQ(claims.nbf(), 0);          // null skipped
    EXPECT_EQ(claims.aud(), QStringLiteral("12"));
    EXPECT_EQ(claims.sub(), QStringLiteral("kept"));
}

TEST(Jwt, ANumberThatIsNoNumberRaisesTheConversionError)
{
    TClaims claims;
    try {
        // "aud" precedes "exp" both in this text and in the order of the properties. It is already
        // loaded when "exp" raises, and nothing is rolled back: after an error the object is
        // partly filled.
        claims.SetAsString(QStringLiteral("{\"aud\":\"first\",\"exp\":\"soon\"}"));
        FAIL() << "no error";
    } catch (const EJsonMapperError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Conversion from TJSONString to Int64 is not supported"));
    }
    // The member before it is loaded.
    EXPECT_EQ(claims.aud(), QStringLiteral("first"));
    // A fraction raises as well; it is not cut down to 1.
    EXPECT_THROW(claims.SetAsString(QStringLiteral("{\"iat\":1.5}")), EJsonMapperError);
}

TEST(Jwt, Office365AccessTokenReadsItsOwnClaims)
{
    TO365AccessToken token;
    // The object must bring its claims along before anything is loaded. ASSERT ends the test here,
    // as the lines below use the pointer.
    ASSERT_NE(token.Claims(), nullptr);
    const QString claims = TBaseJWT::EncodeString(
        QStringLiteral("{\"aud\":\"https://graph.microsoft.com\",\"exp\":1767225600,\"appid\":\"a1b2\","
                       "\"scp\":\"User.Read Mail.Send\",\"roles\":[\"x\"]}"));
    token.SetAsString(TBaseJWT::EncodeString(QStringLiteral("{\"alg\":\"RS256\",\"x5ts256\":\"th\"}"))
                      + QLatin1Char('.') + claims + QStringLiteral(".c2ln"));
    EXPECT_EQ(token.Claims()->appid(), QStringLiteral("a1b2"));
    EXPECT_EQ(token.Claims()->scp(), QStringLiteral("User.Read Mail.Send"));
    EXPECT_EQ(token.Claims()->exp(), 1767225600);
    EXPECT_EQ(token.JOSE()->x5ts256(), QStringLiteral("th"));
    EXPECT_EQ(token.ClaimClass().ClassName(), QStringLiteral("TO365ATClaims"));

    // A plain token holds plain claims.
    TJWT plain;
    // The plain token reads the text composed by the other class without raising, and the claims
    // that both know arrive.
    plain.SetAsString(token.AsString());
    EXPECT_EQ(plain.Claims()->ClassName(), QStringLiteral("TClaims"));
    EXPECT_EQ(plain.Claims()->exp(), 1767225600);
}

TEST(Jwt, ReadsTokensComposedByPyJwt)
{
    // Unsigned (algorithm "none": empty third part) and signed.
    const QByteArray claims = R"({"iss":"joe","sub":"leerling","exp":1300819380,"nbf":1300000000,"jti":"x-1","naam":"Éva"})";
    for (const QString& key : {QString(), QStringLiteral("geheim")}) {
        const QString composed = EncodePython(claims, key);
        ASSERT_FALSE(composed.isEmpty());
        TJWT token;
        token.SetAsString(composed);
        // The script picks the algorithm by whether it got a key, so the header shows which of the
        // two forms was read.
        EXPECT_EQ(token.JOSE()->alg(), key.isEmpty() ? QStringLiteral("none") : QStringLiteral("HS256"));
        EXPECT_EQ(token.JOSE()->typ(), QStringLiteral("JWT"));
        EXPECT_EQ(token.Claims()->iss(), QStringLiteral("joe"));
        EXPECT_EQ(token.Claims()->sub(), QStringLiteral("leerling"));
        EXPECT_EQ(token.Claims()->exp(), 1300819380);
        EXPECT_EQ(token.Claims()->nbf(), 1300000000);
        EXPECT_EQ(token.Claims()->jti(), QStringLiteral("x-1"));
        EXPECT_EQ(token.Signature().isEmpty(), key.isEmpty());
        if (!key.isEmpty()) {
            // section with only a start index returns the rest of the text from the third part on,
            // which here is the signature. It is kept as encoded text and is not checked against
            // the key.
            EXPECT_EQ(token.Signature(), composed.section(QLatin1Char('.'), 2));
        }
    }
}

TEST(Jwt, PyJwtReadsComposedTokens)
{
    TJWT token;
    token.JOSE()->Settyp(QStringLiteral("JWT"));
    token.JOSE()->Setalg(QStringLiteral("none"));
    token.Claims()->Setiss(QStringLiteral("qumo"));
    token.Claims()->Setaud(QStringLiteral("school ü"));
    token.Claims()->Setexp(1893456000);
    token.Claims()->Setiat(1700000000);
    // The expected values are built apart from the token classes. Comparing QJsonObjects ignores
    // the order of the members, so only names and values count.
    const QJsonObject header{{QStringLiteral("typ"), QStringLiteral("JWT")}, {QStringLiteral("alg"), QStringLiteral("none")}};
    const QJsonObject claims{{QStringLiteral("iss"), QStringLiteral("qumo")},
                             {QStringLiteral("aud"), QStringLiteral("school ü")},
                             {QStringLiteral("exp"), 1893456000},
                             {QStringLiteral("iat"), 1700000000}};

    // Without a signature the token has two parts; readers of RFC 7519
    // expect the empty third part of an unsecured token, so it is added here.
    const QString unsigned_ = token.AsString();
    ASSERT_EQ(unsigned_.count(QLatin1Char('.')), 1);
    QJsonObject read = DecodePython(unsigned_ + QLatin1Char('.'));
    EXPECT_EQ(read.value(QStringLiteral("header")).toObject(), header);
    EXPECT_EQ(read.value(QStringLiteral("claims")).toObject(), claims);

    // Just a text in the place of the signature, with no key behind it. It checks that a composed
    // token with three parts is read without the dot added by hand above.
    token.SetSignature(QStringLiteral("c2lnbmF0dXVy"));
    read = DecodePython(token.AsString());
    EXPECT_EQ(read.value(QStringLiteral("header")).toObject(), header);
    EXPECT_EQ(read.value(QStringLiteral("claims")).toObject(), claims);
}

// --- RS256 verification, against keys and signatures made by openssl

namespace {

// Holds the private keys as files in a temporary folder that disappears with the object; only
// public keys are handed out. MakeKey must have run for a name before Sign can use it.
struct TOpensslKeys
{
    QTemporaryDir Dir;
    QString PrivateKey(const QString& name) const { return Dir.filePath(name + QStringLiteral(".key")); }

    // A new 2048-bit RSA key; its public key in PEM, with CR LF lines.
    QString MakeKey(const QString& name)
    {
        QByteArray out;
        EXPECT_TRUE(Testtools::Run(QStringLiteral("openssl"),
                                   {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                    QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"),
                                    QStringLiteral("-out"), PrivateKey(name)},
                                   out));
        // The public key is derived from the private key file just written and goes to the output,
        // not to a file.
        EXPECT_TRUE(Testtools::Run(QStringLiteral("openssl"),
                                   {QStringLiteral("pkey"), QStringLiteral("-in"), PrivateKey(name), QStringLiteral("-pubout")},
                                   out));
        return QString::fromLatin1(out).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    }

    // header.claims signed by openssl with the key (RSASSA-PKCS1-v1_5, SHA-256).
    QString Sign(const QString& name, const QByteArray& header, const QByteArray& claims)
    {
        // Tokens use the URL alphabet without padding, for the signature as well as for the two
        // JSON parts.
        const auto b64 = [](const QByteArray& data) {
            return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        };
        // The signature covers the encoded text with its dot, not the JSON itself, so this same
        // text must go into the token unchanged.
        const QByteArray signingInput = b64(header) + '.' + b64(claims);
        QByteArray signature;
        // The text to sign goes in through standard input. What comes back is raw binary, 256
        // bytes for a 2048-bit key, and must not be trimmed or treated as text; encoded it takes
        // 342 characters.
        EXPECT_TRUE(Testtools::Run(QStringLiteral("openssl"),
                                   {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), PrivateKey(name)},
                                   signature, nullptr, signingInput));
        return QString::fromLatin1(signingInput + '.' + b64(signature));
    }
};

} // namespace

TEST(JwtMgr, VerifiesRS256TokensOfTheRegisteredKeyOnly)
{
    TOpensslKeys keys;
    ASSERT_TRUE(keys.Dir.isValid());
    const QString ours = keys.MakeKey(QStringLiteral("ours"));
    // This key is not registered. It exists only to sign a token that is correct in everything but
    // its key.
    keys.MakeKey(QStringLiteral("other"));
    ASSERT_TRUE(ours.startsWith(QStringLiteral("-----BEGIN PUBLIC KEY-----\r\n")));
    TJwtMgr manager;
    manager.RegisterConsumer(QStringLiteral("csqumoadmin"), ours);
    // The consumer is found whatever the case of its name.
    EXPECT_TRUE(manager.HasKey(QStringLiteral("CSQumoAdmin")));

    // The time is passed in, so the outcome does not depend on the clock. The claims below are
    // valid from 1000 seconds before this moment until 600 seconds after it.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    const QByteArray header = R"({"alg":"RS256","typ":"JWT"})";
    const QByteArray claims = R"({"sub":"els","exp":1800000600,"nbf":1799999000})";
    const QString good = keys.Sign(QStringLiteral("ours"), header, claims);
    const TJwtCheck valid = manager.VerifyToken(QStringLiteral("csqumoadmin"), good, now);
    EXPECT_TRUE(valid.Valid) << valid.Reason.toStdString();
    // The claims come back with the result of the check, so a caller need not decode the token a
    // second time.
    EXPECT_EQ(valid.Claims.value(QStringLiteral("sub")).toString(), QStringLiteral("els"));

    QString altered = good;
    // Replaces the text between the first and the second dot and leaves header and signature as
    // they were. The new claims have not expired, so the signature is what no longer fits.
    const qsizetype claimsStart = altered.indexOf(QLatin1Char('.')) + 1;
    altered.replace(claimsStart, altered.indexOf(QLatin1Char('.'), claimsStart) - claimsStart,
                    QString::fromLatin1(QByteArray(R"({"sub":"admin","exp":1800000600})")
                                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    // Each entry differs from the good token or moment in one respect. "expired" is checked at
    // 1800000000 + 600, exactly the value of exp, so that second itself no longer counts as valid.
    // "not yet valid" lies 1000 seconds before nbf. "another algorithm" is signed with the
    // registered key, so only its header is wrong. "no signature" keeps the last dot, which leaves
    // an empty third part.
    const struct
    {
        const char* what;
        QString token;
        QDateTime at;
    } refused[] = {
        {"another key's", keys.Sign(QStringLiteral("other"), header, claims), now},
        {"altered claims", altered, now},
        {"expired", good, now.addSecs(600)},
        {"not yet valid", good, QDateTime::fromSecsSinceEpoch(1799998000, Qt::UTC)},
        {"another algorithm", keys.Sign(QStringLiteral("ours"), R"({"alg":"HS256"})", claims), now},
        {"no signature", good.left(good.lastIndexOf(QLatin1Char('.')) + 1), now},
        {"not a token", QStringLiteral("abc"), now},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(manager.VerifyToken(QStringLiteral("csqumoadmin"), c.token, c.at).Valid) << c.what;

    // Without a key (or with one that is no key) every token is refused.
    TJwtMgr unset;
    // An empty key may be registered without an error, but it does not count as a key: HasKey
    // stays false.
    unset.RegisterConsumer(QStringLiteral("csqumoadmin"), QString());
    EXPECT_FALSE(unset.HasKey(QStringLiteral("csqumoadmin")));
    EXPECT_FALSE(unset.VerifyToken(QStringLiteral("csqumoadmin"), good, now).Valid);
    // Framed as PEM but with no usable key inside. Registering it does not raise; the refusal
    // comes when a token is verified.
    unset.RegisterConsumer(QStringLiteral("csqumoadmin"), QStringLiteral("-----BEGIN PUBLIC KEY-----\r\nAAAA\r\n-----END PUBLIC KEY-----\r\n"));
    EXPECT_FALSE(unset.VerifyToken(QStringLiteral("csqumoadmin"), good, now).Valid);
    // An unknown consumer gives an invalid result like any other refusal, not an exception, so
    // callers have to look at Valid.
    EXPECT_FALSE(manager.VerifyToken(QStringLiteral("onbekend"), good, now).Valid);
    EXPECT_THROW(manager.DoVelmoraSSO(QStringLiteral("TLeerlingBrowseForm")), EClientError);
}
