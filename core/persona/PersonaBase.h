#pragma once
// The base of the staff-platform model: JSON in and out in two key forms,
// the property-name check, the attribute-driven field checks, the error
// lines that collect their results, and the abstract request and answers.
//
// Key forms. Every published property of a request or answer has a short
// key ("A", "B", ... per class chain, given with Jsonmapper::Describe().Name).
// The compact form, with the short keys, is what the notification log
// stores; the property-name form is the platform's own field naming and what
// screens show. Note the two flags: ToJsonString(true) and
// FromJsonString(text, false) mean the property-name form.
//
// Ownership: an object property owns its object. Its setter frees the object
// it replaces and keeps the object when the same one is set again. Getters
// that create their object on first read say so.
//
// Once-per-class check. A request or answer class checks its property names
// on the first construction in the process. C++ constructors do not know
// the final class of the object being built, so each class that can be
// instantiated calls CheckPropertyNamesOnce() at the end of its own
// constructor; a class between two instantiable ones is then checked (and
// registered) on the way, which is harmless: its properties are a subset.

#include "schoolcore_export.h"
#include "persona/PersonaCore.h"
#include "persona/PersonaFouten.h"
#include "persona/PersonaTypes.h"

#include <QString>

#include <memory>

class QJsonValue;
class TQumoCheckVraagResult;
struct TPersonaPropMeta;

// --- TPersonaBase

class SCHOOLCORE_EXPORT TPersonaBase : public TPersonaCore
{
    QUMO_CLASS(TPersonaBase)
public:
    TPersonaBase() = default;
    ~TPersonaBase() override;

    // The object as one JSON object text: short keys (false) or property
    // names (true).
    QString ToJsonString(bool aIgnoreNamedAttributes) const;
    // Fills the object from a text in the compact form (aHasNamedAttributes
    // true) or the property-name form (false). An empty text changes
    // nothing; missing nested objects are created. Text that does not fit
    // raises EJsonMapperError.
    void FromJsonString(const QString& aJsonString, bool aHasNamedAttributes);
    // The same from a parsed value; an undefined or null value changes
    // nothing; nested objects that are missing are created only when
    // aAutoCreateObject.
    void FromJsonValue(const QJsonValue& aJsonValue, bool UseNamedAttributes, bool aAutoCreateObject);

    // Appends one error line to aCheckResult->fouten() per failed attribute
    // check of this object and its nested model objects. Raises nothing but
    // an internal error when aCheckResult is missing.
    void ValidateAttributes(TQumoCheckVraagResult* aCheckResult);
    // Raises EQumoError for a published property without a short key or with
    // a key that another property of the class chain has (compared without
    // regard to case); then checks the nested model objects.
    void ValidatepropertyNames();

protected:
    // Runs ValidatepropertyNames when this class was not checked yet in the
    // process, then records it. See the header comment.
    void CheckPropertyNamesOnce();

private:
    void CheckProperty(const TPersonaPropMeta& meta, TQumoCheckVraagResult& result);
};

// --- error lines

// A name and value that annotate an error line.
class SCHOOLCORE_EXPORT TFoutberichtannotatie : public TPersonaBase
{
    QUMO_CLASS(TFoutberichtannotatie)
public:
    TFoutberichtannotatie() = default;
    ~TFoutberichtannotatie() override;

    const QString& naam() const { return Fnaam; }
    void Setnaam(const QString& value) { Fnaam = value; }
    const QString& waarde() const { return Fwaarde; }
    void Setwaarde(const QString& value) { Fwaarde = value; }

private:
    QString Fnaam;
    QString Fwaarde;
};

class SCHOOLCORE_EXPORT TFoutberichtannotaties : public TCollectionOf<TFoutberichtannotatie>
{
public:
    ~TFoutberichtannotaties() override;
};

// One error or warning line: a code or field path, the message, annotations
// and a type such as "FOUT".
class SCHOOLCORE_EXPORT TFoutBericht : public TPersonaBase
{
    QUMO_CLASS(TFoutBericht)
public:
    TFoutBericht() = default;
    ~TFoutBericht() override;

    const QString& identificatie() const { return Fidentificatie; }
    void Setidentificatie(const QString& value) { Fidentificatie = value; }
    const QString& diagnose() const { return Fdiagnose; }
    void Setdiagnose(const QString& value) { Fdiagnose = value; }
    // Created on first read.
    TFoutberichtannotaties* annotaties();
    void Setannotaties(TFoutberichtannotaties* value);
    const QString& type() const { return Ftype; }
    void Settype(const QString& value) { Ftype = value; }

private:
    QString Fidentificatie;
    QString Fdiagnose;
    std::unique_ptr<TFoutberichtannotaties> Fannotaties;
    QString Ftype;
};

class SCHOOLCORE_EXPORT TFoutBerichten : public TCollectionOf<TFoutBericht>
{
public:
    ~TFoutBerichten() override;

    // Appends a line with these values and no annotations.
    TFoutBericht* AddFoutBericht(const QString& aIdentificatie, const QString& aDiagnose, const QString& aType);
    // Appends (Code, Fout, "FOUT").
    TFoutBericht* AddFoutBericht(const TPersonaError& aFout);
};

// The outcome of checking a request.
class SCHOOLCORE_EXPORT TQumoCheckVraagResult : public TPersonaBase
{
    QUMO_CLASS(TQumoCheckVraagResult)
public:
    TQumoCheckVraagResult() = default;
    ~TQumoCheckVraagResult() override;

    // Created on first read.
    TFoutBerichten* fouten();
    void Setfouten(TFoutBerichten* value);
    // Whether any error line was added (creates nothing).
    bool HasErrors() const { return Ffouten && Ffouten->Count() > 0; }

private:
    std::unique_ptr<TFoutBerichten> Ffouten;
};

// --- paging data of a consultation answer

class SCHOOLCORE_EXPORT TRaadplegenMetadata : public TPersonaBase
{
    QUMO_CLASS(TRaadplegenMetadata)
public:
    TRaadplegenMetadata() = default;
    ~TRaadplegenMetadata() override;

    qint32 total_elements() const { return Ftotal_elements; }
    void Settotal_elements(qint32 value) { Ftotal_elements = value; }
    qint32 total_pages() const { return Ftotal_pages; }
    void Settotal_pages(qint32 value) { Ftotal_pages = value; }
    qint32 page() const { return Fpage; }
    void Setpage(qint32 value) { Fpage = value; }
    qint32 number_of_elements_per_page() const { return Fnumber_of_elements_per_page; }
    void Setnumber_of_elements_per_page(qint32 value) { Fnumber_of_elements_per_page = value; }
    qint32 page_size() const { return Fpage_size; }
    void Setpage_size(qint32 value) { Fpage_size = value; }
    bool is_first_page() const { return Fis_first_page; }
    void Setis_first_page(bool value) { Fis_first_page = value; }
    bool is_last_page() const { return Fis_last_page; }
    void Setis_last_page(bool value) { Fis_last_page = value; }

private:
    qint32 Ftotal_elements = 0;
    qint32 Ftotal_pages = 0;
    qint32 Fpage = 0;
    qint32 Fnumber_of_elements_per_page = 0;
    qint32 Fpage_size = 0;
    bool Fis_first_page = false;
    bool Fis_last_page = false;
};

// --- abstract answers

// A success body of the platform. PersonaID is the platform id it carries
// (of the person or of the notification), whatever the answer's class.
class SCHOOLCORE_EXPORT TPersonaSuccesAntwoord : public TPersonaBase
{
    QUMO_CLASS(TPersonaSuccesAntwoord)
public:
    TPersonaSuccesAntwoord() = default;
    ~TPersonaSuccesAntwoord() override;

    QString PersonaID() const { return GetPersonaID(); }
    virtual QString GetPersonaID() const = 0;
};

// A consultation answer: paging data and, in its subclasses, a list of items.
class SCHOOLCORE_EXPORT TPersonaMetaDataAntwoord : public TPersonaSuccesAntwoord
{
    QUMO_CLASS(TPersonaMetaDataAntwoord)
public:
    TPersonaMetaDataAntwoord() = default;
    ~TPersonaMetaDataAntwoord() override;

    // Created on first read.
    TRaadplegenMetadata* metadata();
    void Setmetadata(TRaadplegenMetadata* value);

    // Empty: a consultation carries no single id.
    QString GetPersonaID() const override;
    // Moves the items of the next page's answer to this one.
    virtual void CopyData(TPersonaMetaDataAntwoord* aNextPageAntwoord) = 0;

private:
    std::unique_ptr<TRaadplegenMetadata> Fmetadata;
};

// --- abstract request

// One call to the platform. Its published properties are the body; the
// public ones (EndpointID, AutoGetNextPages) never appear in JSON.
class SCHOOLCORE_EXPORT TPersonaVraag : public TPersonaBase
{
    QUMO_CLASS(TPersonaVraag)
public:
    TPersonaVraag() = default;
    ~TPersonaVraag() override;

    // A sender that wants every page of a consultation follows the pages.
    bool AutoGetNextPages() const { return FAutoGetNextPages; }
    void SetAutoGetNextPages(bool value) { FAutoGetNextPages = value; }
    // The platform id in the request's path.
    const QString& EndpointID() const { return FEndpointID; }
    void SetEndpointID(const QString& value) { FEndpointID = value; }

    // The answer class (a TPersonaSuccesAntwoord descendant), or nullptr.
    virtual const TClassInfo* AntwoordClass() const = 0;
    virtual THTTPMethod HttpMethod() const = 0;
    virtual QString api() const = 0;
    virtual QString version() const = 0;
    // The path below the api.
    virtual QString Endpoint() const = 0;
    // Raises an internal error without a result object, else runs the
    // attribute checks; subclasses add their own checks after calling it.
    virtual void Validate(TQumoCheckVraagResult* aCheckResult);

private:
    bool FAutoGetNextPages = false;
    QString FEndpointID;
};

// --- the server's answer to making a notification

class SCHOOLCORE_EXPORT TQumoCreateMeldingResult : public TPersistent
{
    QUMO_CLASS(TQumoCreateMeldingResult)
public:
    TQumoCreateMeldingResult() = default;
    ~TQumoCreateMeldingResult() override;

    // The check errors that refused the notification; created on first read.
    TQumoCheckVraagResult* VraagErrors();
    void SetVraagErrors(TQumoCheckVraagResult* value);
    // The id of the new notification; -1 until one is read.
    qint32 PEMID() const { return FPEMID; }
    void SetPEMID(qint32 value) { FPEMID = value; }
    // The notification was also sent at once.
    bool SuccesSend() const { return FSuccesSend; }
    void SetSuccesSend(bool value) { FSuccesSend = value; }

    // Property-name keys both ways; an empty text changes nothing.
    void FromJsonString(const QString& aJsonString);
    QString ToJsonString() const;

private:
    std::unique_ptr<TQumoCheckVraagResult> FVraagErrors;
    qint32 FPEMID = -1;
    bool FSuccesSend = false;
};
